// A flood of requests cannot bury a host's: through the real DLL in a host
// of its own and the shipped remoting program, with the stand-in control
// registered for the run and the stand-in player. The first pause is held
// by the control (its pause takes effect late) while the flood waits behind
// it, so that what merges and what is dropped is the same in every run.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "harness/ChildProcess.h"
#include "harness/DebugOutput.h"
#include "harness/TemporaryFile.h"
#include "remoting/MeetingHosts.h"
#include "remoting/RemotingPrograms.h"
#include "standins/common/StandinProtocol.h"
#include "win/UniqueHandle.h"

using namespace vexlo::harness;
using namespace vexlo::remotingtest;
using testing::ElementsAre;

namespace {

const char kControlPause[] = "control pause paused";
const char kControlPlay[] = "control play playing";
const DWORD kHeldMs = 1500;           // the first pause's lag: the flood is queued well within it
const DWORD kHostCallBoundMs = 10000; // generous: served at once, behind two requests at most
const char kDiagnostics[] = "ZovozazeRozoZUR: ";

void setNumber(const wchar_t* name, DWORD value) {
    RegSetKeyValueW(HKEY_CURRENT_USER, vexlo::standins::kControlSettings, name, REG_DWORD, &value,
                    sizeof value);
}

class Queue : public RemotingSuite {
protected:
    void SetUp() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, vexlo::standins::kControlSettings);
        const std::wstring record = m_record.path();
        RegSetKeyValueW(HKEY_CURRENT_USER, vexlo::standins::kControlSettings, L"Record", REG_SZ,
                        record.c_str(), DWORD((record.size() + 1) * sizeof(wchar_t)));
        setNumber(L"PauseLagMs", kHeldMs);
        RemotingSuite::SetUp();
        const ChildProcess started(startProgram(remotingPath(kMediaInterfaceFolderW)));
        m_serving = servingAfter({started.get()});
        ASSERT_NE(m_serving, nullptr);
    }
    void TearDown() override {
        RemotingSuite::TearDown();
        RegDeleteTreeW(HKEY_CURRENT_USER, vexlo::standins::kControlSettings);
    }

    // Once the control has taken the first pause, which holds the worker
    // for kHeldMs, the controls made after it pause at once.
    void awaitHeldPause() {
        const bool taken = waitUntil(
            [&] {
                std::ifstream in(m_record.path().c_str());
                for (std::string line; std::getline(in, line);)
                    if (line.size() > 6 && line.compare(line.size() - 6, 6, " pause") == 0)
                        return true;
                return false;
            },
            kGenerousMs, 5);
        ASSERT_TRUE(taken) << "the control never took the first pause";
        RegDeleteKeyValueW(HKEY_CURRENT_USER, vexlo::standins::kControlSettings, L"PauseLagMs");
    }

    void post(UINT request, int times) {
        for (int i = 0; i < times; ++i)
            PostMessageW(m_serving, request, 0, 0);
    }

    TemporaryFile m_record{L"ctl"};
    HWND m_serving = nullptr;
};

// 10,000 pauses with a host's resume in their middle: the pauses waiting
// together are served as one, the resume in its place and at once.
TEST_F(Queue, AFloodWithAHostsCallInItsMiddle) {
    const MeetingHosts host(L"VexloFlood." + std::to_wstring(GetCurrentProcessId()), {false});
    ASSERT_TRUE(host.ready());
    host.pause();
    awaitHeldPause();
    post(kPauseMessage, 5000);
    host.play();
    ASSERT_TRUE(host.exited());
    const DWORD returned = GetTickCount();
    post(kPauseMessage, 5000);
    std::vector<std::string> events;
    DWORD played = 0;
    waitUntil(
        [&] {
            for (const std::string& event : m_player->newEvents())
                events.push_back(event);
            if (!played && std::find(events.begin(), events.end(), kControlPlay) != events.end())
                played = GetTickCount();
            return events.size() >= 3;
        },
        kGenerousMs * 4, 5);
    for (const std::string& event : playerEvents(0))
        events.push_back(event);
    EXPECT_THAT(events, ElementsAre(kControlPause, kControlPlay, kControlPause));
    ASSERT_NE(played, 0u) << "the host's resume never reached the player";
    EXPECT_LT(played - returned, kHostCallBoundMs) << "the host's resume waited behind the flood";
}

// Past 64 waiting requests the oldest waiting are dropped, never the newest,
// with one line that says so; the order of the rest stays.
TEST_F(Queue, PastSixtyFourWaitingTheOldestAreDropped) {
    DebugOutput debug;
    PostMessageW(m_serving, kPauseMessage, 0, 0);
    awaitHeldPause();
    for (int i = 0; i < 200; ++i) {
        PostMessageW(m_serving, kPlayMessage, 0, 0);
        PostMessageW(m_serving, kPauseMessage, 0, 0);
    }
    std::vector<std::string> expected = {kControlPause};
    for (int i = 0; i < 32; ++i) {
        expected.push_back(kControlPlay);
        expected.push_back(kControlPause);
    }
    EXPECT_EQ(playerEvents(expected.size()), expected);
    std::vector<std::string> drops;
    for (const std::string& line : debug.newLines())
        if (line.rfind(std::string(kDiagnostics) + "queue: ", 0) == 0)
            drops.push_back(line.substr(sizeof kDiagnostics - 1));
    EXPECT_THAT(drops,
                ElementsAre("queue: 336 waiting requests dropped, the oldest: at most 64 wait"));
}

} // namespace
