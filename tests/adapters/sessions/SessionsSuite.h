#pragma once

// Calls through the real DLL with the stand-in sessions provider behind the
// real activation path and stand-in players as its sessions: the suite's
// fixture, which reads the sessions adapter's lines and checks that every
// provider object is released by the end of each request.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMediaPlayerManager.h"
#include "adapters/sessions/ProviderRecord.h"
#include "harness/Bounds.h"
#include "harness/LogTexts.h"
#include "harness/ManagerSuite.h"
#include "harness/StandinPlayer.h"
#include "standins/common/StandinProtocol.h"

namespace vexlo::sessionstest {

using vexlo::harness::StandinPlayer;

using vexlo::harness::kQuietMs;
using vexlo::harness::kTickMs;

const LRESULT kPlaying = vexlo::standins::kPlaying, kPaused = vexlo::standins::kPaused,
              kStopped = vexlo::standins::kStopped;
const std::string kPause = "session pause paused", kPlay = "session play playing";

class SessionsFixture : public vexlo::harness::ManagerSuite {
protected:
    void SetUp() override { s_log->takeRecords(); }
    void TearDown() override {
        // The adapter forgets at every resume: a last one clears what a row left.
        s_manager->playMedia(0);
        m_sessions.clear();
    }

    std::vector<std::string> adapterLines() {
        return vexlo::harness::linesOf(*s_log, vexlo::harness::kSessionsAdapterFunctions);
    }

    void expectEveryObjectReleased() {
        const auto objects = m_provider.objects();
        EXPECT_GT(objects.first, 0) << "the provider was never reached";
        EXPECT_EQ(objects.first, objects.second) << "a provider object outlived its request";
        // Every operation is handed an agile handler, and every handler is let go.
        EXPECT_EQ(m_provider.count("put_Completed not agile"), 0);
        EXPECT_EQ(m_provider.count("put_Completed agile"), m_provider.count("operation made"));
        EXPECT_EQ(m_provider.count("handler let go"), m_provider.count("put_Completed agile"));
    }

    ProviderRecord m_provider;
    std::vector<std::unique_ptr<StandinPlayer>> m_sessions;
};

} // namespace vexlo::sessionstest
