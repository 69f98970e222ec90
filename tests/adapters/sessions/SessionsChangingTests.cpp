// Sessions changing items when the pause starts.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "adapters/sessions/SessionsSuite.h"

using namespace vexlo::sessionstest;
using testing::ElementsAreArray;

namespace {

// A session changing items when the pause starts is looked at again for a
// while: paused once it plays, else left alone, without holding the request
// beyond that bound.
struct ChangingRow {
    const char* name;
    // Handed on as the value of the player's --changing-for option: "100" lies inside the 300 ms
    // the test counts on, and "never" outlasts any wait.
    const char* changingFor;
    std::vector<std::string> lines;
    // An empty list also switches on the timing checks at the end of the test, so it stands for a
    // session that is never paused.
    std::vector<std::string> events;
};

void PrintTo(const ChangingRow& row, std::ostream* out) {
    *out << row.name;
}

class SessionsChanging : public SessionsFixture, public testing::WithParamInterface<ChangingRow> {};

TEST_P(SessionsChanging, IsPausedOnlyOnceItPlays) {
    const ChangingRow& row = GetParam();
    const DWORD kChangingMs = 300;
    StandinPlayer next("playing", "Next.exe", "normal",
                       std::string("--changing-for ") + row.changingFor);
    // Started only once the player is up, so its launch does not count towards the request's time.
    // The unsigned difference below stays right even if the tick count wraps.
    const DWORD start = GetTickCount();
    s_manager->pauseMedia(0);
    const DWORD took = GetTickCount() - start;
    expectEveryObjectReleased();
    EXPECT_THAT(adapterLines(), ElementsAreArray(row.lines));
    std::vector<std::string> events;
    for (const std::string& event : next.newEvents()) {
        // "ready " is six characters long; such events are dropped because the rows list only what
        // follows the start.
        if (event.compare(0, 6, "ready ") != 0)
            events.push_back(event);
    }
    EXPECT_THAT(events, ElementsAreArray(row.events));
    if (row.events.empty()) {
        // A tick is added because the tick count moves in steps, and a full 300 ms wait can
        // measure slightly less.
        EXPECT_GE(took + kTickMs, kChangingMs) << "not looked at for its time";
        EXPECT_LT(took, 5000u) << "waited for a changing session far beyond its bound";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SessionsChanging,
    testing::Values(ChangingRow{"StartsPlayingSoon",
                                "100",
                                {"Paused media session Next.exe"},
                                {"changed playing", "session pause paused"}},
                    ChangingRow{"NeverStartsPlaying",
                                "never",
                                {"Media session Next.exe was changing items and did not start "
                                 "playing: left alone"},
                                {}}),
    [](const testing::TestParamInfo<ChangingRow>& info) { return info.param.name; });

} // namespace
