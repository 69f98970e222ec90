#pragma once

// What the remoting program's tests share: where the shipped program lies,
// which of its windows serve, and a fixture with the stand-in player that
// leaves no remoting program running before or after a test.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "harness/Bounds.h"
#include "harness/KeptPauseFile.h"
#include "harness/Processes.h"
#include "harness/ProgramFolder.h"
#include "harness/StandinPlayer.h"
#include "harness/Waiting.h"
#include "harness/WireLiterals.h"

namespace vexlo::remotingtest {

using namespace vexlo::harness;

const DWORD kGenerousMs = 15000; // a start, a hand-over or an exit under a loaded Wine

inline std::wstring remotingPath(const wchar_t* folder) {
    return programFolder() + L"\\" + folder + L"\\" + kRemotingName;
}

inline BOOL CALLBACK addTitledOwner(HWND window, LPARAM owners) {
    wchar_t title[64] = {};
    GetWindowTextW(window, title, 63);
    DWORD owner = 0;
    if (std::wstring(title) == kRemotingTitle && GetWindowThreadProcessId(window, &owner))
        reinterpret_cast<std::vector<DWORD>*>(owners)->push_back(owner);
    return TRUE;
}

// The processes that own a top-level window with the remoting title.
inline std::vector<DWORD> titledOwners() {
    std::vector<DWORD> owners;
    EnumWindows(addTitledOwner, reinterpret_cast<LPARAM>(&owners));
    return owners;
}

// Waits until one remoting program runs and its window alone has the title
// (a hand-over and any program started beside it settled); yields that
// window, or null when it did not come to that.
inline HWND servingProgram();

// The same once every program in `started` has ended: under Wine a program
// started by hand hands over to its copy, or passes on to the one serving,
// and ends, and until then its own window may still have the title.
inline HWND servingAfter(std::initializer_list<HANDLE> started) {
    for (const HANDLE program : started)
        if (WaitForSingleObject(program, kGenerousMs) != WAIT_OBJECT_0)
            return nullptr;
    return servingProgram();
}

inline HWND servingProgram() {
    HWND serving = nullptr;
    waitUntil(
        [&] {
            const std::vector<DWORD> running = processesNamed(kRemotingName);
            const std::vector<DWORD> titled = titledOwners();
            serving = running.size() == 1 && titled == running
                          ? FindWindowW(nullptr, kRemotingTitle)
                          : nullptr;
            return serving != nullptr;
        },
        kGenerousMs, 20);
    return serving;
}

class RemotingSuite : public testing::Test {
protected:
    void SetUp() override {
        endProcessesNamed(kRemotingName);
        forgetKeptPause();
        m_player = std::make_unique<StandinPlayer>();
        playerEvents(1); // its "ready" line
    }
    void TearDown() override {
        m_player.reset();
        endProcessesNamed(kRemotingName);
        forgetKeptPause();
        EXPECT_THAT(processesNamed(kRemotingName), testing::IsEmpty());
    }

    // The player's events, once `count` have come, then for kQuietMs more so
    // that any extra one shows.
    std::vector<std::string> playerEvents(size_t count) {
        std::vector<std::string> events;
        const auto collect = [&] {
            for (const std::string& event : m_player->newEvents())
                events.push_back(event);
            return events.size() >= count;
        };
        waitUntil(collect, kGenerousMs, 20);
        Sleep(kQuietMs);
        collect();
        return events;
    }

    std::unique_ptr<StandinPlayer> m_player;
};

} // namespace vexlo::remotingtest
