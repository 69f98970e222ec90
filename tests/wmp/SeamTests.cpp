// What a real system cannot show on demand: more processes than the first
// list has room for, and a window that closes between its look-up and the post.

#include "AdapterFixture.h"
#include "FakeSystemCalls.h"
#include "TestWindow.h"

using namespace adaptertest;
using namespace harness;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Seams : public AdapterTest {
protected:
    void TearDown() override {
        // The globals outlive the fixture, so a leftover value would leak into the next test. The
        // counter and the largest room are not reset here; tests zero them or compare differences.
        seams::fakeProcesses = 0;
        seams::closeBeforePost = false;
        AdapterTest::TearDown();
    }
};

TEST_F(Seams, ARemotingProgramListedAfterThousandsOfProcessesIsFound) {
    ASSERT_NO_FATAL_FAILURE(startRecorder());
    seams::fakeProcesses = 3000;
    seams::largestRoomBytes = 0;
    EXPECT_TRUE(MediaPlayerAdapter::WMPImplTestAccess::remotingProcessRunning());
    // The 3000 invented identifiers alone take 12000 bytes, so real processes show up only in a
    // list with more room than that.
    EXPECT_GT(seams::largestRoomBytes, 3000u * sizeof(DWORD));
    EXPECT_TRUE(connect(0));
    EXPECT_THAT(logMessages(), IsEmpty()) << "a second remoting program was started";
    // The one start is the recorder's own, so connect(0) used the program already running.
    EXPECT_EQ(m_recorder.starts().size(), 1u);
}

TEST_F(Seams, AnUndeliveredPauseLeavesTheRecordClearSoTheNextPauseIsPosted) {
    ASSERT_NO_FATAL_FAILURE(startRecorder(L"none"));
    TestWindow player(kPlayerClass, kPlayerTitle);
    {
        // This window lives only within the block, so the later pause can find just the second
        // remoting window.
        TestWindow remoting(L"VexloGoingRemoting", kRemotingTitle);
        seams::closeBeforePost = true;
        m_adapter->pauseMedia(0);
        seams::closeBeforePost = false;
        // The record is set only for a delivered pause; the failed post also leaves the log empty.
        EXPECT_FALSE(pausedByUs());
        EXPECT_THAT(logMessages(), IsEmpty());
    }
    TestWindow remoting(L"VexloRemoting", kRemotingTitle);
    m_adapter->pauseMedia(0);
    EXPECT_TRUE(pausedByUs());
    EXPECT_THAT(logMessages(), ElementsAre("Message to media player for pausing media"));
    ASSERT_EQ(remoting.messages(1, 3000).size(), 1u);
    EXPECT_EQ(remoting.messages()[0].message, kPauseMessage);
}

TEST_F(Seams, AnUndeliveredPlayKeepsThePauseAndEndsTheRequestAtOnce) {
    ASSERT_NO_FATAL_FAILURE(startRecorder(L"none"));
    // Sets the record directly, as though an earlier pause had been delivered, so that playMedia
    // has something to resume.
    pausedByUs() = true;
    {
        TestWindow remoting(L"VexloGoingRemoting", kRemotingTitle);
        seams::closeBeforePost = true;
        const int before = seams::enumerations;
        m_adapter->playMedia(0);
        seams::closeBeforePost = false;
        // The counter runs on across tests, so only the difference counts: one listing means the
        // request ended after the failed post.
        EXPECT_EQ(seams::enumerations - before, 1) << "a second attempt was made";
        EXPECT_TRUE(pausedByUs());
        EXPECT_THAT(logMessages(), IsEmpty());
    }
    TestWindow remoting(L"VexloRemoting", kRemotingTitle);
    const int before = seams::enumerations;
    const DWORD elapsed = millisecondsOf([&] { m_adapter->playMedia(0); });
    // A delivered play lists the processes twice and takes about 800 ms, whereas the undelivered
    // one above stopped after one listing.
    EXPECT_EQ(seams::enumerations - before, 2);
    // Adding kTickMs allows the measured time to fall short of 800 ms by up to one tick.
    EXPECT_GE(elapsed + kTickMs, 800u);
    EXPECT_FALSE(pausedByUs());
    EXPECT_THAT(logMessages(), ElementsAre("Message to media player for playing media"));
    ASSERT_EQ(remoting.messages(1, 3000).size(), 1u);
    EXPECT_EQ(remoting.messages()[0].message, kPlayMessage);
}

} // namespace
