// A policy changed during a call, through the real library in a stand-in
// host, its guard, the shipped remoting program and the stand-ins: the call
// keeps the policy it started with, and the next call follows the change.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "callguard/library/GuardedHostSuite.h"
#include "callguard/library/GuardedHosts.h"
#include "harness/StandinPlayer.h"
#include "standins/common/StandinProtocol.h"

using namespace vexlo::harness;
using namespace vexlo::callguardtest;
using testing::ElementsAreArray;

namespace {

const std::string kSessionPause = "session pause paused";
const std::string kSessionPlay = "session play playing";

class PolicyChange : public GuardedHost {};

TEST_F(PolicyChange, TheNextCallFollowsAChangeMadeDuringACall) {
    auto music = std::make_unique<StandinPlayer>("playing", "MusicApp.exe");
    Host& host = startHost({"pause", "policy=leave", "ready", "play", "pause", "signal"});
    ASSERT_TRUE(host.signalled()) << "the host ended before its signal";
    waitForThePause();
    EXPECT_EQ(music->operate(vexlo::standins::kReadState), kPaused);
    SetEvent(host.go.get());
    EXPECT_TRUE(host.signalled()) << "the host did not finish its second call's pause";
    std::vector<std::string> musicEvents;
    EXPECT_THAT(events(), ElementsAreArray({kControlPause, kControlPlay}));
    EXPECT_THAT(eventsOf(*music, musicEvents), ElementsAreArray({kSessionPause, kSessionPlay}));
    EXPECT_EQ(playerState(), kPlaying);
    EXPECT_EQ(music->operate(vexlo::standins::kReadState), kPlaying);
    host.process.end();
    m_hosts.clear();
    music.reset();
}

} // namespace
