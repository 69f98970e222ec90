#pragma once

// The shipped remoting program and the stand-in media player together, as a
// host runs them: the remoting suite's fixture (the player opened, every
// remoting program ended at each test's start and end), with the program
// started by hand.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "harness/Bounds.h"
#include "harness/Processes.h"
#include "harness/ProgramFolder.h"
#include "harness/StandinPlayer.h"
#include "harness/Waiting.h"
#include "harness/WireLiterals.h"
#include "remoting/RemotingPrograms.h"
#include "win/UniqueHandle.h"

namespace vexlo::remotingtest {

using namespace vexlo::harness;
using testing::IsEmpty;
using vexlo::win::UniqueHandle;

// The player's events, waiting until `count` have arrived, then for kQuietMs
// more so that any extra one shows.
inline std::vector<std::string> eventsOf(StandinPlayer& player, size_t count) {
    std::vector<std::string> events;
    const auto collect = [&] {
        for (const std::string& event : player.newEvents())
            events.push_back(event);
        return events.size() >= count;
    };
    collectQuietly(collect, kStartTimeoutMs, kQuietMs);
    return events;
}

class RemotingProgram : public RemotingSuite {
protected:
    void TearDown() override {
        RemotingSuite::TearDown();
        EXPECT_THAT(processesNamed(L"standin_player.exe"), IsEmpty());
    }

    // Starts the shipped remoting program from "Media Interface" and waits
    // for the window that serves; yields a handle to wait for its exit.
    UniqueHandle startRemoting() {
        UniqueHandle process = startRemotingProgram(
            programFolder() + L"\\" + kMediaInterfaceFolderW + L"\\" + kRemotingName,
            kStartTimeoutMs, m_remoting);
        EXPECT_TRUE(process);
        EXPECT_NE(m_remoting, nullptr);
        return process;
    }

    HWND m_remoting = nullptr;
};

} // namespace vexlo::remotingtest
