/*
 * Answers CCommonUtilities::getExecutablePath from one shared string, which starts as the test
 * program's folder and changes only through setExecutablePath.
 */
#include "FakeExecutablePath.h"

#include "CommonUtilities.h"
#include "ProgramFolder.h"

namespace adaptertest {

namespace {
std::string& executablePath() {
    static std::string path = harness::programFolderAnsi();
    return path;
}
} // namespace

void setExecutablePath(const std::string& folder) {
    executablePath() = folder;
}

} // namespace adaptertest

std::string CCommonUtilities::getExecutablePath() {
    return adaptertest::executablePath();
}
