// What the user does during the call, with a live, late or no timeline.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "adapters/sessions/SessionsSuite.h"
#include "harness/Waiting.h"

using namespace vexlo::sessionstest;
using testing::ElementsAreArray;
using vexlo::harness::UserAction;

namespace {

// Resumed only where it was left: a user who took the session over during
// the call (played and paused again, sought, moved on) keeps it as they left
// it. A session that publishes no timeline is judged by its state and item,
// one without an album title by its title and artist; one that publishes its
// timeline late is judged by where playing on until the pause would have
// taken it, one that publishes no update time by its position alone.

struct WhereaboutsRow {
    const char* name;
    const char* timeline; // the session's --timeline
    UserAction user;
    std::vector<std::string> lines;
    std::vector<std::string> events;
    LRESULT after;
    const char* options = ""; // the session's further options
};

void PrintTo(const WhereaboutsRow& row, std::ostream* out) {
    *out << row.name;
}

class SessionsWhereabouts : public SessionsFixture,
                            public testing::WithParamInterface<WhereaboutsRow> {};

TEST_P(SessionsWhereabouts, ResumeOnlyWhatIsAsItWasLeft) {
    const WhereaboutsRow& row = GetParam();
    StandinPlayer music("playing", "MusicApp.exe", "normal",
                        std::string("--timeline ") + row.timeline + " " + row.options);
    if (std::string(row.timeline) == "late")
        Sleep(StandinPlayer::kListeningMs); // the published position lags the played one by then
    const LRESULT publishedBefore = music.published(vexlo::standins::kPublishedTick);
    s_manager->pauseMedia(0);
    expectEveryObjectReleased();
    music.act(row.user);
    if (row.user == UserAction::Nothing && std::string(row.timeline) == "late") {
        // The pause's position is published, late, by the resume.
        EXPECT_TRUE(vexlo::harness::waitUntil(
            [&] { return music.published(vexlo::standins::kPublishedTick) != publishedBefore; },
            10000))
            << "the late timeline was never published";
    }
    s_manager->playMedia(0);
    expectEveryObjectReleased();
    Sleep(kQuietMs);
    std::vector<std::string> events;
    for (const std::string& event : music.newEvents()) {
        if (event.compare(0, 6, "ready ") != 0)
            events.push_back(event);
    }
    EXPECT_THAT(adapterLines(), ElementsAreArray(row.lines));
    EXPECT_THAT(events, ElementsAreArray(row.events));
    EXPECT_EQ(music.operate(vexlo::standins::kReadState), row.after);
}

const std::string kPausedLine = "Paused media session MusicApp.exe";
const std::string kResumedLine = "Resumed media session MusicApp.exe";
const std::string kMovedIn = "Media session MusicApp.exe moved in its item during the call: "
                             "not resumed";
const std::string kMovedOn = "Media session MusicApp.exe moved to another item during the call: "
                             "not resumed";

INSTANTIATE_TEST_SUITE_P(
    Users, SessionsWhereabouts,
    testing::Values(WhereaboutsRow{"DoesNothing",
                                   "live",
                                   UserAction::Nothing,
                                   {kPausedLine, kResumedLine},
                                   {kPause, kPlay},
                                   kPlaying},
                    WhereaboutsRow{"PlaysAndPausesAgain",
                                   "live",
                                   UserAction::PlaysAndPausesAgain,
                                   {kPausedLine, kMovedIn},
                                   {kPause, "user play playing", "user pause paused"},
                                   kPaused},
                    WhereaboutsRow{"SeeksWhilePaused",
                                   "live",
                                   UserAction::Seeks,
                                   {kPausedLine, kMovedIn},
                                   {kPause, "user seek paused"},
                                   kPaused},
                    WhereaboutsRow{"MovesToTheNextItem",
                                   "live",
                                   UserAction::MovesOn,
                                   {kPausedLine, kMovedOn},
                                   {kPause, "user next paused"},
                                   kPaused},
                    WhereaboutsRow{"MovesToTheNextItemOfAnAppThatPublishesNoAlbum",
                                   "none",
                                   UserAction::MovesOn,
                                   {kPausedLine, kMovedOn},
                                   {kPause, "user next paused"},
                                   kPaused,
                                   "--no-album"},
                    WhereaboutsRow{"SeeksWhilePausedInATimelineWithoutUpdateTime",
                                   "undated",
                                   UserAction::Seeks,
                                   {kPausedLine, kMovedIn},
                                   {kPause, "user seek paused"},
                                   kPaused},
                    WhereaboutsRow{"PublishesNoTimeline",
                                   "none",
                                   UserAction::PlaysAndPausesAgain,
                                   {kPausedLine, kResumedLine},
                                   {kPause, "user play playing", "user pause paused", kPlay},
                                   kPlaying},
                    WhereaboutsRow{"PublishesItsTimelineLate",
                                   "late",
                                   UserAction::Nothing,
                                   {kPausedLine, kResumedLine},
                                   {kPause, kPlay},
                                   kPlaying}),
    [](const testing::TestParamInfo<WhereaboutsRow>& info) { return info.param.name; });

} // namespace
