/*
 * Yields the executable's folder, without a trailing separator or file name.
 */
#include "CommonUtilities.h"

#include <windows.h>

#include "sdk/commonutilities/ExecutableFolder.h"

std::string CCommonUtilities::getExecutablePath() {
    return vexlo::sdk::executableFolder(MAX_PATH);
}
