// What the user does during the call, and where the player is left.

#include <ostream>
#include <string>
#include <vector>

#include "remoting/PlayerStateSuite.h"

using namespace vexlo::harness;
using namespace vexlo::remotingtest;
using testing::ElementsAreArray;

namespace {

// Resumed only where it was paused: a user who took the player over during
// the call (played and paused again, sought either way, moved on) keeps it
// as they left it. A player that reports no item or position is judged by
// its state alone; a pause that takes effect a moment after the command, or
// only through the messages of the control's apartment, is noted once it has.
struct WhereaboutsCase {
    const char* name;
    UserAction user;
    DWORD whereabouts; // the control's setting: 0, none reported
    DWORD pauseLagMs;
    std::vector<std::string> lines;
    std::vector<std::string> events;
    LRESULT after;
    UserAction before = UserAction::Nothing; // the user's, before the call
    DWORD pausesThroughMessages = 0;         // the control's setting
};

void PrintTo(const WhereaboutsCase& c, std::ostream* out) {
    *out << c.name;
}

class PlayerStateWhereabouts : public PlayerState,
                               public testing::WithParamInterface<WhereaboutsCase> {};

TEST_P(PlayerStateWhereabouts, ResumeOnlyWhatIsAsItWasLeft) {
    const WhereaboutsCase& row = GetParam();
    setSetting(L"Mode", L"remote");
    setNumber(L"Whereabouts", row.whereabouts);
    setNumber(L"PauseLagMs", row.pauseLagMs);
    setNumber(L"PausesThroughMessages", row.pausesThroughMessages);
    StandinPlayer& player = openPlayer("playing");
    player.act(row.before);
    s_manager->pauseMedia(0);
    remotingLines(1);
    player.act(row.user);
    s_manager->playMedia(0);
    EXPECT_THAT(remotingLines(row.lines.size()), ElementsAreArray(row.lines));
    EXPECT_THAT(events(), ElementsAreArray(row.events));
    EXPECT_EQ(player.operate(vexlo::standins::kReadState), row.after);
    const auto instances = controlInstances();
    EXPECT_GT(instances.first, 0);
    EXPECT_EQ(instances.first, instances.second)
        << "a control or media object outlived its request";
}

const std::string kUserPlay = "user play playing", kUserPause = "user pause paused";
const std::string kMovedInIt = "play: player paused, moved in its item meanwhile, left alone";

INSTANTIATE_TEST_SUITE_P(
    Users, PlayerStateWhereabouts,
    testing::Values(
        WhereaboutsCase{"DoesNothing",
                        UserAction::Nothing,
                        1,
                        0,
                        {kPausedIt, kResumedIt},
                        {kControlPause, kControlPlay},
                        kPlaying},
        WhereaboutsCase{"PlaysAndPausesAgain",
                        UserAction::PlaysAndPausesAgain,
                        1,
                        0,
                        {kPausedIt, "play: player paused, moved in its item meanwhile, left alone"},
                        {kControlPause, kUserPlay, kUserPause},
                        kPaused},
        WhereaboutsCase{"SeeksWhilePaused",
                        UserAction::Seeks,
                        1,
                        0,
                        {kPausedIt, "play: player paused, moved in its item meanwhile, left alone"},
                        {kControlPause, "user seek paused"},
                        kPaused},
        // 30 s into the item by the call, sought back to its start.
        WhereaboutsCase{"SeeksBackWhilePaused",
                        UserAction::SeeksBack,
                        1,
                        0,
                        {kPausedIt, kMovedInIt},
                        {"user seek playing", kControlPause, "user seek back paused"},
                        kPaused,
                        UserAction::Seeks},
        WhereaboutsCase{"SeeksWhilePausedByAControlThatPausesThroughMessages",
                        UserAction::Seeks,
                        1,
                        0,
                        {kPausedIt, kMovedInIt},
                        {kControlPause, "user seek paused"},
                        kPaused,
                        UserAction::Nothing,
                        1},
        WhereaboutsCase{
            "MovesToTheNextItem",
            UserAction::MovesOn,
            1,
            0,
            {kPausedIt, "play: player paused, moved to another item meanwhile, left alone"},
            {kControlPause, "user next paused"},
            kPaused},
        WhereaboutsCase{"ReportsNoItemOrPosition",
                        UserAction::PlaysAndPausesAgain,
                        0,
                        0,
                        {kPausedIt, kResumedIt},
                        {kControlPause, kUserPlay, kUserPause, kControlPlay},
                        kPlaying},
        // The engine pauses 1.5 s after the command: noted then, the
        // position is where the player stays.
        WhereaboutsCase{"PausesLate",
                        UserAction::Nothing,
                        1,
                        1500,
                        {kPausedIt, kResumedIt},
                        {kControlPause, kControlPlay},
                        kPlaying}),
    [](const testing::TestParamInfo<WhereaboutsCase>& info) { return info.param.name; });

} // namespace
