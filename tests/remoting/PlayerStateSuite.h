#pragma once

// Calls through the real DLL and the shipped remoting program, with the
// stand-in control registered for Windows Media Player's control and the
// stand-in player: the suite's fixture, which registers the control's
// settings for each test, opens stand-in players and reads what the remoting
// program wrote, what the players received and what the control recorded.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CMediaPlayerManager.h"
#include "harness/Bounds.h"
#include "harness/DebugOutput.h"
#include "harness/FileLines.h"
#include "harness/KeptPauseFile.h"
#include "harness/ManagerSuite.h"
#include "harness/Processes.h"
#include "harness/StandinPlayer.h"
#include "harness/TemporaryFile.h"
#include "harness/TestWindow.h"
#include "harness/Waiting.h"
#include "harness/WireLiterals.h"
#include "standins/common/StandinProtocol.h"

namespace vexlo::remotingtest {

using namespace vexlo::harness;

const char kPrefix[] = "ZovozazeRozoZUR: ";

const std::string kPausedIt = "pause: player playing, paused it";
const std::string kResumedIt = "play: player paused, resumed it";
const std::string kNothingOurs = "play: nothing paused by this program, left alone";
const std::string kControlPause = "control pause paused";
const std::string kControlPlay = "control play playing";
const std::string kTakenUp = "play: a pause kept by an earlier program, taken up as this program's";
const std::string kKeyPlay = "play: paused by the pause key, sent the play key";

inline void setSetting(const wchar_t* name, const std::wstring& text) {
    RegSetKeyValueW(HKEY_CURRENT_USER, vexlo::standins::kControlSettings, name, REG_SZ,
                    text.c_str(), DWORD((text.size() + 1) * sizeof(wchar_t)));
}

inline void setNumber(const wchar_t* name, DWORD value) {
    RegSetKeyValueW(HKEY_CURRENT_USER, vexlo::standins::kControlSettings, name, REG_DWORD, &value,
                    sizeof value);
}

class PlayerState : public vexlo::harness::ManagerSuite {
protected:
    void SetUp() override {
        endProcessesNamed(kRemotingName);
        forgetKeptPause();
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
        forgetKeptPause();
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
        collectQuietly(collect, kSlowRequestMs, kQuietMs);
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
        int made = 0, ended = 0;
        for (const std::string& line : linesOf(m_controlRecord.path())) {
            made += line.find(" created") != std::string::npos;
            ended += line.find(" destroyed") != std::string::npos;
        }
        return {made, ended};
    }

    // The service types the client site gave each control made, as the
    // stand-in records them at SetClientSite.
    std::vector<std::string> serviceTypes() {
        std::vector<std::string> types;
        const std::string mark = "SetClientSite service ";
        for (const std::string& line : linesOf(m_controlRecord.path())) {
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

const LRESULT kPlaying = vexlo::standins::kPlaying, kPaused = vexlo::standins::kPaused,
              kStopped = vexlo::standins::kStopped;

} // namespace vexlo::remotingtest
