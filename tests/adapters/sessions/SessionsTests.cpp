// Calls through the real DLL with the stand-in sessions provider behind the
// real activation path and stand-in players as its sessions: only playing
// sessions are paused, only remembered ones that are paused at the resume are
// resumed, and every object is released by the end of each request.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CMediaPlayerManager.h"
#include "harness/ManagerSuite.h"
#include "adapters/sessions/ProviderRecord.h"
#include "harness/StandinPlayer.h"
#include "harness/Wait.h"
#include "harness/LogLines.h"

using testing::ElementsAreArray;
using testing::IsEmpty;
using vexlo::harness::StandinPlayer;
using vexlo::harness::UserAction;

namespace {

const DWORD kQuietMs = 500;

struct SessionStart {
    // The three fields are all const char*, so a swap compiles; StandinPlayer takes state first,
    // then id, then mode.
    const char* id;
    const char* state;
    // Picks how the player answers requests: normally, slowly, with false, with a failure or not
    // at all.
    const char* mode;
};

// What happens between the pause and the resume. The actions are applied to the first session, so
// a row using one needs at least one session.
enum class During { Nothing, UserPlays, UserStops, FirstCloses };

// One scenario and its expected outcome. sessions, events and after run in parallel: the test
// reads the same index from all three, so two sessions need two entries in each, with {} for a
// session that reports nothing.
struct Row {
    const char* name;
    std::vector<SessionStart> sessions;
    During during;
    std::vector<std::string> lines;               // the sessions adapter's, in order
    std::vector<std::vector<std::string>> events; // each session's, without "ready"
    std::vector<LRESULT> after;                   // each session's state; 0: closed
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

const LRESULT kPlaying = vexlo::standins::kPlaying, kPaused = vexlo::standins::kPaused,
              kStopped = vexlo::standins::kStopped;
// These are events caused by the adapter; the same changes made by a user begin with user, as in
// user play playing.
const std::string kPause = "session pause paused", kPlay = "session play playing";

class SessionsFixture : public vexlo::harness::ManagerSuite {
protected:
    // Takes and drops the records of earlier tests, so that adapterLines sees this test's requests
    // alone.
    void SetUp() override { s_log->takeRecords(); }
    void TearDown() override {
        // The adapter forgets at every resume: a last one clears what a row left.
        s_manager->playMedia(0);
        // Comes after the resume, so the players still exist while the adapter works on what it
        // remembered.
        m_sessions.clear();
    }

    // The log is shared with the manager and the classic player's adapter; the filter keeps other
    // lines out of the rows' exact lists.
    std::vector<std::string> adapterLines() {
        return vexlo::harness::linesOf(*s_log, vexlo::harness::kSessionsAdapterFunctions);
    }

    // objects waits until the made and released counts agree or its bound passes. The record
    // covers the whole test, so the call after the resume accounts for the pause's objects as
    // well.
    void expectEveryObjectReleased() {
        const auto objects = m_provider.objects();
        // Without this, a provider that was never reached would pass the next check with 0 equal
        // to 0.
        EXPECT_GT(objects.first, 0) << "the provider was never reached";
        EXPECT_EQ(objects.first, objects.second) << "a provider object outlived its request";
        EXPECT_EQ(m_provider.count("put_Completed"), 0) << "the adapter handed over a handler";
    }

    // Built before the test body, so the registry names the record file before the first request;
    // declared before m_sessions, so destroyed after it.
    ProviderRecord m_provider;
    // Pointers, so a row can close one session and leave a null in its place while the others keep
    // their index.
    std::vector<std::unique_ptr<StandinPlayer>> m_sessions;
};

class SessionsThroughTheDll : public SessionsFixture, public testing::WithParamInterface<Row> {};

// Starts the row's sessions, pauses, applies the row's event, resumes and compares. In
// TheUserResumesDuringTheCall the session reports the pause and the user's play, then nothing
// more, and ends playing.
TEST_P(SessionsThroughTheDll, KeepThePromise) {
    const Row& row = GetParam();
    for (const SessionStart& start : row.sessions)
        m_sessions.push_back(std::make_unique<StandinPlayer>(start.state, start.id, start.mode));
    std::vector<std::vector<std::string>> events(m_sessions.size());
    // Adds what the sessions reported since the last call to their lists. A test may run it twice,
    // so it appends and does not replace.
    const auto collect = [&] {
        for (size_t i = 0; i < m_sessions.size(); ++i) {
            if (!m_sessions[i])
                continue;
            for (const std::string& event : m_sessions[i]->newEvents()) {
                if (event.compare(0, 6, "ready ") != 0)
                    events[i].push_back(event);
            }
        }
    };

    // Baseline for the check after the resume: an extra reference then would mean a request still
    // holds the log.
    const long logReferences = s_log.use_count();
    s_manager->pauseMedia(0);
    expectEveryObjectReleased();
    switch (row.during) {
    case During::Nothing:
        break;
    case During::UserPlays:
        m_sessions[0]->operate(vexlo::standins::kUserPlay);
        break;
    case During::UserStops:
        m_sessions[0]->operate(vexlo::standins::kUserStop);
        break;
    case During::FirstCloses:
        // The player's events can't be read once it is gone, so they are gathered first. The reset
        // then leaves a null at index 0, which collect and the final state check look for.
        collect();
        m_sessions[0].reset();
        break;
    }
    s_manager->playMedia(0);
    expectEveryObjectReleased();
    // Gives a late, unwanted event time to show up; the exact comparison below would miss it if
    // the events were read at once.
    Sleep(kQuietMs);
    collect();

    EXPECT_EQ(s_log.use_count(), logReferences) << "a request kept the log manager";
    // Held all along by the manager and the classic player's adapter alone:
    // the sessions adapter writes to it only while the host keeps it.
    EXPECT_EQ(s_log.use_count(), s_logReferencesBefore + 2)
        << "the sessions adapter holds the log manager";
    EXPECT_THAT(adapterLines(), ElementsAreArray(row.lines));
    for (size_t i = 0; i < m_sessions.size(); ++i) {
        SCOPED_TRACE("session " + std::to_string(i));
        EXPECT_THAT(events[i], ElementsAreArray(row.events[i]));
        EXPECT_EQ(m_sessions[i] ? m_sessions[i]->operate(vexlo::standins::kReadState) : 0,
                  row.after[i]);
    }
}

// In TwoOfOneIdOneClosedNoneResumed one session is left where two of the same id were paused; the
// row expects no play event, and the survivor stays paused. Where a pause is answered false, fails
// or times out, no event is expected and the session is still playing. Row names become part of
// the test names, so they must be unique within the table.
INSTANTIATE_TEST_SUITE_P(
    Rows, SessionsThroughTheDll,
    testing::Values(
        Row{"OnePlaying",
            {{"MusicApp.exe", "playing", "normal"}},
            During::Nothing,
            {"Paused media session MusicApp.exe", "Resumed media session MusicApp.exe"},
            {{kPause, kPlay}},
            {kPlaying}},
        Row{"PausedAndStoppedAreLeftAlone",
            {{"MusicApp.exe", "paused", "normal"}, {"Radio.exe", "stopped", "normal"}},
            During::Nothing,
            {},
            {{}, {}},
            {kPaused, kStopped}},
        Row{"OnlyThePlayingOneOfTwo",
            {{"MusicApp.exe", "paused", "normal"}, {"Radio.exe", "playing", "normal"}},
            During::Nothing,
            {"Paused media session Radio.exe", "Resumed media session Radio.exe"},
            {{}, {kPause, kPlay}},
            {kPaused, kPlaying}},
        Row{"TheUserResumesDuringTheCall",
            {{"MusicApp.exe", "playing", "normal"}},
            During::UserPlays,
            {"Paused media session MusicApp.exe"},
            {{kPause, "user play playing"}},
            {kPlaying}},
        Row{"TheUserStopsDuringTheCall",
            {{"MusicApp.exe", "playing", "normal"}},
            During::UserStops,
            {"Paused media session MusicApp.exe"},
            {{kPause, "user stop stopped"}},
            {kStopped}},
        Row{"TheSessionClosesDuringTheCall",
            {{"MusicApp.exe", "playing", "normal"}},
            During::FirstCloses,
            {"Paused media session MusicApp.exe",
             "Media sessions of MusicApp.exe changed during the call: none resumed"},
            {{kPause}},
            {0}},
        Row{"TwoOfOneIdBothResumed",
            {{"Browser.exe", "playing", "normal"}, {"Browser.exe", "playing", "normal"}},
            During::Nothing,
            {"Paused media session Browser.exe", "Paused media session Browser.exe",
             "Resumed media session Browser.exe", "Resumed media session Browser.exe"},
            {{kPause, kPlay}, {kPause, kPlay}},
            {kPlaying, kPlaying}},
        Row{"TwoOfOneIdOneClosedNoneResumed",
            {{"Browser.exe", "playing", "normal"}, {"Browser.exe", "playing", "normal"}},
            During::FirstCloses,
            {"Paused media session Browser.exe", "Paused media session Browser.exe",
             "Media sessions of Browser.exe changed during the call: none resumed"},
            {{kPause}, {kPause}},
            {0, kPaused}},
        Row{"TheHostsOwnSessionIsSkipped",
            {{"SESSIONS_TESTS.EXE", "playing", "normal"}},
            During::Nothing,
            {},
            {{}},
            {kPlaying}},
        Row{"APauseAnsweredFalseIsNotResumed",
            {{"MusicApp.exe", "playing", "false"}},
            During::Nothing,
            {"Media session MusicApp.exe did not pause: answered false"},
            {{}},
            {kPlaying}},
        Row{"AFailingPauseIsNotResumed",
            {{"MusicApp.exe", "playing", "fail"}},
            During::Nothing,
            {"Media session MusicApp.exe did not pause: failed 0x80004005"},
            {{}},
            {kPlaying}},
        Row{"APauseThatNeverCompletesIsCancelled",
            {{"MusicApp.exe", "playing", "never"}},
            During::Nothing,
            {"Media session MusicApp.exe did not pause: timed out"},
            {{}},
            {kPlaying}},
        Row{"ASlowSessionIsWaitedFor",
            {{"MusicApp.exe", "playing", "slow"}},
            During::Nothing,
            {"Paused media session MusicApp.exe", "Resumed media session MusicApp.exe"},
            {{kPause, kPlay}},
            {kPlaying}}),
    [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

// Resumed only where it was left: a user who took the session over during
// the call (played and paused again, sought, moved on) keeps it as they left
// it. A session that publishes no timeline is judged by its state and item;
// one that publishes its timeline late is judged by where playing on until
// the pause would have taken it.

struct WhereaboutsRow {
    const char* name;
    const char* timeline; // the session's --timeline
    UserAction user;
    std::vector<std::string> lines;
    std::vector<std::string> events;
    LRESULT after;
};

void PrintTo(const WhereaboutsRow& row, std::ostream* out) {
    *out << row.name;
}

class SessionsWhereabouts : public SessionsFixture,
                            public testing::WithParamInterface<WhereaboutsRow> {};

// Plays one session with the row's timeline, pauses it, applies the user's action and resumes.
// Whether the adapter's play event appears shows if it judged the session to be as it left it.
TEST_P(SessionsWhereabouts, ResumeOnlyWhatIsAsItWasLeft) {
    const WhereaboutsRow& row = GetParam();
    StandinPlayer music("playing", "MusicApp.exe", "normal",
                        std::string("--timeline ") + row.timeline);
    if (std::string(row.timeline) == "late")
        Sleep(StandinPlayer::kListeningMs); // the published position lags the played one by then
    // Read before the pause, so that a later change of this tick shows that a newer timeline has
    // been published.
    const LRESULT publishedBefore = music.published(vexlo::standins::kPublishedTick);
    s_manager->pauseMedia(0);
    expectEveryObjectReleased();
    music.act(row.user);
    // Only the late row without a user action waits here, so that the resume meets a newly
    // published position.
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
// Expected after a seek and after playing and pausing again, since both change the position though
// the item stays the same.
const std::string kMovedIn = "Media session MusicApp.exe moved in its item during the call: "
                             "not resumed";

// The same action ends differently by timeline: a session played and paused again is not resumed
// with live, where the position gives it away, but is resumed with none, where state and item
// still match. That row therefore lists four events, ending in the adapter's play.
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
                    WhereaboutsRow{
                        "MovesToTheNextItem",
                        "live",
                        UserAction::MovesOn,
                        {kPausedLine,
                         "Media session MusicApp.exe moved to another item during the call: not "
                         "resumed"},
                        {kPause, "user next paused"},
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

// A session changing items when the pause starts is looked at again for a
// while: paused once it plays, else left alone, without holding the request
// beyond that bound.
struct ChangingRow {
    const char* name;
    const char* changingFor;
    std::vector<std::string> lines;
    // Left empty when the session must stay untouched; the test then checks how long the request
    // took.
    std::vector<std::string> events;
};

void PrintTo(const ChangingRow& row, std::ostream* out) {
    *out << row.name;
}

class SessionsChanging : public SessionsFixture, public testing::WithParamInterface<ChangingRow> {};

// Starts a session that is between items, pauses, and checks whether it was asked to pause after
// it began to play. The body sends no resume; the fixture's TearDown does.
TEST_P(SessionsChanging, IsPausedOnlyOnceItPlays) {
    const ChangingRow& row = GetParam();
    const DWORD kChangingMs = 300, kTickMs = 16;
    StandinPlayer next("playing", "Next.exe", "normal",
                       std::string("--changing-for ") + row.changingFor);
    const DWORD start = GetTickCount();
    s_manager->pauseMedia(0);
    const DWORD took = GetTickCount() - start;
    expectEveryObjectReleased();
    EXPECT_THAT(adapterLines(), ElementsAreArray(row.lines));
    std::vector<std::string> events;
    for (const std::string& event : next.newEvents()) {
        if (event.compare(0, 6, "ready ") != 0)
            events.push_back(event);
    }
    EXPECT_THAT(events, ElementsAreArray(row.events));
    // The row whose session starts playing may return early, so only the other is held to the time
    // bounds.
    if (row.events.empty()) {
        // With a reading of 284 the sum is exactly 300 and passes; 283 fails.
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
