// The library, the shipped remoting program and the stand-in media player
// together, as a host runs them.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "CMediaPlayerManager.h"
#include "harness/LogTexts.h"
#include "harness/Waiting.h"
#include "standins/common/MessageWindow.h"

#include "remoting/RemotingProgramSuite.h"

using namespace vexlo::harness;
using namespace vexlo::remotingtest;
using testing::ElementsAre;
using testing::IsEmpty;
using vexlo::win::UniqueHandle;

namespace {

TEST_F(RemotingProgram, PassesPauseAndPlayOnAsTheirMediaKeysOnceEach) {
    startRemoting();
    PostMessageA(m_remoting, kPauseMessage, 0, 0);
    EXPECT_THAT(eventsOf(*m_player, 1), ElementsAre(kPauseKey));
    PostMessageA(m_remoting, kPlayMessage, 0, 0);
    EXPECT_THAT(eventsOf(*m_player, 1), ElementsAre(kPlayKey));
}

// Under Wine the program as started hands over to a copy of itself that
// holds none of its starter's output, and ends: requests posted to it before
// the copy is up reach the player in the order they came, and the copy's
// window has the title from then on.
TEST_F(RemotingProgram, RequestsPostedDuringTheHandOverKeepTheirOrder) {
    const std::wstring path =
        programFolder() + L"\\" + kMediaInterfaceFolderW + L"\\" + kRemotingName;
    const UniqueHandle started = startProgram(path);
    const HWND first = waitForWindow(kRemotingTitle, kStartTimeoutMs);
    ASSERT_NE(first, nullptr);
    for (const UINT request : {kPauseMessage, kPlayMessage, kPauseMessage})
        PostMessageW(first, request, 0, 0);
    EXPECT_THAT(eventsOf(*m_player, 3), ElementsAre(kPauseKey, kPlayKey, kPauseKey));
    EXPECT_EQ(WaitForSingleObject(started.get(), kStartTimeoutMs), DWORD(WAIT_OBJECT_0))
        << "the program as started did not hand over and end";
    const HWND serving = waitForWindow(kRemotingTitle, kStartTimeoutMs);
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
    const HWND first = waitForWindow(kRemotingTitle, kStartTimeoutMs);
    ASSERT_NE(first, nullptr);
    PostMessageW(first, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(started.get(), kStartTimeoutMs), DWORD(WAIT_OBJECT_0));
    EXPECT_TRUE(waitUntil([] { return processesNamed(kRemotingName).empty(); }, kStartTimeoutMs))
        << "a copy was left running";
    EXPECT_EQ(FindWindowW(nullptr, kRemotingTitle), nullptr);
}

TEST_F(RemotingProgram, KilledDuringTheHandOverItsCopyTakesOver) {
    const UniqueHandle started =
        startProgram(programFolder() + L"\\" + kMediaInterfaceFolderW + L"\\" + kRemotingName);
    ASSERT_TRUE(
        waitUntil([] { return processesNamed(kRemotingName).size() == 2; }, kStartTimeoutMs))
        << "no copy was started";
    TerminateProcess(started.get(), 1);
    WaitForSingleObject(started.get(), kStartTimeoutMs);
    HWND serving = nullptr;
    DWORD owner = 0;
    EXPECT_TRUE(waitUntil(
        [&] {
            serving = FindWindowW(nullptr, kRemotingTitle);
            return serving && GetWindowThreadProcessId(serving, &owner) &&
                   owner != GetProcessId(started.get());
        },
        kStartTimeoutMs))
        << "the copy did not take the title";
    PostMessageW(serving, kPauseMessage, 0, 0);
    EXPECT_THAT(eventsOf(*m_player, 1), ElementsAre(kPauseKey));
}

TEST_F(RemotingProgram, IgnoresEveryOtherMessage) {
    UniqueHandle process = startRemoting();
    for (const UINT message : {WM_USER + 100u, WM_USER + 103u, WM_USER + 0u, WM_USER + 1000u,
                               0x8000u, 0xC000u, UINT(WM_NULL)}) {
        SCOPED_TRACE(message);
        PostMessageA(m_remoting, message, 0, 0);
        PostMessageA(m_remoting, message, 1, 2);
    }
    // Asks for one event although none is due, so that a message passed on wrongly has time to
    // show. A count of 0 would be met at once.
    EXPECT_THAT(eventsOf(*m_player, 1), IsEmpty());
    EXPECT_EQ(WaitForSingleObject(process.get(), 0), DWORD(WAIT_TIMEOUT)) << "it ended";
}

TEST_F(RemotingProgram, WithNoPlayerOpenDeliversNothingAndStaysUp) {
    UniqueHandle process = startRemoting();
    m_player.reset();
    PostMessageA(m_remoting, kPauseMessage, 0, 0);
    PostMessageA(m_remoting, kPlayMessage, 0, 0);
    DWORD_PTR result = 0;
    // A sent message can overtake posted ones, so this reply shows that the program answers, not
    // that both requests have been handled. The wait below gives them further time.
    EXPECT_TRUE(
        SendMessageTimeoutW(m_remoting, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kStartTimeoutMs, &result));
    EXPECT_EQ(WaitForSingleObject(process.get(), kQuietMs), DWORD(WAIT_TIMEOUT));
    m_player = std::make_unique<StandinPlayer>();
    // The new player reports only its own start: neither earlier request was kept for it.
    EXPECT_THAT(eventsOf(*m_player, 1), ElementsAre("ready playing"));
}

TEST_F(RemotingProgram, AHungPlayerDoesNotHangIt) {
    m_player.reset();
    UniqueHandle release(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    UniqueHandle created(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    // A player window whose thread stops answering once the window exists.
    std::thread hung([&] {
        // The window belongs to the thread that creates it, so creating, blocking and destroying
        // all happen here. While the thread waits on the event it handles no messages.
        const HWND window = vexlo::standins::createMessageWindow(kPlayerClass, kPlayerTitle);
        SetEvent(created.get());
        WaitForSingleObject(release.get(), INFINITE);
        DestroyWindow(window);
    });
    WaitForSingleObject(created.get(), kStartTimeoutMs);
    startRemoting();
    // Forty requests in all, so that a delay spent on each one would add up before the check
    // below.
    for (int i = 0; i < 20; ++i) {
        PostMessageA(m_remoting, kPauseMessage, 0, 0);
        PostMessageA(m_remoting, kPlayMessage, 0, 0);
    }
    DWORD_PTR result = 0;
    EXPECT_TRUE(
        SendMessageTimeoutW(m_remoting, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kStartTimeoutMs, &result))
        << "the remoting program stopped answering";
    // Must come before the join, as the thread waits without limit for this event. An early return
    // above would destroy a thread still joinable and end the whole test program, hence no ASSERT
    // in this test.
    SetEvent(release.get());
    const vexlo::harness::WaitingFor waiting("the hung window's thread to end");
    hung.join();
}

// The library starts the remoting program; it must show its window within the
// attempt that started it.
TEST_F(RemotingProgram, ThroughTheLibraryACallPausesAndResumesThePlayer) {
    auto log = VexloLogManager::CLogManager::inMemory();
    auto manager = VexloMediaPlayerManager::CMediaPlayerManager::getInstance(log);
    log->takeRecords();
    manager->pauseMedia(0);
    const auto lines = vexlo::harness::messagesOf(log->takeRecords());
    EXPECT_THAT(lines, ElementsAre(vexlo::harness::kPauseStart, testing::StartsWith("filepath : "),
                                   vexlo::harness::kRemotingStarted, vexlo::harness::kPauseSent));
    EXPECT_THAT(eventsOf(*m_player, 1), ElementsAre(kPauseKey));
    manager->playMedia(0);
    EXPECT_THAT(eventsOf(*m_player, 1), ElementsAre(kPlayKey));
    EXPECT_THAT(processesNamed(kRemotingName), testing::SizeIs(1));
    manager->endConnectionWithMediaPlayers();
}

} // namespace
