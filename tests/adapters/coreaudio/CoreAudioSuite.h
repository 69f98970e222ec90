#pragma once

// Lower and mute through the real DLL in this process, which links
// VexloMediaPolicy.dll, with the stand-in endpoints and sessions provider
// registered for the run alone: the suites' fixture, which resets the
// endpoints' world, starts stand-in apps heard through their audio sessions
// and reads and sets their volume as their user does.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMediaPolicy.h"
#include "harness/LogTexts.h"
#include "harness/ManagerSuite.h"
#include "harness/Processes.h"
#include "harness/StandinPlayer.h"
#include "harness/WireLiterals.h"
#include "standins/common/StandinProtocol.h"
#include "standins/endpoints/World.h"

namespace vexlo::coreaudiotest {

using namespace VexloMediaPolicy;
using vexlo::harness::StandinPlayer;
using vexlo::standins::endpoints::World;

const float kBefore = 0.8f;

struct Heard {
    float volume;
    bool muted;
};

class CoreAudioFixture : public vexlo::harness::ManagerSuite {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_world.valid());
        m_world.with([](World& world) {
            vexlo::standins::endpoints::initializeWorld(world);
            return 0;
        });
        CMediaPolicy::resetPolicy();
        s_log->takeRecords();
    }
    void TearDown() override {
        CMediaPolicy::resetPolicy();
        s_manager->playMedia(0);
        m_apps.clear();
        // A resume with the classic player open starts the remoting program.
        vexlo::harness::endProcessesNamed(vexlo::harness::kRemotingName);
    }

    // A stand-in app: "SilentApp.exe" with no media session, "MusicApp.exe"
    // with one, or the classic player; heard on `endpoints`.
    StandinPlayer& startApp(const std::string& kind, const std::string& state = "playing",
                            const std::wstring& endpoints = L"0") {
        if (kind == "silent")
            m_apps.push_back(std::make_unique<StandinPlayer>(
                L"SilentApp.exe", state, L"--silent-app --audio " + endpoints,
                vexlo::standins::kSilentAppWindowClass));
        else if (kind == "session")
            m_apps.push_back(std::make_unique<StandinPlayer>(
                L"MusicApp.exe", state, L"--session MusicApp.exe --audio " + endpoints,
                vexlo::standins::kSessionWindowClass));
        else
            m_apps.push_back(std::make_unique<StandinPlayer>(L"standin_player.exe", state,
                                                             L"--audio " + endpoints, nullptr));
        setHeard(*m_apps.back(), 0, {kBefore, false});
        if (endpoints.size() > 1)
            setHeard(*m_apps.back(), 1, {kBefore, false});
        return *m_apps.back();
    }
    Heard heard(const StandinPlayer& app, std::uint32_t endpoint) {
        return m_world.with([&](World& world) {
            const int slot =
                vexlo::standins::endpoints::sessionOf(world, endpoint, app.processId());
            return slot < 0 ? Heard{-1.0f, false}
                            : Heard{world.sessions[slot].volume, world.sessions[slot].muted != 0};
        });
    }
    // The user, or the app, sets the session's volume and mute.
    void setHeard(const StandinPlayer& app, std::uint32_t endpoint, Heard level) {
        m_world.with([&](World& world) {
            const int slot =
                vexlo::standins::endpoints::sessionOf(world, endpoint, app.processId());
            if (slot >= 0) {
                world.sessions[slot].volume = level.volume;
                world.sessions[slot].muted = level.muted;
            }
            return 0;
        });
    }
    // A session of process `processId` that no stand-in app runs.
    void addSession(DWORD processId, std::uint32_t endpoint, bool systemSounds) {
        m_world.with([&](World& world) {
            for (auto& session : world.sessions) {
                if (!session.used) {
                    session = {1, endpoint, processId, 1, systemSounds ? 1u : 0u, kBefore, 0};
                    break;
                }
            }
            return 0;
        });
    }
    std::vector<std::string> lines() {
        return vexlo::harness::linesOf(*s_log, "MediaPlayerAdapter::CoreAudioImpl::");
    }

    vexlo::standins::endpoints::SharedWorld m_world;
    std::vector<std::unique_ptr<StandinPlayer>> m_apps;
};

inline void expectHeard(Heard actual, Heard expected, const char* when) {
    EXPECT_NEAR(actual.volume, expected.volume, 0.001f) << when;
    EXPECT_EQ(actual.muted, expected.muted) << when;
}

} // namespace vexlo::coreaudiotest
