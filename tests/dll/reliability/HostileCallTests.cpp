// Calls a host should not make, or makes oddly: none crashes, each behaves as
// the manager promises.

#include <climits>

#include "dll/reliability/BlackBoxHost.h"
#include "harness/ProgramFolder.h"
#include "harness/LogTexts.h"

using namespace vexlo::blackbox;
using namespace vexlo::harness;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// One value of isExternal and the folder from which the remoting program must then be started.
struct IsExternalCase {
    const char* name;
    int isExternal;
    const wchar_t* folder;
};

// Combines the host fixture with a parameter. WithParamInterface is used because the fixture
// already derives from a test class.
class HostileIsExternal : public BlackBoxHost,
                          public testing::WithParamInterface<IsExternalCase> {};

// Zero selects the media interface folder and any other tested value the external one, so -1 and
// INT_MIN behave like 1. The messages must be the same in every case.
TEST_P(HostileIsExternal, SelectsTheFolderOfTheStartAndNothingElse) {
    const IsExternalCase& c = GetParam();
    s_manager->pauseMedia(c.isExternal);
    s_manager->playMedia(c.isExternal);
    EXPECT_THAT(messages(2), ElementsAre(kPauseReceived, kPlayReceived));
    // The pause starts the program and the play finds it running, so there is one start for two
    // requests. The check must stop the test on failure, because the next line reads element 0.
    ASSERT_EQ(m_recorder.starts().size(), 1u);
    EXPECT_EQ(m_recorder.starts()[0].exe,
              programFolder() + L"\\" + c.folder + L"\\" + kRemotingName);
}

// The two int limits and 2 show that the value is tested against zero, not compared with 1 or
// checked for its sign.
INSTANTIATE_TEST_SUITE_P(Values, HostileIsExternal,
                         testing::Values(IsExternalCase{"Lowest", INT_MIN, kExternalFolderW},
                                         IsExternalCase{"MinusOne", -1, kExternalFolderW},
                                         IsExternalCase{"Zero", 0, kMediaInterfaceFolderW},
                                         IsExternalCase{"One", 1, kExternalFolderW},
                                         IsExternalCase{"Two", 2, kExternalFolderW},
                                         IsExternalCase{"Highest", INT_MAX, kExternalFolderW}),
                         [](const testing::TestParamInfo<IsExternalCase>& info) {
                             // Names each test after its case, so these names must be unique and
                             // free of punctuation; that is why -1 is written as a word.
                             return info.param.name;
                         });

using AfterEnd = BlackBoxHost;

// A player is open, yet after the end neither request may start the remoting program or post to
// it. Only their two start lines reach the log.
TEST_F(AfterEnd, RequestsAndASecondEndReachNoPlayer) {
    s_manager->endConnectionWithMediaPlayers();
    s_manager->pauseMedia(0);
    s_manager->playMedia(0);
    s_manager->endConnectionWithMediaPlayers();
    std::vector<std::string> lines;
    for (const auto& record : s_log->takeRecords())
        lines.push_back(record.message);
    EXPECT_THAT(lines, ElementsAre(vexlo::harness::kPauseStart, vexlo::harness::kPlayStart));
    EXPECT_THAT(messages(0), IsEmpty());
    EXPECT_THAT(processesNamed(kRemotingName), IsEmpty());
    EXPECT_EQ(VexloMediaPlayerManager::CMediaPlayerManager::getInstance(nullptr), s_manager);
}

// The one manager of this suite's process is made without a log manager.
TEST(NoLog, EveryRequestWorksWithoutALog) {
    // A program left running from before would spoil the count of ended processes at the bottom.
    endProcessesNamed(kRemotingName);
    EndProcessesOnExit remotingEnds(kRemotingName);
    RecorderLog recorder;
    auto player = std::make_unique<TestWindow>(kPlayerClass, kPlayerTitle);
    auto manager = VexloMediaPlayerManager::CMediaPlayerManager::getInstance(nullptr);
    // Two rounds show that pausing works again after a resume. The play passes another isExternal
    // value than the pause, yet reaches the program that is already running.
    for (int call = 0; call < 2; ++call) {
        manager->pauseMedia(0);
        manager->playMedia(1);
    }
    // The long wait is for the four expected messages. The next one asks for a fifth, which should
    // not come, so it normally lasts its full 300 milliseconds.
    recorder.waitForMessages(4, kArrivalMs);
    EXPECT_THAT(recorder.waitForMessages(5, 300),
                ElementsAre(kPauseReceived, kPlayReceived, kPauseReceived, kPlayReceived));
    manager->endConnectionWithMediaPlayers();
    // With the connection ended and no log to write to, this request must simply return.
    manager->pauseMedia(0);
    // Ending the connection leaves the remoting program running, and one process shows that the
    // four requests shared it.
    EXPECT_EQ(endProcessesNamed(kRemotingName), 1);
}

} // namespace
