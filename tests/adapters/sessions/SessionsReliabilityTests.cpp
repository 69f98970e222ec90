// The sessions adapter through the real DLL under faults and load: a pause
// that never completes, sessions that never answer, the order of the players,
// four callers at once, and many cycles.

#include <windows.h>
#include <objbase.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "CMediaPlayerManager.h"
#include "harness/Bounds.h"
#include "harness/ProcessCounters.h"
#include "harness/Processes.h"
#include "adapters/sessions/SessionsReliabilitySuite.h"
#include "harness/StandinPlayer.h"
#include "harness/WireLiterals.h"
#include "harness/Waiting.h"
#include "standins/common/Apartment.h"
#include "harness/LogTexts.h"

using namespace vexlo::sessionstest;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using vexlo::harness::StandinPlayer;

namespace {

TEST_F(SessionsReliability, APauseThatNeverCompletesIsCancelledAndTheRequestReturnsInItsBound) {
    StandinPlayer stuck("playing", "Stuck.exe", "never");
    const DWORD start = GetTickCount();
    s_manager->pauseMedia(0);
    const DWORD took = GetTickCount() - start;
    EXPECT_GE(took + kTickMs, kOperationMs) << "the operation was not given its time";
    EXPECT_LT(took, kRequestMs + 3000) << "the request outlived its bound by far";
    EXPECT_THAT(adapterLines(), ElementsAre("Media session Stuck.exe did not pause: timed out"));
    EXPECT_EQ(m_provider.count("Cancel"), 1);
    const auto objects = m_provider.objects();
    EXPECT_EQ(objects.first, objects.second);
}

// More sessions that never answer than fit one after another in the
// request's time: each is asked, each is cancelled once, and the request
// ends at the operations' common deadline.
TEST_F(SessionsReliability, EverySessionIsAskedHoweverManyNeverAnswer) {
    StandinPlayer first("playing", "Stuck1.exe", "never");
    StandinPlayer second("playing", "Stuck2.exe", "never");
    StandinPlayer third("playing", "Stuck3.exe", "never");
    const DWORD start = GetTickCount();
    s_manager->pauseMedia(0);
    const DWORD took = GetTickCount() - start;
    EXPECT_GE(took + kTickMs, kOperationMs);
    EXPECT_LT(took, kRequestMs + 1000) << "the request outlived its bound";
    EXPECT_THAT(adapterLines(),
                UnorderedElementsAre("Media session Stuck1.exe did not pause: timed out",
                                     "Media session Stuck2.exe did not pause: timed out",
                                     "Media session Stuck3.exe did not pause: timed out"));
    for (const char* id : {"Stuck1.exe", "Stuck2.exe", "Stuck3.exe"})
        EXPECT_EQ(m_provider.countStartingWith(std::string("session ") + id + " pause "), 1)
            << id << " was not asked once";
    EXPECT_EQ(m_provider.count("Cancel"), 3);
    const auto objects = m_provider.objects();
    EXPECT_EQ(objects.first, objects.second);
}

// The players are asked in the order they were registered: Windows Media
// Player's adapter first, so that it never waits behind session work.
TEST_F(SessionsReliability, TheClassicPlayerIsAskedBeforeTheSessions) {
    const vexlo::harness::EndProcessesOnExit endRemoting(vexlo::harness::kRemotingName);
    StandinPlayer classic("playing");
    StandinPlayer music("playing", "MusicApp.exe");
    s_manager->pauseMedia(0);
    s_manager->playMedia(0);
    const auto lines = vexlo::harness::messagesOf(s_log->takeRecords());
    const auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    const auto playerPause = at(vexlo::harness::kPauseSent);
    const auto sessionPause = at("Paused media session MusicApp.exe");
    const auto playerPlay = at(vexlo::harness::kPlaySent);
    const auto sessionPlay = at("Resumed media session MusicApp.exe");
    ASSERT_LT(sessionPlay, lines.size()) << testing::PrintToString(lines);
    EXPECT_LT(playerPause, sessionPause) << testing::PrintToString(lines);
    EXPECT_LT(playerPlay, sessionPlay) << testing::PrintToString(lines);
}

TEST_F(SessionsReliability, FourCallersAtOnceShareOneManagerAndLeaveEverySessionConsistent) {
    StandinPlayer music("playing", "MusicApp.exe");
    StandinPlayer radio("playing", "Radio.exe");
    std::atomic<int> otherManagers{0};
    std::vector<std::thread> callers;
    for (unsigned seed = 1; seed <= 4; ++seed) {
        callers.emplace_back([&, seed] {
            std::mt19937 random(seed);
            for (int call = 0; call < 8; ++call) {
                auto manager = VexloMediaPlayerManager::CMediaPlayerManager::getInstance(nullptr);
                otherManagers += manager != s_manager;
                random() % 2 ? manager->pauseMedia(0) : manager->playMedia(0);
            }
        });
    }
    const vexlo::harness::WaitingFor waiting("the callers' threads to end");
    for (std::thread& caller : callers)
        caller.join();
    s_manager->playMedia(0);
    EXPECT_EQ(otherManagers, 0);
    for (StandinPlayer* session : {&music, &radio}) {
        EXPECT_EQ(session->operate(vexlo::standins::kReadState), vexlo::standins::kPlaying);
        bool lastWasPause = false;
        for (const std::string& event : session->newEvents()) {
            const bool pause = event == "session pause paused";
            if (!pause && event != "session play playing")
                continue;
            EXPECT_NE(pause, lastWasPause) << "two " << event << " in a row";
            lastWasPause = pause;
        }
    }
    const auto objects = m_provider.objects();
    EXPECT_EQ(objects.first, objects.second);
}

// Handle values, registry keys aside (see processHandlesButRegistryKeys).
std::set<unsigned> handlesButRegistryKeys() {
    std::set<unsigned> handles;
    for (const auto& handle : vexlo::harness::processHandlesButRegistryKeys())
        handles.insert(handle.first);
    return handles;
}

TEST_F(SessionsReliability, ManyCyclesKeepHandlesMemoryAndProviderObjectsFlat) {
    StandinPlayer music("playing", "MusicApp.exe");
    StandinPlayer radio("playing", "Radio.exe");
    const auto cycles = [&](int count) {
        for (int i = 0; i < count; ++i) {
            s_manager->pauseMedia(0);
            s_manager->playMedia(0);
        }
    };
    cycles(1); // the one-time handles come first
    const auto handles = handlesButRegistryKeys();
    // Memory is compared across cycles alone, between the ends of two equal
    // runs of them, both read before any check (a failing check's report
    // costs Wine up to a megabyte): what the process takes once, at a moment
    // of its own (a heap block in the second cycle), falls before the first
    // end, and each cycle's growth shows in the second run.
    cycles(20);
    const size_t memory = vexlo::harness::processPrivateBytes();
    cycles(20);
    const size_t grown = vexlo::harness::processPrivateBytes();
    // A provider thread's last release, just after its operation ended, holds
    // the handles of its record's line for a moment.
    const auto settled = [&] {
        for (const unsigned handle : handlesButRegistryKeys()) {
            if (!handles.count(handle))
                return false;
        }
        return true;
    };
    vexlo::harness::waitUntil(settled, vexlo::harness::kLastReleaseMs);
    EXPECT_THAT(handlesButRegistryKeys(), testing::IsSubsetOf(handles)) << "handles grew";
    EXPECT_LE(grown, memory + 256 * 1024) << "memory grew with the cycles";
    const auto objects = m_provider.objects();
    EXPECT_EQ(objects.first, objects.second);
    EXPECT_EQ(music.operate(vexlo::standins::kReadState), vexlo::standins::kPlaying);
}

} // namespace
