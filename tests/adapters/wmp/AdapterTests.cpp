// The adapter's one instance, its lines and its destruction.

#include "adapters/wmp/AdapterFixture.h"
#include "harness/LogTexts.h"
#include "harness/TestWindow.h"

using namespace vexlo::adaptertest;
using namespace vexlo::harness;

namespace {

using Adapter = AdapterTest;

// No window of the player's class and title is opened here, so the pause ends before any
// connection attempt.
TEST_F(Adapter, APauseWhileThePlayerIsClosedStartsNothing) {
    m_adapter->pauseMedia(0);
    EXPECT_THAT(logMessages(), testing::IsEmpty());
    // A started process is listed once CreateProcess has returned.
    EXPECT_THAT(processesNamed(kRemotingName), testing::IsEmpty());
}

// Each line the adapter and its connection write, in the order a call writes them.
TEST_F(Adapter, EveryLineHasTypeOneAndNamesTheLineOfTheCallThatWritesIt) {
    // The fixture has already discarded the construction line of its own adapter, so a new one is
    // made on the same log to have that line recorded.
    delete static_cast<MediaPlayerInterface::IMediaPlayerFunctions*>(m_adapter);
    m_adapter = MediaPlayerAdapter::WMPImpl::getInstance(m_log);
    {
        TestWindow player(kPlayerClass, kPlayerTitle);
        m_adapter->pauseMedia(0);
        m_adapter->playMedia(0);
    }
    // With the program ended and the folder missing, the next attempt has to try a start and fail,
    // which yields the last two lines expected below.
    endRemotingPrograms();
    setExecutablePath(programFolderAnsi() + "\\missing");
    connect(0);
    const char kImpl[] = "src/adapters/wmp/WMPImpl.cpp";
    const char kConnection[] = "src/adapters/wmp/RemotingConnection.cpp";
    const char kClass[] = "MediaPlayerAdapter::WMPImpl::";
    const auto in = [&](const char* operation) { return std::string(kClass) + operation; };
    // The path and the error number vary from machine to machine, so those entries give only the
    // constant beginning of their lines.
    EXPECT_THAT(
        m_log->takeRecords(),
        testing::ElementsAre(WrittenAt(kImpl, in("WMPImpl"), vexlo::harness::kConstructed),
                             WrittenAt(kConnection, in("getRemotingProcessPath"), "filepath : "),
                             WrittenAt(kConnection, in("connectToWMPRemotingProcess"),
                                       vexlo::harness::kRemotingStarted),
                             WrittenAt(kImpl, in("pauseMedia"), vexlo::harness::kPauseSent),
                             WrittenAt(kImpl, in("playMedia"), vexlo::harness::kPlaySent),
                             WrittenAt(kConnection, in("getRemotingProcessPath"), "filepath : "),
                             WrittenAt(kConnection, in("connectToWMPRemotingProcess"),
                                       "Zovozaze rozo ZUR process could not be started, error ")));
}

TEST_F(Adapter, ALaterGetInstanceYieldsTheSameAdapterThatKeepsItsLogManager) {
    auto other = VexloLogManager::CLogManager::inMemory();
    EXPECT_EQ(MediaPlayerAdapter::WMPImpl::getInstance(other), m_adapter);
    // A count of one means that the adapter took no share in the second log manager.
    EXPECT_EQ(other.use_count(), 1);
    setExecutablePath(programFolderAnsi() + "\\missing");
    // A failed start writes a path line and an error line. Both must reach the first log manager,
    // hence the two messages counted below and none in the other.
    connect(0);
    EXPECT_THAT(other->takeRecords(), testing::IsEmpty());
    EXPECT_EQ(logMessages().size(), 2u);
}

TEST_F(Adapter, DeletingItThroughTheInterfaceReleasesItsLogManager) {
    // The two owners are the fixture and the adapter.
    EXPECT_EQ(m_log.use_count(), 2);
    // Leaves m_adapter dangling until getInstance sets it again at the end; TearDown deletes
    // whatever it points to.
    delete static_cast<MediaPlayerInterface::IMediaPlayerFunctions*>(m_adapter);
    EXPECT_EQ(m_log.use_count(), 1);
    // Destruction itself writes no line.
    EXPECT_THAT(m_log->takeRecords(), testing::IsEmpty());
    // The next getInstance creates a fresh adapter, never the deleted one.
    m_adapter = MediaPlayerAdapter::WMPImpl::getInstance(m_log);
    EXPECT_EQ(logMessages(), std::vector<std::string>{vexlo::harness::kConstructed});
}

} // namespace
