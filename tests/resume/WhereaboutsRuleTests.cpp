// The rule by which a session paused by the adapter is judged still where it
// was left at the resume: the same item, and a position within a second of
// the one noted, or of where playing on until the pause would have taken a
// position published before it. The classic player's position, read when the
// remoting program notes it, is within a second either way.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "resume/Whereabouts.h"

namespace {

using vexlo::resume::Whereabouts;

const int64_t kSecond = 10000000;
const int64_t kNotedAt = 133000000000000000LL; // a DateTime in 2022

Whereabouts at(int64_t position, int64_t lastUpdated, const wchar_t* title = L"Song 1") {
    Whereabouts where;
    where.hasItem = true;
    where.item = {title, L"Artist", L"Album"};
    where.hasPosition = true;
    where.position = position;
    where.publishedAt = lastUpdated;
    where.notedAt = kNotedAt;
    return where;
}

// As the remoting program notes the classic player: one name of the item and
// a position read at the noting, never published.
Whereabouts classicAt(int64_t position) {
    Whereabouts where;
    where.hasItem = true;
    where.item = {L"C:\\Music\\Song 1.mp3"};
    where.hasPosition = true;
    where.position = position;
    return where;
}

// The same with one name of its item changed (kArtist, kAlbum).
Whereabouts with(Whereabouts where, size_t name, const wchar_t* text) {
    where.item[name] = text;
    return where;
}

Whereabouts withoutTimeline(Whereabouts where) {
    where.hasPosition = false;
    where.position = where.publishedAt = 0;
    return where;
}

struct RuleCase {
    const char* name;
    Whereabouts noted, now;
    std::string moved;
};

void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.name;
}

class WhereaboutsRule : public testing::TestWithParam<RuleCase> {};

TEST_P(WhereaboutsRule, JudgesWhetherTheUserTookTheSessionOver) {
    EXPECT_EQ(vexlo::resume::movedSince(GetParam().noted, GetParam().now), GetParam().moved);
}

const int64_t kPublishedAtThePause = kNotedAt;
const int64_t kPublishedEarlier = kNotedAt - 3 * kSecond; // it may have played 3 s on since
const int64_t kNoUpdateTime = 0;
const size_t kArtist = 1;
const size_t kAlbum = 2;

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
        RuleCase{"AnotherArtistsItemOfTheSameTitle", at(60 * kSecond, kPublishedAtThePause),
                 with(at(60 * kSecond, kPublishedAtThePause), kArtist, L"Another Artist"),
                 "moved to another item"},
        RuleCase{"AnotherAlbumsItemOfTheSameTitle", at(60 * kSecond, kPublishedAtThePause),
                 with(at(60 * kSecond, kPublishedAtThePause), kAlbum, L"Another Album"),
                 "moved to another item"},
        RuleCase{"AnotherItemOfAnAppThatPublishesNoAlbum",
                 with(at(60 * kSecond, kPublishedAtThePause), kAlbum, L""),
                 with(at(60 * kSecond, kPublishedAtThePause, L"Song 2"), kAlbum, L""),
                 "moved to another item"},
        RuleCase{"SoughtForwardWithoutAnUpdateTime", at(60 * kSecond, kNoUpdateTime),
                 at(90 * kSecond, kNoUpdateTime), "moved in its item"},
        RuleCase{"NoTimelineNotedNotCompared",
                 withoutTimeline(at(60 * kSecond, kPublishedAtThePause)),
                 at(300 * kSecond, kPublishedAtThePause), ""},
        RuleCase{"NoTimelineNowNotCompared", at(60 * kSecond, kPublishedAtThePause),
                 withoutTimeline(at(300 * kSecond, kPublishedAtThePause)), ""},
        RuleCase{"NothingNotedTodaysRule", Whereabouts(),
                 at(300 * kSecond, kPublishedAtThePause, L"Song 9"), ""},
        RuleCase{"ClassicWithinASecondBack", classicAt(60 * kSecond), classicAt(59 * kSecond), ""},
        RuleCase{"ClassicWithinASecondOn", classicAt(60 * kSecond), classicAt(61 * kSecond), ""},
        RuleCase{"ClassicPlayedOnPastASecond", classicAt(60 * kSecond), classicAt(61 * kSecond + 1),
                 "moved in its item"},
        RuleCase{"ClassicSoughtBackPastASecond", classicAt(60 * kSecond),
                 classicAt(59 * kSecond - 1), "moved in its item"}),
    [](const testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

} // namespace
