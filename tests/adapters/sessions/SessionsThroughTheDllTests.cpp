// Only playing sessions are paused, only remembered ones that are paused at
// the resume are resumed, and every object is released by the end of each
// request.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "adapters/sessions/SessionsSuite.h"

using namespace vexlo::sessionstest;
using testing::ElementsAreArray;

namespace {

// Filled in the order id, state, mode, while StandinPlayer takes the state first; the test swaps
// them when it starts the player.
struct SessionStart {
    const char* id;
    const char* state;
    const char* mode;
    const char* options = ""; // the player's further options
};

// What happens between the pause and the resume. Each value but Nothing acts on the session at
// index 0, so a row needs at least one session.
enum class During { Nothing, UserPlays, UserStops, FirstCloses };

struct Row {
    // Also becomes part of the test's name, so it has to be unique among the rows and made of
    // letters, digits or underscores.
    const char* name;
    // Sessions, events and after run in parallel: entry i of each describes the same player. The
    // test indexes the other two by the number of sessions without checking, so all three need the
    // same length.
    std::vector<SessionStart> sessions;
    During during;
    // Covers the pause and the resume together, since the log is read once after both. The match
    // is exact: an extra line fails the row as surely as a missing one.
    std::vector<std::string> lines;               // the sessions adapter's, in order
    std::vector<std::vector<std::string>> events; // each session's, without "ready"
    std::vector<LRESULT> after;                   // each session's state; 0: closed
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// At file scope because its row keeps only the pointer from c_str(), which must stay valid for as
// long as the rows are used.
const std::string s_longName(10000, 'm');

class SessionsThroughTheDll : public SessionsFixture, public testing::WithParamInterface<Row> {};

// Starts the row's players, pauses, applies the row's change, resumes, and only then compares log
// lines, events and final states. The states are read last, through the players that are still
// open.
TEST_P(SessionsThroughTheDll, KeepThePromise) {
    const Row& row = GetParam();
    for (const SessionStart& start : row.sessions)
        m_sessions.push_back(
            std::make_unique<StandinPlayer>(start.state, start.id, start.mode, start.options));
    // Kept apart from the players, so that what a session did before it closed can still be
    // compared after its player is gone.
    std::vector<std::vector<std::string>> events(m_sessions.size());
    // Appends to what was gathered before, so it can run once ahead of a close and again at the
    // end. A closed session's slot is null and is skipped.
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

    // Counted before the first request, so that a reference kept by either the pause or the resume
    // shows as a difference at the end.
    const long logReferences = s_log.use_count();
    s_manager->pauseMedia(0);
    // Checked here as well as after the resume: an object held for the length of the call and let
    // go at the resume would pass a single check at the end.
    expectEveryObjectReleased();
    switch (row.during) {
    case During::Nothing:
        break;
    // The session is already playing when the resume comes, so the row expects no "Resumed" line
    // and no second play event from the adapter.
    case During::UserPlays:
        m_sessions[0]->operate(vexlo::standins::kUserPlay);
        break;
    case During::UserStops:
        m_sessions[0]->operate(vexlo::standins::kUserStop);
        break;
    case During::FirstCloses:
        // Has to come before the reset: the pause event is read through the player, and collect
        // passes over an empty slot.
        collect();
        // Empties the slot instead of erasing it, so the sessions behind it keep their indices.
        // With two Browser.exe sessions the second stays at index 1 and is checked against
        // after[1], which is paused.
        m_sessions[0].reset();
        break;
    }
    s_manager->playMedia(0);
    expectEveryObjectReleased();
    // Gives a stray event time to arrive before the last collection; without the pause, one sent
    // late could be missed and the exact comparison would still pass.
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
        // A closed session has no player to ask, so 0 takes the place of its state and matches the
        // 0 in its row.
        EXPECT_EQ(m_sessions[i] ? m_sessions[i]->operate(vexlo::standins::kReadState) : 0,
                  row.after[i]);
    }
}

// Rows whose pause fails, answers false or times out expect no event, a session still playing and
// no resume line, since only a session the adapter did pause is remembered. When sessions share an
// id, their number matters: two Browser.exe sessions paused and both present are both resumed, but
// if one closes, a single "changed during the call" line is logged and the other stays paused. In
// the names, %0D%0A reaches the session as a line end and must appear in the log as the visible
// characters \r\n.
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
        // Each failure is logged with the error its operation ended with.
        Row{"APauseFailingWithItsOwnErrorIsLoggedWithIt",
            {{"MusicApp.exe", "playing", "fail", "--fail-with 0x80070005"}},
            During::Nothing,
            {"Media session MusicApp.exe did not pause: failed 0x80070005"},
            {{}},
            {kPlaying}},
        Row{"AResumeFailingWithItsOwnErrorIsLoggedWithIt",
            {{"MusicApp.exe", "playing", "fail-play", "--fail-with 0xC00D36B2"}},
            During::Nothing,
            {"Paused media session MusicApp.exe",
             "Media session MusicApp.exe did not resume: failed 0xC00D36B2"},
            {{kPause}},
            {kPaused}},
        Row{"APauseThatNeverCompletesIsCancelled",
            {{"MusicApp.exe", "playing", "never"}},
            During::Nothing,
            {"Media session MusicApp.exe did not pause: timed out"},
            {{}},
            {kPlaying}},
        // A session's name cannot end the adapter's line or begin one that
        // the host's log would take for the library's own.
        Row{"ANameWithALineEndIsEscaped",
            {{"Music%0D%0AResumed media session Forged.exe", "playing", "normal"}},
            During::Nothing,
            {"Paused media session Music\\r\\nResumed media session Forged.exe",
             "Resumed media session Music\\r\\nResumed media session Forged.exe"},
            {{kPause, kPlay}},
            {kPlaying}},
        Row{"ANameWithANulAndATabIsEscaped",
            {{"Music%00App%09.exe%7F", "playing", "normal"}},
            During::Nothing,
            {"Paused media session Music\\x00App\\t.exe\\x7F",
             "Resumed media session Music\\x00App\\t.exe\\x7F"},
            {{kPause, kPlay}},
            {kPlaying}},
        Row{"ANameOfTenThousandCharactersIsWrittenWhole",
            {{s_longName.c_str(), "playing", "normal"}},
            During::Nothing,
            {"Paused media session " + s_longName, "Resumed media session " + s_longName},
            {{kPause, kPlay}},
            {kPlaying}},
        Row{"ASlowSessionIsWaitedFor",
            {{"MusicApp.exe", "playing", "slow"}},
            During::Nothing,
            {"Paused media session MusicApp.exe", "Resumed media session MusicApp.exe"},
            {{kPause, kPlay}},
            {kPlaying}}),
    [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

} // namespace
