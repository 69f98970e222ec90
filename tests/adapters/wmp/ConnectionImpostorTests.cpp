// A program of another name or folder is not the remoting program.

#include "adapters/wmp/AdapterFixture.h"
#include "adapters/wmp/ProgramCopy.h"
#include "harness/LogTexts.h"

using namespace vexlo::adaptertest;
using namespace vexlo::harness;
using testing::ElementsAre;

namespace {

struct ImpostorCase {
    const char* name;
    const wchar_t* folder;
    const wchar_t* executable;
};

class ConnectionImpostor : public AdapterTest, public testing::WithParamInterface<ImpostorCase> {};

// Only the exact name counts; the remoting program is started beside it.
TEST_P(ConnectionImpostor, DoesNotCountAsRunning) {
    const ImpostorCase& c = GetParam();
    ProgramCopy impostor(c.folder, c.executable);
    ASSERT_TRUE(impostor.created());
    EndProcessesOnExit impostorEnds(c.executable);
    recorderWindow(L"none");
    ASSERT_TRUE(startProgram(impostor.path()));
    ASSERT_TRUE(waitForStarts(1));
    ASSERT_THAT(processesNamed(c.executable), testing::SizeIs(1));
    recorderWindow(nullptr);

    EXPECT_FALSE(MediaPlayerAdapter::WMPImplTestAccess::remotingProcessRunning());
    EXPECT_TRUE(connect(0));
    EXPECT_THAT(logMessages(), ElementsAre(pathLine(programFolderAnsi(), kMediaInterfaceFolder),
                                           vexlo::harness::kRemotingStarted));
    EXPECT_EQ(endProcessesNamed(c.executable), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ConnectionImpostor,
    testing::Values(ImpostorCase{"UpperCaseExtension", L"impostor-case", L"ZovozazeRozoZUR.EXE"},
                    // U+015A narrowed to its low byte would read "Z".
                    ImpostorCase{"LetterAboveU00FF", L"impostor-wide",
                                 L"\u015AovozazeRozoZUR.exe"}),
    [](const testing::TestParamInfo<ImpostorCase>& info) { return info.param.name; });

} // namespace
