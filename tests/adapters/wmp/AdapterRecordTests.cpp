// What the adapter remembers of its pause: nothing when new, one pause for two,
// and the window and folder of its resume.

#include "adapters/wmp/AdapterFixture.h"
#include "harness/LogTexts.h"
#include "harness/TestWindow.h"
#include "harness/Waiting.h"
#include "standins/common/StandinProtocol.h"

using namespace vexlo::adaptertest;
using namespace vexlo::harness;
using testing::ElementsAreArray;

namespace {

TEST_F(AdapterTest, ANewAdapterStartsNotPausedAndLogsItsConstruction) {
    // The flag is static and can outlive an adapter, so it is set here to prove that a new one
    // does not inherit it.
    pausedByUs() = true;
    // getInstance returns the living adapter while there is one, so the old one has to go before a
    // constructor can run again.
    delete static_cast<MediaPlayerInterface::IMediaPlayerFunctions*>(m_adapter);
    auto log = VexloLogManager::CLogManager::inMemory();
    m_adapter = MediaPlayerAdapter::WMPImpl::getInstance(log);
    EXPECT_FALSE(pausedByUs());
    const auto records = log->takeRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].functionName, "MediaPlayerAdapter::WMPImpl::WMPImpl");
    EXPECT_EQ(records[0].message, vexlo::harness::kConstructed);
}

// The player window has to be open, since a pause without it starts nothing. The second pause and
// the second resume each add neither a log line nor a message.
TEST_F(AdapterTest, TwoPausesPostOnePauseAndOneResumePostsOnePlay) {
    TestWindow player(kPlayerClass, kPlayerTitle);
    m_adapter->pauseMedia(0);
    m_adapter->pauseMedia(0);
    m_adapter->playMedia(0);
    m_adapter->playMedia(0);
    EXPECT_THAT(logMessages(),
                ElementsAreArray({pathLine(programFolderAnsi(), kMediaInterfaceFolder),
                                  std::string(vexlo::harness::kRemotingStarted),
                                  std::string(kPauseSent), std::string(kPlaySent)}));
    // Waits for one message more than expected, so that a surplus post has up to a second to
    // arrive before the list is compared.
    m_recorder.waitForMessages(3, 1000);
    EXPECT_THAT(m_recorder.messages(), ElementsAreArray({kPauseReceived, kPlayReceived}));
    EXPECT_EQ(m_recorder.starts().size(), 1u);
}

TEST_F(AdapterTest, AfterAResumeTheWindowIsTheOneTheSecondAttemptFound) {
    // This program counts as running but opens no window, which leaves the test's own windows as
    // the only ones with the title.
    ASSERT_NO_FATAL_FAILURE(startRecorder(L"none"));
    auto first = std::make_unique<TestWindow>(L"VexloFirstRemoting", kRemotingTitle);
    std::unique_ptr<TestWindow> second;
    // Stands in for an earlier pause; a resume without the flag posts nothing.
    pausedByUs() = true;
    // Within the 700 ms after the post the first window goes and a second comes.
    std::thread swap([&] {
        // Waits for the play message to arrive, so that the first window closes only after the
        // post and not before it.
        first->messages(1, kStartTimeoutMs);
        first->close();
        second.reset(new TestWindow(L"VexloSecondRemoting", kRemotingTitle));
    });
    m_adapter->playMedia(0);
    const vexlo::harness::WaitingFor waiting("the thread that swaps the remoting windows");
    // The thread assigns "second", so it must have finished before the handle is read below.
    swap.join();
    ASSERT_EQ(first->messages(1, 1000).size(), 1u);
    EXPECT_EQ(first->messages()[0].message, kPlayMessage);
    EXPECT_EQ(remotingWindow(), second->handle());
    // The play went to the first window; the later attempt only renews the stored handle and does
    // not post again.
    EXPECT_TRUE(second->messages().empty());
}

TEST_F(AdapterTest, AResumeWhoseProgramEndsStartsItFromTheFolderOfItsIsExternalBeforeItsLine) {
    // Set before the start because a program receives its environment when it is created.
    SetEnvironmentVariableW(vexlo::standins::kRecorderExitOn, L"1125");
    ASSERT_NO_FATAL_FAILURE(startRecorder());
    pausedByUs() = true;
    // The first program came from the Media Interface folder, so a path in the External folder can
    // only come from the start made during this resume.
    m_adapter->playMedia(1);
    EXPECT_THAT(logMessages(), ElementsAreArray({pathLine(programFolderAnsi(), kExternalFolder),
                                                 std::string(vexlo::harness::kRemotingStarted),
                                                 std::string(kPlaySent)}));
    EXPECT_FALSE(pausedByUs());
    ASSERT_TRUE(waitForStarts(2));
    EXPECT_EQ(m_recorder.starts()[1].exe, recorderPath(kExternalFolderW));
    // One play in all: the program started afterwards is not sent the message a second time.
    EXPECT_THAT(m_recorder.messages(), ElementsAreArray({kPlayReceived}));
}

} // namespace
