#include "FakeExecutablePath.h"

#include <windows.h>

#include "CommonUtilities.h"

namespace testsupport {

namespace {
std::string& executablePath() {
    static std::string path = programFolderAnsi();
    return path;
}
} // namespace

void setExecutablePath(const std::string& folder) {
    executablePath() = folder;
}

std::string programFolderAnsi() {
    char path[MAX_PATH + 1] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string full(path);
    return full.substr(0, full.find_last_of('\\'));
}

} // namespace testsupport

std::string CCommonUtilities::getExecutablePath() {
    return testsupport::executablePath();
}
