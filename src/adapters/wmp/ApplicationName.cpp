#include "adapters/wmp/ApplicationName.h"

#include <windows.h>

#include <string>

#include "CommonUtilities.h"
#include "win/ModuleFileName.h"
#include "win/PathParts.h"

namespace MediaPlayerAdapter {

namespace {

// The folder of the host's executable in 16-bit text, without a trailing
// backslash, or nothing when the system does not say.
std::wstring hostFolder() {
    return vexlo::win::folderOf(vexlo::win::moduleFileName(nullptr));
}

} // namespace

std::wstring remotingApplicationName(const std::string& path) {
    const std::string folder = CCommonUtilities::getExecutablePath();
    const std::wstring wide = hostFolder();
    const std::string ansi = vexlo::win::narrow(wide);
    const bool lossy = vexlo::win::widen(ansi) != wide;
    if (wide.empty() || !lossy || folder != ansi || path.compare(0, folder.size(), folder) != 0)
        return vexlo::win::widen(path);
    return wide + vexlo::win::widen(path.substr(folder.size()));
}

} // namespace MediaPlayerAdapter
