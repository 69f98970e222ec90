// A table of the player's state at the call's start by what happens during
// the call: the remoting program pauses only playback and resumes only its
// own pause, and falls back to the media keys as its rules say.

#include <ostream>
#include <string>
#include <vector>

#include "remoting/PlayerStateSuite.h"

using namespace vexlo::harness;
using namespace vexlo::remotingtest;
using testing::ElementsAreArray;

namespace {

// What happens between the library's pause and its resume.
enum class During {
    Nothing,
    UserPlays,
    UserPauses,
    UserStops,
    PlayerCloses,
    PlayerReopens,
    RemotingRestarts,
    SecondHostPauses,
    UserPlaysThenSecondHostPauses,
    ControlGoesAway,
};

struct Row {
    const char* name;
    const char* mode;  // the stand-in control's Mode
    const char* state; // the player's at the call's start
    During during;
    std::vector<std::string> lines;  // the remoting program's diagnostics
    std::vector<std::string> events; // what the player(s) received, in order
    LRESULT after;                   // the player's state after the call; 0: closed
};

// Failures name the row, not its bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

class PlayerStateCall : public PlayerState, public testing::WithParamInterface<Row> {};

TEST_P(PlayerStateCall, LeavesThePlayerAsThePromiseSays) {
    const Row& row = GetParam();
    setSetting(L"Mode", std::wstring(row.mode, row.mode + strlen(row.mode)));
    StandinPlayer* player = &openPlayer(row.state);

    s_manager->pauseMedia(0);
    remotingLines(1);
    switch (row.during) {
    case During::Nothing:
        break;
    case During::UserPlays:
        player->operate(vexlo::standins::kUserPlay);
        break;
    case During::UserPauses:
        player->operate(vexlo::standins::kUserPause);
        break;
    case During::UserStops:
        player->operate(vexlo::standins::kUserStop);
        break;
    case During::PlayerCloses:
        events();
        m_players.clear();
        break;
    case During::PlayerReopens:
        events();
        m_players.clear();
        player = &openPlayer("playing");
        break;
    case During::RemotingRestarts:
        endProcessesNamed(kRemotingName);
        break;
    case During::SecondHostPauses:
        PostMessageW(FindWindowW(nullptr, kRemotingTitle), kPauseMessage, 0, 0);
        remotingLines(2);
        break;
    case During::UserPlaysThenSecondHostPauses:
        player->operate(vexlo::standins::kUserPlay);
        PostMessageW(FindWindowW(nullptr, kRemotingTitle), kPauseMessage, 0, 0);
        remotingLines(2);
        break;
    case During::ControlGoesAway:
        setSetting(L"Mode", L"absent"); // read again at every request
        break;
    }
    s_manager->playMedia(0);

    EXPECT_THAT(remotingLines(row.lines.size()), ElementsAreArray(row.lines));
    EXPECT_THAT(events(), ElementsAreArray(row.events));
    EXPECT_EQ(m_players.empty() ? 0 : player->operate(vexlo::standins::kReadState), row.after);
    const auto instances = controlInstances();
    EXPECT_EQ(instances.first, instances.second) << "a control instance outlived its request";
    // Remote mode without dialog boxes, every time: nobody sits at the
    // remoting program to answer one.
    EXPECT_THAT(serviceTypes(), testing::Each(testing::Eq("RemoteNoDialogs")));
    if (std::string(row.mode) != "absent") {
        EXPECT_THAT(serviceTypes(), testing::Not(testing::IsEmpty()))
            << "no control was given a site";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlayerStateCall,
    testing::Values(
        Row{"PlayingUntouched",
            "remote",
            "playing",
            During::Nothing,
            {kPausedIt, kResumedIt},
            {kControlPause, kControlPlay},
            kPlaying},
        Row{"PausedUntouched",
            "remote",
            "paused",
            During::Nothing,
            {"pause: player paused, left alone", kNothingOurs},
            {},
            kPaused},
        Row{"StoppedUntouched",
            "remote",
            "stopped",
            During::Nothing,
            {"pause: player stopped, left alone", kNothingOurs},
            {},
            kStopped},
        Row{"PlayingTheUserPlays",
            "remote",
            "playing",
            During::UserPlays,
            {kPausedIt, "play: player playing meanwhile, left alone"},
            {kControlPause, "user play playing"},
            kPlaying},
        Row{"PlayingTheUserPauses",
            "remote",
            "playing",
            During::UserPauses,
            {kPausedIt, kResumedIt},
            {kControlPause, "user pause paused", kControlPlay},
            kPlaying},
        Row{"PlayingTheUserStops",
            "remote",
            "playing",
            During::UserStops,
            {kPausedIt, "play: player stopped meanwhile, left alone"},
            {kControlPause, "user stop stopped"},
            kStopped},
        Row{"PlayingThePlayerCloses",
            "remote",
            "playing",
            During::PlayerCloses,
            {kPausedIt},
            {kControlPause},
            0},
        Row{"PlayingThePlayerReopens",
            "remote",
            "playing",
            During::PlayerReopens,
            {kPausedIt, "play: the player it paused has closed, left alone"},
            {kControlPause},
            kPlaying},
        // The program killed mid-call kept its pause for the next one.
        Row{"PlayingTheRemotingProgramRestarts",
            "remote",
            "playing",
            During::RemotingRestarts,
            {kPausedIt, kTakenUp, kResumedIt},
            {kControlPause, kControlPlay},
            kPlaying},
        Row{"PlayingASecondHostPauses",
            "remote",
            "playing",
            During::SecondHostPauses,
            {kPausedIt, "pause: player paused, paused by this program before, still to resume",
             kResumedIt},
            {kControlPause, kControlPlay},
            kPlaying},
        // A pause after the user played again (another host, or the library
        // started anew) reads the player, not what this program remembers.
        Row{"PlayingTheUserPlaysThenASecondHostPauses",
            "remote",
            "playing",
            During::UserPlaysThenSecondHostPauses,
            {kPausedIt, kPausedIt, kResumedIt},
            {kControlPause, "user play playing", kControlPause, kControlPlay},
            kPlaying},
        // Paused through the control, which is gone by the resume: no key.
        Row{"PlayingTheControlGoesAway",
            "remote",
            "playing",
            During::ControlGoesAway,
            {kPausedIt, "play: remote control unavailable (0x80040111), left alone"},
            {kControlPause},
            kPaused},
        Row{"PausedTheUserPlays",
            "remote",
            "paused",
            During::UserPlays,
            {"pause: player paused, left alone", kNothingOurs},
            {"user play playing"},
            kPlaying},
        Row{"StoppedASecondHostPauses",
            "remote",
            "stopped",
            During::SecondHostPauses,
            {"pause: player stopped, left alone", "pause: player stopped, left alone",
             kNothingOurs},
            {},
            kStopped},
        // Where the control cannot be had for the pause, the media keys.
        Row{"ControlAbsent",
            "absent",
            "playing",
            During::Nothing,
            {"pause: remote control unavailable (0x80040111), sent the pause key", kKeyPlay},
            {kPauseKey, kPlayKey},
            kPlaying},
        Row{"ControlAbsentPlayerPaused",
            "absent",
            "paused",
            During::Nothing,
            {"pause: remote control unavailable (0x80040111), sent the pause key", kKeyPlay},
            {kPauseKey, kPlayKey},
            kPlaying},
        Row{"ControlLocalOnly",
            "local",
            "playing",
            During::Nothing,
            {"pause: remote control unavailable (not in remote mode), sent the pause key",
             kKeyPlay},
            {kPauseKey, kPlayKey},
            kPlaying},
        Row{"ControlFailingAtThePause",
            "fail-pause",
            "playing",
            During::Nothing,
            {"pause: remote control unavailable (0x80004005), sent the pause key", kKeyPlay},
            {kPauseKey, kPlayKey},
            kPlaying},
        // The pause used the control: no key may follow it.
        Row{"ControlFailingOnlyAtThePlay",
            "fail-play",
            "playing",
            During::Nothing,
            {kPausedIt, "play: player paused, resume failed (0x80004005)"},
            {kControlPause},
            kPaused}),
    [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

} // namespace
