#pragma once

// Hosts of the real library that end mid-call, with the real call guard
// beside it, the shipped remoting program and the stand-in player with the
// stand-in control: the guarded-host suites' fixture, which registers the
// control's settings for each test and leaves nothing running.

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "callguard/GuardLogFile.h"
#include "callguard/library/GuardedHosts.h"
#include "harness/Processes.h"
#include "harness/ProgramFolder.h"
#include "harness/StandinPlayer.h"
#include "harness/TemporaryFile.h"
#include "harness/Waiting.h"
#include "harness/WireLiterals.h"
#include "standins/common/StandinProtocol.h"

namespace vexlo::callguardtest {

using namespace vexlo::harness;

const std::string kControlPause = "control pause paused";
const std::string kControlPlay = "control play playing";

inline void setSetting(const wchar_t* name, const std::wstring& text) {
    RegSetKeyValueW(HKEY_CURRENT_USER, vexlo::standins::kControlSettings, name, REG_SZ,
                    text.c_str(), DWORD((text.size() + 1) * sizeof(wchar_t)));
}

class GuardedHost : public testing::Test {
protected:
    void SetUp() override {
        endProcessesNamed(kRemotingName);
        RegDeleteTreeW(HKEY_CURRENT_USER, vexlo::standins::kControlSettings);
        setSetting(L"Record", m_controlRecord.path());
        setSetting(L"Mode", L"remote");
        m_player = std::make_unique<StandinPlayer>("playing");
    }
    void TearDown() override {
        m_hosts.clear();
        m_player.reset();
        endProcessesNamed(kRemotingName);
        RegDeleteTreeW(HKEY_CURRENT_USER, vexlo::standins::kControlSettings);
        expectNothingLeftRunning();
    }

    Host& startHost(const std::vector<std::string>& steps,
                    const std::wstring& folder = programFolder()) {
        m_hosts.push_back(std::make_unique<Host>(folder, steps));
        EXPECT_TRUE(m_hosts.back()->process) << "the host did not start";
        return *m_hosts.back();
    }

    std::vector<std::string> events() { return eventsOf(*m_player, m_events); }
    LRESULT playerState() { return m_player->operate(vexlo::standins::kReadState); }
    // The host's pause has taken effect: the remoting program paused the player.
    void waitForThePause() {
        const WaitingFor waiting("the host's pause to take effect");
        EXPECT_TRUE(waitUntil([&] { return playerState() == vexlo::standins::kPaused; },
                              kHostRequestMs, 20));
    }

    GuardLogFile m_log; // before the player and the hosts, which inherit its folder
    TemporaryFile m_controlRecord{L"ctl"};
    std::unique_ptr<StandinPlayer> m_player;
    std::vector<std::unique_ptr<Host>> m_hosts;
    std::vector<std::string> m_events;
};

const LRESULT kPlaying = vexlo::standins::kPlaying, kPaused = vexlo::standins::kPaused;

} // namespace vexlo::callguardtest
