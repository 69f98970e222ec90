/*
 * Answers the adapter's question for the program folder from one string, which starts as the test
 * program's folder and keeps each new value until replaced.
 */
#include "adapters/wmp/FakeExecutablePath.h"

#include "CommonUtilities.h"
#include "harness/ProgramFolder.h"

namespace vexlo::adaptertest {

namespace {
std::string& executablePath() {
    static std::string path = vexlo::harness::programFolderAnsi();
    return path;
}
} // namespace

void setExecutablePath(const std::string& folder) {
    executablePath() = folder;
}

} // namespace vexlo::adaptertest

std::string CCommonUtilities::getExecutablePath() {
    return vexlo::adaptertest::executablePath();
}
