// The rule by which a session paused by the adapter is judged still where it
// was left at the resume: the same item, and a position within a second of
// the one noted, or of where playing on until the pause would have taken a
// position published before it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "adapters/sessions/SessionWhereabouts.h"

namespace {

using vexlo::sessions::SessionWhereabouts;

// Positions and times here count in units of 100 ns, so ten million of them make one second.
const int64_t kSecond = 10000000;
const int64_t kNotedAt = 133000000000000000LL; // a DateTime in 2022

// Gives both sides of a case the same artist, album and notedAt, so a case differs only in the
// position, publication time and title it passes.
SessionWhereabouts at(int64_t position, int64_t lastUpdated, const wchar_t* title = L"Song 1") {
    SessionWhereabouts where;
    where.hasItem = true;
    where.title = title;
    where.artist = L"Artist";
    where.albumTitle = L"Album";
    where.hasTimeline = true;
    where.position = position;
    where.lastUpdated = lastUpdated;
    where.notedAt = kNotedAt;
    return where;
}

// Works on its own copy. The zeroes matter: a rule that overlooked hasTimeline would compare 0
// with 60 s or 300 s and report a move.
SessionWhereabouts withoutTimeline(SessionWhereabouts where) {
    where.hasTimeline = false;
    where.position = where.lastUpdated = 0;
    return where;
}

struct RuleCase {
    const char* name;
    SessionWhereabouts noted, now;
    std::string moved;
};

// GoogleTest finds this by its name and prints a failing case as its title instead of its raw
// bytes.
void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.name;
}

class WhereaboutsRule : public testing::TestWithParam<RuleCase> {};

TEST_P(WhereaboutsRule, JudgesWhetherTheUserTookTheSessionOver) {
    // movedSince answers with the reason for a move as text; an empty text means the session is
    // still where it was left.
    EXPECT_EQ(vexlo::sessions::movedSince(GetParam().noted, GetParam().now), GetParam().moved);
}

const int64_t kPublishedAtThePause = kNotedAt;
// A position of 60 s published here stands for 63 s at the pause. So 63 s is accepted later, while
// 64 s and one unit lies just over a second beyond it and counts as a move.
const int64_t kPublishedEarlier = kNotedAt - 3 * kSecond; // it may have played 3 s on since

// With the position published at the pause itself, 61 s against 60 s is exactly the permitted
// second, and 62 s and 58 s fall outside on either side. In the last case nothing was noted, so
// neither another title nor a distant position counts as a move.
INSTANTIATE_TEST_SUITE_P(
    Table, WhereaboutsRule,
    testing::Values(
        RuleCase{"Unchanged", at(60 * kSecond, kPublishedAtThePause),
                 at(60 * kSecond, kPublishedAtThePause), ""},
        RuleCase{"RoundedWithinASecond", at(60 * kSecond, kPublishedAtThePause),
                 at(61 * kSecond, kPublishedAtThePause + kSecond), ""},
        RuleCase{"PlayedOnPastASecond", at(60 * kSecond, kPublishedAtThePause),
                 at(62 * kSecond, kPublishedAtThePause + 5 * kSecond), "moved in its item"},
        RuleCase{"SoughtBack", at(60 * kSecond, kPublishedAtThePause),
                 at(58 * kSecond, kPublishedAtThePause + 5 * kSecond), "moved in its item"},
        RuleCase{"PublishedLateCaughtUpWithThePause", at(60 * kSecond, kPublishedEarlier),
                 at(63 * kSecond, kPublishedAtThePause + 5 * kSecond), ""},
        RuleCase{"PublishedLateButPlayedOnFurther", at(60 * kSecond, kPublishedEarlier),
                 at(64 * kSecond + 1, kPublishedAtThePause + 5 * kSecond), "moved in its item"},
        RuleCase{"AnotherItem", at(60 * kSecond, kPublishedAtThePause),
                 at(60 * kSecond, kPublishedAtThePause, L"Song 2"), "moved to another item"},
        RuleCase{"NoTimelineNotedNotCompared",
                 withoutTimeline(at(60 * kSecond, kPublishedAtThePause)),
                 at(300 * kSecond, kPublishedAtThePause), ""},
        RuleCase{"NoTimelineNowNotCompared", at(60 * kSecond, kPublishedAtThePause),
                 withoutTimeline(at(300 * kSecond, kPublishedAtThePause)), ""},
        RuleCase{"NothingNotedTodaysRule", SessionWhereabouts(),
                 at(300 * kSecond, kPublishedAtThePause, L"Song 9"), ""}),
    [](const testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

} // namespace
