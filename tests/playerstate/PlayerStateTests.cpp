// Calls through the real DLL and the shipped remoting program, with the
// stand-in control registered for Windows Media Player's control and the
// stand-in player: the remoting program pauses only playback and resumes only
// its own pause, and falls back to the media keys as its rules say.

#include <windows.h>
#include <wmp.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CMediaPlayerManager.h"
#include "harness/ManagerSuite.h"
#include "harness/DebugOutput.h"
#include "harness/Processes.h"
#include "harness/StandinPlayer.h"
#include "harness/TemporaryFile.h"
#include "harness/TestWindow.h"
#include "harness/Wait.h"
#include "harness/WireLiterals.h"
#include "standins/common/StandinProtocol.h"
#include "harness/LogTexts.h"

using namespace vexlo::harness;
using testing::ElementsAreArray;

namespace {

const DWORD kGenerousMs = 15000; // a request through a slow control under a loaded Wine
const DWORD kQuietMs = 500;      // long enough for anything else to arrive
const char kPrefix[] = "ZovozazeRozoZUR: ";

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

const std::string kPausedIt = "pause: player playing, paused it";
const std::string kResumedIt = "play: player paused, resumed it";
const std::string kNothingOurs = "play: nothing paused by this program, left alone";
const std::string kControlPause = "control pause paused";
const std::string kControlPlay = "control play playing";
const std::string kPauseKey = "appcommand 47 APPCOMMAND_MEDIA_PAUSE paused";
const std::string kPlayKey = "appcommand 46 APPCOMMAND_MEDIA_PLAY playing";
const std::string kKeyPlay = "play: paused by the pause key, sent the play key";

void setSetting(const wchar_t* name, const std::wstring& text) {
    RegSetKeyValueW(HKEY_CURRENT_USER, vexlo::standins::kControlSettings, name, REG_SZ,
                    text.c_str(), DWORD((text.size() + 1) * sizeof(wchar_t)));
}

void setNumber(const wchar_t* name, DWORD value) {
    RegSetKeyValueW(HKEY_CURRENT_USER, vexlo::standins::kControlSettings, name, REG_DWORD, &value,
                    sizeof value);
}

class PlayerState : public vexlo::harness::ManagerSuite {
protected:
    void SetUp() override {
        endProcessesNamed(kRemotingName);
        RegDeleteTreeW(HKEY_CURRENT_USER, vexlo::standins::kControlSettings);
        setSetting(L"Record", m_controlRecord.path());
        s_log->takeRecords();
    }
    void TearDown() override {
        // Every client site the remoting program made is released by the end
        // of its request (a moment after its line is written).
        if (FindWindowW(nullptr, kRemotingTitle)) {
            waitUntil([&] { return liveSites() == 0; }, 3000);
            EXPECT_EQ(liveSites(), 0) << "a client site outlived its request";
        }
        // The library's own record back to "nothing paused", whatever the row
        // left: a resume with some player open clears it.
        m_players.clear();
        {
            const TestWindow any(kPlayerClass, kPlayerTitle);
            s_manager->playMedia(0);
        }
        endProcessesNamed(kRemotingName);
        RegDeleteTreeW(HKEY_CURRENT_USER, vexlo::standins::kControlSettings);
        EXPECT_THAT(processesNamed(kRemotingName), testing::IsEmpty());
    }

    // The remoting program's control sites alive, or -1 when it does not answer.
    static LRESULT liveSites() {
        static const UINT s_query = RegisterWindowMessageW(kLiveSitesQuery);
        DWORD_PTR live = 0;
        if (!SendMessageTimeoutW(FindWindowW(nullptr, kRemotingTitle), s_query, 0, 0,
                                 SMTO_ABORTIFHUNG, 5000, &live))
            return -1;
        return LRESULT(live);
    }

    StandinPlayer& openPlayer(const std::string& state) {
        m_players.push_back(std::make_unique<StandinPlayer>(state));
        return *m_players.back();
    }

    // The remoting program's lines, once there are `count`, then a quiet time.
    std::vector<std::string> remotingLines(size_t count) {
        const auto collect = [&] {
            for (const std::string& line : m_debug.newLines()) {
                if (line.compare(0, sizeof kPrefix - 1, kPrefix) == 0)
                    m_lines.push_back(line.substr(sizeof kPrefix - 1));
            }
            return m_lines.size() >= count;
        };
        waitUntil(collect, kGenerousMs, 20);
        Sleep(kQuietMs);
        collect();
        return m_lines;
    }

    // Every player's events of this test but their "ready" line, in order.
    std::vector<std::string> events() {
        for (const auto& player : m_players) {
            for (const std::string& event : player->newEvents()) {
                if (event.compare(0, 6, "ready ") != 0)
                    m_events.push_back(event);
            }
        }
        return m_events;
    }

    // The stand-in control's instances made and ended.
    std::pair<int, int> controlInstances() {
        std::ifstream in(m_controlRecord.path().c_str());
        int made = 0, ended = 0;
        for (std::string line; std::getline(in, line);) {
            made += line.find(" created") != std::string::npos;
            ended += line.find(" destroyed") != std::string::npos;
        }
        return {made, ended};
    }

    // The service types the client site gave each control made, as the
    // stand-in records them at SetClientSite.
    std::vector<std::string> serviceTypes() {
        std::ifstream in(m_controlRecord.path().c_str());
        std::vector<std::string> types;
        const std::string mark = "SetClientSite service ";
        for (std::string line; std::getline(in, line);) {
            const size_t at = line.find(mark);
            if (at != std::string::npos)
                types.push_back(line.substr(at + mark.size()));
        }
        return types;
    }

    TemporaryFile m_controlRecord{L"ctl"};
    DebugOutput m_debug;
    std::vector<std::unique_ptr<StandinPlayer>> m_players;
    std::vector<std::string> m_lines, m_events;
};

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

const LRESULT kPlaying = vexlo::standins::kPlaying, kPaused = vexlo::standins::kPaused,
              kStopped = vexlo::standins::kStopped;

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
        Row{"PlayingTheRemotingProgramRestarts",
            "remote",
            "playing",
            During::RemotingRestarts,
            {kPausedIt, kNothingOurs},
            {kControlPause},
            kPaused},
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
            {"appcommand 47 APPCOMMAND_MEDIA_PAUSE paused", kPlayKey},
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

// Every state in which sound plays or is about to, as the control may report
// a playing player: paused at the call's start, resumed at its end.
struct PlayingAsCase {
    const char* name;
    WMPPlayState state;
    const char* named; // as the remoting program names it
};

void PrintTo(const PlayingAsCase& c, std::ostream* out) {
    *out << c.name;
}

class PlayerStatePlayingAs : public PlayerState,
                             public testing::WithParamInterface<PlayingAsCase> {};

TEST_P(PlayerStatePlayingAs, IsPausedAndResumed) {
    setSetting(L"Mode", L"remote");
    setNumber(L"PlayingAs", GetParam().state);
    StandinPlayer& player = openPlayer("playing");
    s_manager->pauseMedia(0);
    s_manager->playMedia(0);
    EXPECT_THAT(remotingLines(2),
                testing::ElementsAre(
                    std::string("pause: player ") + GetParam().named + ", paused it", kResumedIt));
    EXPECT_THAT(events(), testing::ElementsAre(kControlPause, kControlPlay));
    EXPECT_EQ(player.operate(vexlo::standins::kReadState), kPlaying);
}

INSTANTIATE_TEST_SUITE_P(
    States, PlayerStatePlayingAs,
    testing::Values(PlayingAsCase{"Buffering", wmppsBuffering, "buffering"},
                    PlayingAsCase{"Waiting", wmppsWaiting, "waiting"},
                    PlayingAsCase{"ScanForward", wmppsScanForward, "scanning forward"},
                    PlayingAsCase{"ScanReverse", wmppsScanReverse, "scanning back"},
                    PlayingAsCase{"Transitioning", wmppsTransitioning, "transitioning"},
                    PlayingAsCase{"Reconnecting", wmppsReconnecting, "reconnecting"}),
    [](const testing::TestParamInfo<PlayingAsCase>& info) { return info.param.name; });

// Resumed only where it was paused: a user who took the player over during
// the call (played and paused again, sought, moved on) keeps it as they left
// it. A player that reports no item or position is judged by its state
// alone; a pause that takes effect a moment after the command is noted once
// it has.
struct WhereaboutsCase {
    const char* name;
    UserAction user;
    DWORD whereabouts; // the control's setting: 0, none reported
    DWORD pauseLagMs;
    std::vector<std::string> lines;
    std::vector<std::string> events;
    LRESULT after;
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
    StandinPlayer& player = openPlayer("playing");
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

// What this program paused is forgotten at its resume: a play after a play
// (another host's) resumes nothing, so the user's pause after the call holds.
TEST_F(PlayerState, APlayAfterAPlayResumesNothing) {
    setSetting(L"Mode", L"remote");
    StandinPlayer& player = openPlayer("playing");
    s_manager->pauseMedia(0);
    s_manager->playMedia(0);
    EXPECT_THAT(remotingLines(2), ElementsAreArray({kPausedIt, kResumedIt}));
    player.operate(vexlo::standins::kUserPause);
    PostMessageW(FindWindowW(nullptr, kRemotingTitle), kPlayMessage, 0, 0);
    EXPECT_THAT(remotingLines(3), ElementsAreArray({kPausedIt, kResumedIt, kNothingOurs}));
    EXPECT_THAT(events(), testing::ElementsAre(kControlPause, kControlPlay, "user pause paused"));
    EXPECT_EQ(player.operate(vexlo::standins::kReadState), kPaused);
}

// Requests queued behind a slow one are served in the order they came: the
// library's pause, then another host's play and pause posted while it runs.
// With SlowPumps the control's slow calls dispatch the worker's messages and
// so swallow the wake messages of those two: they are served all the same.
struct QueuedCase {
    const char* name;
    DWORD slowPumps;
};

void PrintTo(const QueuedCase& c, std::ostream* out) {
    *out << c.name;
}

class PlayerStateQueued : public PlayerState, public testing::WithParamInterface<QueuedCase> {};

TEST_P(PlayerStateQueued, RequestsBehindASlowOneAreServedInOrder) {
    setSetting(L"Mode", L"remote");
    setNumber(L"SlowMs", 300);
    setNumber(L"SlowPumps", GetParam().slowPumps);
    StandinPlayer& player = openPlayer("playing");
    s_manager->pauseMedia(0);
    const HWND remoting = FindWindowW(nullptr, kRemotingTitle);
    ASSERT_TRUE(remoting);
    PostMessageW(remoting, kPlayMessage, 0, 0);
    PostMessageW(remoting, kPauseMessage, 0, 0);
    EXPECT_THAT(remotingLines(3), testing::ElementsAre(kPausedIt, kResumedIt, kPausedIt));
    EXPECT_THAT(events(), testing::ElementsAre(kControlPause, kControlPlay, kControlPause));
    EXPECT_EQ(player.operate(vexlo::standins::kReadState), kPaused);
}

INSTANTIATE_TEST_SUITE_P(Queues, PlayerStateQueued,
                         testing::Values(QueuedCase{"KeepTheirOrder", 0},
                                         QueuedCase{"AreServedWhenTheirWakeIsSwallowed", 1}),
                         [](const testing::TestParamInfo<QueuedCase>& info) {
                             return info.param.name;
                         });

// A control slow in every call: the remoting window still answers at once,
// the requests keep their order, and the library's waits and lines are its own.
TEST_F(PlayerState, ASlowControlKeepsTheWindowAnsweringAndTheRequestsInOrder) {
    setSetting(L"Mode", L"remote");
    setNumber(L"SlowMs", 300);
    openPlayer("playing");
    s_manager->pauseMedia(0);
    // The control takes seconds for the request; the library has returned.
    EXPECT_THAT(events(), testing::IsEmpty());
    DWORD_PTR result = 0;
    const DWORD before = GetTickCount();
    EXPECT_TRUE(SendMessageTimeoutW(FindWindowW(nullptr, kRemotingTitle), WM_NULL, 0, 0,
                                    SMTO_ABORTIFHUNG, 1000, &result));
    EXPECT_LT(GetTickCount() - before, 1000u);
    s_manager->playMedia(0);
    EXPECT_THAT(remotingLines(2), ElementsAreArray({kPausedIt, kResumedIt}));
    EXPECT_THAT(events(), ElementsAreArray({kControlPause, kControlPlay}));
    std::vector<std::string> lines;
    for (const auto& record : s_log->takeRecords())
        lines.push_back(record.message);
    EXPECT_THAT(lines,
                testing::ElementsAre(vexlo::harness::kPauseStart, testing::StartsWith("filepath"),
                                     vexlo::harness::kRemotingStarted, vexlo::harness::kPauseSent,
                                     vexlo::harness::kPlayStart, vexlo::harness::kPlaySent));
}

// The remoting program's decisions in a file of its own, under the local
// application data folder of its environment (here one of the test's own):
// one line per request with its local time, the file renamed to ".1" at
// 1 MiB, and requests served as ever where the file cannot be written.
enum class LogFolder { Fresh, Full, Unwritable };

struct DecisionLogCase {
    const char* name;
    LogFolder folder;
};

void PrintTo(const DecisionLogCase& c, std::ostream* out) {
    *out << c.name;
}

class PlayerStateDecisionLog : public PlayerState,
                               public testing::WithParamInterface<DecisionLogCase> {
protected:
    void SetUp() override {
        PlayerState::SetUp();
        CreateDirectoryW(m_appData.c_str(), nullptr);
        wchar_t saved[MAX_PATH] = {};
        m_hadAppData = GetEnvironmentVariableW(L"LOCALAPPDATA", saved, MAX_PATH) > 0;
        m_savedAppData = saved;
        SetEnvironmentVariableW(L"LOCALAPPDATA", m_appData.c_str()); // the program inherits it
    }
    void TearDown() override {
        PlayerState::TearDown(); // ends the remoting program, which holds the file no longer
        SetEnvironmentVariableW(L"LOCALAPPDATA", m_hadAppData ? m_savedAppData.c_str() : nullptr);
        for (const std::wstring& file : {m_log, m_log + L".1"})
            DeleteFileW(file.c_str());
        DeleteFileW(m_folder.c_str());
        RemoveDirectoryW(m_folder.c_str());
        RemoveDirectoryW(m_appData.c_str());
    }

    static std::vector<std::string> linesOf(const std::wstring& path) {
        std::ifstream in(path.c_str(), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    TemporaryFile m_base{L"app"};
    const std::wstring m_appData = m_base.path() + L".d";
    const std::wstring m_folder = m_appData + L"\\Vexlo";
    const std::wstring m_log = m_folder + L"\\ZovozazeRozoZUR.log";
    bool m_hadAppData = false;
    std::wstring m_savedAppData;
};

TEST_P(PlayerStateDecisionLog, HoldsEveryDecisionWithItsTime) {
    const size_t kFullBytes = 1024 * 1024 - 10; // a line more passes 1 MiB
    setSetting(L"Mode", L"remote");
    switch (GetParam().folder) {
    case LogFolder::Fresh:
        break;
    case LogFolder::Full:
        CreateDirectoryW(m_folder.c_str(), nullptr);
        std::ofstream(m_log.c_str(), std::ios::binary) << std::string(kFullBytes, 'x');
        std::ofstream((m_log + L".1").c_str(), std::ios::binary) << "the one before\r\n";
        break;
    case LogFolder::Unwritable:
        std::ofstream(m_folder.c_str()) << "a file where the folder would be";
        break;
    }
    StandinPlayer& player = openPlayer("playing");
    SYSTEMTIME today = {};
    GetLocalTime(&today);
    s_manager->pauseMedia(0);
    s_manager->playMedia(0);
    // Served as ever, whatever became of the file.
    EXPECT_THAT(remotingLines(2), ElementsAreArray({kPausedIt, kResumedIt}));
    EXPECT_EQ(player.operate(vexlo::standins::kReadState), kPlaying);

    const std::vector<std::string> lines = linesOf(m_log);
    if (GetParam().folder == LogFolder::Unwritable) {
        EXPECT_THAT(lines, testing::IsEmpty());
        return;
    }
    char date[16];
    std::snprintf(date, sizeof date, "%04u-%02u-%02u ", today.wYear, today.wMonth, today.wDay);
    const std::string time =
        std::string(date) +
        "\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d \\[\\d+\\] "; // and the writer's process id
    EXPECT_THAT(lines, testing::ElementsAre(testing::MatchesRegex(time + kPausedIt + "\r"),
                                            testing::MatchesRegex(time + kResumedIt + "\r")));
    if (GetParam().folder == LogFolder::Full) {
        WIN32_FILE_ATTRIBUTE_DATA before = {};
        ASSERT_TRUE(GetFileAttributesExW((m_log + L".1").c_str(), GetFileExInfoStandard, &before));
        EXPECT_EQ(before.nFileSizeLow, kFullBytes) << "the full file did not replace the last";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, PlayerStateDecisionLog,
    testing::Values(DecisionLogCase{"Fresh", LogFolder::Fresh},
                    DecisionLogCase{"FullIsRenamed", LogFolder::Full},
                    DecisionLogCase{"UnwritableIsSkipped", LogFolder::Unwritable}),
    [](const testing::TestParamInfo<DecisionLogCase>& info) { return info.param.name; });

} // namespace
