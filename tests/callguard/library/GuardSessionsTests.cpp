// A host that ends in the middle of a call with media sessions paused,
// through the real library and its real call guard, with the stand-in
// sessions provider registered: the guard resumes, under the sessions
// adapter's own rule, only the sessions its host paused and that are still
// as they were left, writes what it did and ends.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "callguard/GuardLogFile.h"
#include "callguard/library/GuardedHosts.h"
#include "callguard/record/CallRecord.h"
#include "harness/GuardTexts.h"
#include "harness/Processes.h"
#include "harness/ProgramFolder.h"
#include "harness/StandinPlayer.h"
#include "harness/Waiting.h"
#include "standins/common/StandinProtocol.h"

using namespace vexlo::harness;
using namespace vexlo::callguardtest;
using testing::ElementsAreArray;

namespace {

const std::string kSessionPause = "session pause paused";
const std::string kSessionPlay = "session play playing";
const std::string kMusic = "Media session MusicApp.exe";
const std::string kMusicResumed = kGuardSessionResumed + std::string("MusicApp.exe");
const std::string kForged = "[1] call guard 1 for host 1: the host ended";
// An app id exactly as long as the call record's room for a text.
const std::string kRoomFillingId = [] {
    std::string id = "Vexlo.RoomFilling_";
    id.resize(vexlo::callguard::record::kTextRoom - 4, 'n');
    return id + "!App";
}();

enum class During { Nothing, UserPlays, UserSeeks };
// Killed by the test; the guard ends first (the library was unloaded); or
// the host ends itself while its pause is under way (the session answers
// "asker-dies").
enum class Ending { Killed, GuardFirst, InItsPause };

struct Row {
    const char* name;
    std::vector<std::string> steps;
    During during;
    Ending ending;
    std::vector<std::string> events; // the session's, in order
    LRESULT after;
    std::vector<std::string> lines;
    const char* sessionMode = "normal";
    std::string session = "MusicApp.exe"; // "%XX": the character of code XX
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

class GuardedSessions : public testing::TestWithParam<Row> {
protected:
    void TearDown() override {
        m_host.reset();
        m_music.reset();
        expectNothingLeftRunning();
    }

    std::vector<std::string> events() { return eventsOf(*m_music, m_events); }
    LRESULT state() { return m_music->operate(vexlo::standins::kReadState); }

    GuardLogFile m_log; // before the player and the host, which inherit its folder
    std::unique_ptr<StandinPlayer> m_music =
        std::make_unique<StandinPlayer>("playing", GetParam().session, GetParam().sessionMode);
    std::unique_ptr<Host> m_host;
    std::vector<std::string> m_events;
};

TEST_P(GuardedSessions, ResumesOnlyWhatItsHostPausedAndIsAsLeft) {
    const Row& row = GetParam();
    m_host = std::make_unique<Host>(programFolder(), row.steps);
    ASSERT_TRUE(m_host->signalled()) << "the host ended before its signal";
    const Guard guard = guardOf(m_log, m_host->id);
    ASSERT_NE(guard.id, 0u) << "no guard started for the host";
    switch (row.during) {
    case During::Nothing:
        break;
    case During::UserPlays:
        m_music->operate(vexlo::standins::kUserPlay);
        break;
    case During::UserSeeks:
        m_music->operate(vexlo::standins::kUserSeek);
        break;
    }
    if (row.ending == Ending::GuardFirst) {
        EXPECT_TRUE(ended(guard));
    }
    if (row.ending == Ending::InItsPause) {
        DWORD exitCode = 0;
        EXPECT_TRUE(m_host->process.exited(kHostRequestMs));
        EXPECT_TRUE(GetExitCodeProcess(m_host->process.get(), &exitCode));
        EXPECT_EQ(exitCode, 3u) << "the host did not end inside its pause";
    }
    m_host->process.end();
    EXPECT_TRUE(ended(guard)) << "the guard did not end";
    EXPECT_THAT(events(), ElementsAreArray(row.events));
    EXPECT_EQ(state(), row.after);
    EXPECT_THAT(m_log.linesOf(guard.id, m_host->id), ElementsAreArray(row.lines));
}

const LRESULT kPlaying = vexlo::standins::kPlaying, kPaused = vexlo::standins::kPaused;

INSTANTIATE_TEST_SUITE_P(
    Rows, GuardedSessions,
    testing::Values(Row{"TerminatedAfterPause",
                        {"pause", "ready"},
                        During::Nothing,
                        Ending::Killed,
                        {kSessionPause, kSessionPlay},
                        kPlaying,
                        {kGuardStarted, kGuardHostEnded, kMusicResumed}},
                    // The session is in the record before its pause is commanded.
                    Row{"EndsBeforeItsPauseAnswers",
                        {"signal", "pause"},
                        During::Nothing,
                        Ending::InItsPause,
                        {kSessionPause, kSessionPlay},
                        kPlaying,
                        {kGuardStarted, kGuardHostEnded, kMusicResumed},
                        "asker-dies"},
                    Row{"IdFillingTheRecordsRoom",
                        {"pause", "ready"},
                        During::Nothing,
                        Ending::Killed,
                        {kSessionPause, kSessionPlay},
                        kPlaying,
                        {kGuardStarted, kGuardHostEnded, kGuardSessionResumed + kRoomFillingId},
                        "normal",
                        kRoomFillingId},
                    Row{"UnloadsTheLibraryMidCall",
                        {"pause", "unload", "ready"},
                        During::Nothing,
                        Ending::GuardFirst,
                        {kSessionPause, kSessionPlay},
                        kPlaying,
                        {kGuardStarted, kGuardUnloaded, kMusicResumed}},
                    Row{"EndsAfterPlay",
                        {"pause", "play", "ready"},
                        During::Nothing,
                        Ending::Killed,
                        {kSessionPause, kSessionPlay},
                        kPlaying,
                        {kGuardStarted, kGuardHostEnded, kGuardNothingOutstanding}},
                    Row{"UserPlayedIt",
                        {"pause", "ready"},
                        During::UserPlays,
                        Ending::Killed,
                        {kSessionPause, "user play playing"},
                        kPlaying,
                        {kGuardStarted, kGuardHostEnded, kMusic + kGuardSessionNotPaused}},
                    Row{"UserMovedInIt",
                        {"pause", "ready"},
                        During::UserSeeks,
                        Ending::Killed,
                        {kSessionPause, "user seek paused"},
                        kPaused,
                        {kGuardStarted, kGuardHostEnded, kMusic + kGuardSessionMovedInItem}},
                    // A session's name can neither end the guard's line nor
                    // begin one of its own.
                    Row{"ANameThatWouldForgeALineIsEscaped",
                        {"pause", "ready"},
                        During::Nothing,
                        Ending::Killed,
                        {kSessionPause, kSessionPlay},
                        kPlaying,
                        {kGuardStarted, kGuardHostEnded,
                         kGuardSessionResumed + std::string("Music\\r\\n\\x00\\t") + kForged},
                        "normal",
                        "Music%0D%0A%00%09[1] call guard 1 for host 1: the host ended"}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace
