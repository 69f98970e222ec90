// What a call does to each kind of app as the host's policy says, through
// the real library in a stand-in host that links VexloMediaPolicy.dll, the
// real call guard beside it, the shipped remoting program and the
// stand-ins: the classic player (with the stand-in control) and an app
// with a media session (with the stand-in provider), both playing when
// the call starts. The call ends with playMedia or with the host's death;
// either way, what the call paused plays again, and what the policy does
// not pause is never touched.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "callguard/library/GuardedHostSuite.h"
#include "callguard/library/GuardedHosts.h"
#include "harness/Bounds.h"
#include "harness/StandinPlayer.h"
#include "harness/Waiting.h"
#include "standins/common/StandinProtocol.h"

using namespace vexlo::harness;
using namespace vexlo::callguardtest;
using testing::ElementsAreArray;

namespace {

const std::string kSessionPause = "session pause paused";
const std::string kSessionPlay = "session play playing";

struct PolicyRow {
    const char* name;
    std::vector<std::string> policy; // the host's policy steps
    bool classicPaused;              // the classic player, "wmplayer.exe"
    bool sessionPaused;              // the app with a media session, "MusicApp.exe"
};

void PrintTo(const PolicyRow& row, std::ostream* out) {
    *out << row.name;
}

enum class Ending { PlayMedia, HostDies };

class PolicyCall : public GuardedHost,
                   public testing::WithParamInterface<std::tuple<PolicyRow, Ending>> {
protected:
    void SetUp() override {
        GuardedHost::SetUp();
        m_music = std::make_unique<StandinPlayer>("playing", "MusicApp.exe");
    }
    void TearDown() override {
        m_hosts.clear();
        m_music.reset();
        GuardedHost::TearDown();
    }

    LRESULT musicState() { return m_music->operate(vexlo::standins::kReadState); }
    // Waits for both players to be as a call that paused them (or not) leaves
    // them; a player that must stay playing is given the time a pause would take.
    void expectMidCall(bool classicPaused, bool sessionPaused) {
        const LRESULT classic = classicPaused ? kPaused : kPlaying;
        const LRESULT session = sessionPaused ? kPaused : kPlaying;
        if (!classicPaused || !sessionPaused)
            Sleep(kQuietMs * 2);
        const WaitingFor waiting("the players as the policy leaves them mid-call");
        waitUntil([&] { return playerState() == classic && musicState() == session; },
                  kHostRequestMs, 20);
        EXPECT_EQ(playerState(), classic) << "the classic player mid-call";
        EXPECT_EQ(musicState(), session) << "the app with a session mid-call";
    }
    std::unique_ptr<StandinPlayer> m_music;
    std::vector<std::string> m_musicEvents;
};

TEST_P(PolicyCall, PausesOnlyWhatThePolicyPausesAndResumesIt) {
    const PolicyRow& row = std::get<0>(GetParam());
    const Ending ending = std::get<1>(GetParam());
    std::vector<std::string> steps = row.policy;
    steps.insert(steps.end(), {"pause", "ready"});
    if (ending == Ending::PlayMedia)
        steps.insert(steps.end(), {"play", "signal"});
    Host& host = startHost(steps);
    ASSERT_TRUE(host.signalled()) << "the host ended before its signal";
    expectMidCall(row.classicPaused, row.sessionPaused);

    const bool paused = row.classicPaused || row.sessionPaused;
    if (ending == Ending::PlayMedia) {
        SetEvent(host.go.get());
        EXPECT_TRUE(host.signalled()) << "the host did not finish its playMedia";
    } else {
        Guard guard;
        if (paused) {
            guard = guardOf(m_log, host.id);
            EXPECT_NE(guard.id, 0u) << "no guard started for a host that paused";
        }
        host.process.end();
        EXPECT_TRUE(ended(guard)) << "the guard did not end";
    }
    const std::vector<std::string> classicEvents =
        row.classicPaused ? std::vector<std::string>{kControlPause, kControlPlay}
                          : std::vector<std::string>{};
    const std::vector<std::string> sessionEvents =
        row.sessionPaused ? std::vector<std::string>{kSessionPause, kSessionPlay}
                          : std::vector<std::string>{};
    EXPECT_THAT(events(), ElementsAreArray(classicEvents));
    EXPECT_THAT(eventsOf(*m_music, m_musicEvents), ElementsAreArray(sessionEvents));
    EXPECT_EQ(playerState(), kPlaying);
    EXPECT_EQ(musicState(), kPlaying);
}

std::string nameOf(const testing::TestParamInfo<std::tuple<PolicyRow, Ending>>& info) {
    return std::string(std::get<0>(info.param).name) +
           (std::get<1>(info.param) == Ending::PlayMedia ? "_PlayMedia" : "_HostDies");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PolicyCall,
    testing::Combine(
        testing::Values(PolicyRow{"NoPolicySet", {}, true, true},
                        PolicyRow{"DefaultPause", {"policy=pause"}, true, true},
                        PolicyRow{"DefaultLower", {"policy=lower:20"}, false, false},
                        PolicyRow{"DefaultMute", {"policy=mute"}, false, false},
                        PolicyRow{"DefaultLeave", {"policy=leave"}, false, false},
                        PolicyRow{"ClassicLeftAlone", {"policy=wmplayer.exe=leave"}, false, true},
                        PolicyRow{"SessionAppLeftAloneNamedInOtherLetters",
                                  {"policy=musicapp.EXE=leave"},
                                  true,
                                  false},
                        PolicyRow{"OnlyTheAppNamedIsPaused",
                                  {"policy=leave", "policy=MusicApp.exe=pause"},
                                  false,
                                  true},
                        PolicyRow{"ClassicLoweredSessionAppMuted",
                                  {"policy=WMPLAYER.EXE=lower:50", "policy=MusicApp.exe=mute"},
                                  false,
                                  false}),
        testing::Values(Ending::PlayMedia, Ending::HostDies)),
    nameOf);

} // namespace
