// The library, the shipped remoting program and the stand-in media player
// together, as a host runs them.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "CMediaPlayerManager.h"
#include "standins/common/MessageWindow.h"
#include "harness/Processes.h"
#include "harness/ProgramFolder.h"
#include "harness/StandinPlayer.h"
#include "win/UniqueHandle.h"
#include "harness/Wait.h"
#include "harness/WireLiterals.h"
#include "harness/Waiting.h"
#include "harness/LogTexts.h"

using namespace vexlo::harness;
using testing::ElementsAre;
using testing::IsEmpty;
using vexlo::win::UniqueHandle;

namespace {

const DWORD kGenerousMs = 10000; // a start or an exit under Wine on a loaded machine
const DWORD kQuietMs = 500;      // long enough for anything posted to arrive

const char kPause[] = "appcommand 47 APPCOMMAND_MEDIA_PAUSE paused";
const char kPlay[] = "appcommand 46 APPCOMMAND_MEDIA_PLAY playing";

// The player's events, waiting until `count` have arrived, then for kQuietMs
// more so that any extra one shows.
std::vector<std::string> eventsOf(StandinPlayer& player, size_t count) {
    std::vector<std::string> events;
    const auto collect = [&] {
        for (const std::string& event : player.newEvents())
            events.push_back(event);
        return events.size() >= count;
    };
    waitUntil(collect, kGenerousMs, 20);
    Sleep(kQuietMs);
    collect();
    return events;
}

class RemotingProgram : public testing::Test {
protected:
    void SetUp() override {
        endProcessesNamed(kRemotingName);
        m_player = std::make_unique<StandinPlayer>();
        eventsOf(*m_player, 1); // its "ready" line
    }
    void TearDown() override {
        m_player.reset();
        endProcessesNamed(kRemotingName);
        EXPECT_THAT(processesNamed(kRemotingName), IsEmpty());
        EXPECT_THAT(processesNamed(L"standin_player.exe"), IsEmpty());
    }

    // Starts the shipped remoting program from "Media Interface" and waits
    // for the window that serves; yields a handle to wait for its exit.
    UniqueHandle startRemoting() {
        UniqueHandle process = startRemotingProgram(
            programFolder() + L"\\" + kMediaInterfaceFolderW + L"\\" + kRemotingName, kGenerousMs,
            m_remoting);
        EXPECT_TRUE(process);
        EXPECT_NE(m_remoting, nullptr);
        return process;
    }

    std::unique_ptr<StandinPlayer> m_player;
    HWND m_remoting = nullptr;
};

TEST_F(RemotingProgram, PassesPauseAndPlayOnAsTheirMediaKeysOnceEach) {
    startRemoting();
    PostMessageA(m_remoting, kPauseMessage, 0, 0);
    EXPECT_THAT(eventsOf(*m_player, 1), ElementsAre(kPause));
    PostMessageA(m_remoting, kPlayMessage, 0, 0);
    EXPECT_THAT(eventsOf(*m_player, 1), ElementsAre(kPlay));
}

// Under Wine the program as started hands over to a copy of itself that
// holds none of its starter's output, and ends: requests posted to it before
// the copy is up reach the player in the order they came, and the copy's
// window has the title from then on.
TEST_F(RemotingProgram, RequestsPostedDuringTheHandOverKeepTheirOrder) {
    const std::wstring path =
        programFolder() + L"\\" + kMediaInterfaceFolderW + L"\\" + kRemotingName;
    const UniqueHandle started = startProgram(path);
    const HWND first = waitForWindow(kRemotingTitle, kGenerousMs);
    ASSERT_NE(first, nullptr);
    for (const UINT request : {kPauseMessage, kPlayMessage, kPauseMessage})
        PostMessageW(first, request, 0, 0);
    EXPECT_THAT(eventsOf(*m_player, 3), ElementsAre(kPause, kPlay, kPause));
    EXPECT_EQ(WaitForSingleObject(started.get(), kGenerousMs), DWORD(WAIT_OBJECT_0))
        << "the program as started did not hand over and end";
    const HWND serving = waitForWindow(kRemotingTitle, kGenerousMs);
    DWORD owner = 0;
    GetWindowThreadProcessId(serving, &owner);
    EXPECT_NE(owner, GetProcessId(started.get()));
    EXPECT_THAT(processesNamed(kRemotingName), ElementsAre(owner));
}

// Closed during the hand-over, the program closes the copy too; killed
// before it, its copy takes the title itself.
TEST_F(RemotingProgram, ClosedDuringTheHandOverLeavesNothingRunning) {
    const UniqueHandle started =
        startProgram(programFolder() + L"\\" + kMediaInterfaceFolderW + L"\\" + kRemotingName);
    const HWND first = waitForWindow(kRemotingTitle, kGenerousMs);
    ASSERT_NE(first, nullptr);
    PostMessageW(first, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(started.get(), kGenerousMs), DWORD(WAIT_OBJECT_0));
    EXPECT_TRUE(waitUntil([] { return processesNamed(kRemotingName).empty(); }, kGenerousMs))
        << "a copy was left running";
    EXPECT_EQ(FindWindowW(nullptr, kRemotingTitle), nullptr);
}

TEST_F(RemotingProgram, KilledDuringTheHandOverItsCopyTakesOver) {
    const UniqueHandle started =
        startProgram(programFolder() + L"\\" + kMediaInterfaceFolderW + L"\\" + kRemotingName);
    ASSERT_TRUE(waitUntil([] { return processesNamed(kRemotingName).size() == 2; }, kGenerousMs))
        << "no copy was started";
    TerminateProcess(started.get(), 1);
    WaitForSingleObject(started.get(), kGenerousMs);
    HWND serving = nullptr;
    DWORD owner = 0;
    EXPECT_TRUE(waitUntil(
        [&] {
            serving = FindWindowW(nullptr, kRemotingTitle);
            return serving && GetWindowThreadProcessId(serving, &owner) &&
                   owner != GetProcessId(started.get());
        },
        kGenerousMs))
        << "the copy did not take the title";
    PostMessageW(serving, kPauseMessage, 0, 0);
    EXPECT_THAT(eventsOf(*m_player, 1), ElementsAre(kPause));
}

TEST_F(RemotingProgram, IgnoresEveryOtherMessage) {
    UniqueHandle process = startRemoting();
    for (const UINT message : {WM_USER + 100u, WM_USER + 103u, WM_USER + 0u, WM_USER + 1000u,
                               0x8000u, 0xC000u, UINT(WM_NULL)}) {
        SCOPED_TRACE(message);
        PostMessageA(m_remoting, message, 0, 0);
        PostMessageA(m_remoting, message, 1, 2);
    }
    EXPECT_THAT(eventsOf(*m_player, 1), IsEmpty());
    EXPECT_EQ(WaitForSingleObject(process.get(), 0), DWORD(WAIT_TIMEOUT)) << "it ended";
}

TEST_F(RemotingProgram, WithNoPlayerOpenDeliversNothingAndStaysUp) {
    UniqueHandle process = startRemoting();
    m_player.reset();
    PostMessageA(m_remoting, kPauseMessage, 0, 0);
    PostMessageA(m_remoting, kPlayMessage, 0, 0);
    DWORD_PTR result = 0;
    EXPECT_TRUE(
        SendMessageTimeoutW(m_remoting, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kGenerousMs, &result));
    EXPECT_EQ(WaitForSingleObject(process.get(), kQuietMs), DWORD(WAIT_TIMEOUT));
    m_player = std::make_unique<StandinPlayer>();
    EXPECT_THAT(eventsOf(*m_player, 1), ElementsAre("ready playing"));
}

TEST_F(RemotingProgram, AHungPlayerDoesNotHangIt) {
    m_player.reset();
    UniqueHandle release(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    UniqueHandle created(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    // A player window whose thread stops answering once the window exists.
    std::thread hung([&] {
        const HWND window = vexlo::standins::createMessageWindow(kPlayerClass, kPlayerTitle);
        SetEvent(created.get());
        WaitForSingleObject(release.get(), INFINITE);
        DestroyWindow(window);
    });
    WaitForSingleObject(created.get(), kGenerousMs);
    startRemoting();
    for (int i = 0; i < 20; ++i) {
        PostMessageA(m_remoting, kPauseMessage, 0, 0);
        PostMessageA(m_remoting, kPlayMessage, 0, 0);
    }
    DWORD_PTR result = 0;
    EXPECT_TRUE(
        SendMessageTimeoutW(m_remoting, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kGenerousMs, &result))
        << "the remoting program stopped answering";
    SetEvent(release.get());
    const vexlo::harness::WaitingFor waiting("the hung window's thread to end");
    hung.join();
}

struct EndingCase {
    const char* name;
    UINT message;
    WPARAM wParam;
};

class RemotingProgramEnds : public RemotingProgram,
                            public testing::WithParamInterface<EndingCase> {};

TEST_P(RemotingProgramEnds, CleanlyOn) {
    UniqueHandle process = startRemoting();
    if (GetParam().message == WM_ENDSESSION) {
        DWORD_PTR mayEnd = 0;
        ASSERT_TRUE(SendMessageTimeoutW(m_remoting, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG,
                                        kGenerousMs, &mayEnd));
        EXPECT_EQ(mayEnd, TRUE);
        SendMessageTimeoutW(m_remoting, WM_ENDSESSION, GetParam().wParam, 0, SMTO_ABORTIFHUNG,
                            kGenerousMs, &mayEnd);
    } else {
        PostMessageW(m_remoting, GetParam().message, GetParam().wParam, 0);
    }
    ASSERT_EQ(WaitForSingleObject(process.get(), kGenerousMs), DWORD(WAIT_OBJECT_0));
    DWORD code = 1;
    GetExitCodeProcess(process.get(), &code);
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(FindWindowW(nullptr, kRemotingTitle), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Messages, RemotingProgramEnds,
                         testing::Values(EndingCase{"Close", WM_CLOSE, 0},
                                         EndingCase{"EndOfSession", WM_ENDSESSION, TRUE}),
                         [](const testing::TestParamInfo<EndingCase>& info) {
                             return info.param.name;
                         });

// The library starts the remoting program; it must show its window within the
// attempt that started it.
TEST_F(RemotingProgram, ThroughTheLibraryACallPausesAndResumesThePlayer) {
    auto log = VexloLogManager::CLogManager::inMemory();
    auto manager = VexloMediaPlayerManager::CMediaPlayerManager::getInstance(log);
    log->takeRecords();
    manager->pauseMedia(0);
    std::vector<std::string> lines;
    for (const auto& record : log->takeRecords())
        lines.push_back(record.message);
    EXPECT_THAT(lines, ElementsAre(vexlo::harness::kPauseStart, testing::StartsWith("filepath : "),
                                   vexlo::harness::kRemotingStarted, vexlo::harness::kPauseSent));
    EXPECT_THAT(eventsOf(*m_player, 1), ElementsAre(kPause));
    manager->playMedia(0);
    EXPECT_THAT(eventsOf(*m_player, 1), ElementsAre(kPlay));
    EXPECT_THAT(processesNamed(kRemotingName), testing::SizeIs(1));
    manager->endConnectionWithMediaPlayers();
}

} // namespace
