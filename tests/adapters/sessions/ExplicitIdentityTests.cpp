// The host's own session found by its explicit AppUserModelID, which Wine
// never returns: the adapter, linked here with a host identity of the test's
// own, skips a session of that id, ignoring case, and pauses the others.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "adapters/sessions/HostIdentity.h"
#include "adapters/sessions/SessionsImpl.h"
#include "harness/LogTexts.h"
#include "harness/StandinPlayer.h"

namespace vexlo::sessions {

std::wstring hostAppUserModelId() {
    return L"Vexlo.Softphone";
}
std::wstring hostExecutableName() {
    return L"softphone.exe";
}

} // namespace vexlo::sessions

namespace {

TEST(HostsOwnSession, ByItsExplicitIdIsSkippedAndAnotherProgramsSessionIsNot) {
    auto log = VexloLogManager::CLogManager::inMemory();
    MediaPlayerAdapter::SessionsImpl adapter(log);
    // A softphone that is a program of its own is not the host: paused like any player.
    vexlo::harness::StandinPlayer own("playing", "VEXLO.softphone");
    vexlo::harness::StandinPlayer other("playing", "Vexlo.Softphone.Helper");
    ASSERT_TRUE(adapter.isMediaPlayerOpen());
    adapter.pauseMedia(0);
    const auto lines = vexlo::harness::messagesOf(log->takeRecords());
    EXPECT_THAT(lines, testing::ElementsAre("Paused media session Vexlo.Softphone.Helper"));
    EXPECT_EQ(own.operate(vexlo::standins::kReadState), vexlo::standins::kPlaying);
    EXPECT_EQ(other.operate(vexlo::standins::kReadState), vexlo::standins::kPaused);
    adapter.playMedia(0);
    EXPECT_EQ(other.operate(vexlo::standins::kReadState), vexlo::standins::kPlaying);
}

} // namespace
