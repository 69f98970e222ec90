#pragma once

// A host of the real VexloMediaPlayerManager.dll beside the test remoting
// program, with a player window of its own. It sees only what a host sees
// (the log) and what the remoting program records. The manager is one per
// process: each suite runs in a process of its own.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMediaPlayerManager.h"
#include "harness/Bounds.h"
#include "harness/ManagerSuite.h"
#include "harness/LogTexts.h"
#include "harness/Processes.h"
#include "harness/RecorderLog.h"
#include "harness/TestWindow.h"
#include "harness/Waiting.h"
#include "harness/WireLiterals.h"
#include "standins/common/StandinProtocol.h"

namespace vexlo::blackbox {

using namespace vexlo::harness;

class BlackBoxHost : public ManagerSuite {
protected:
    void SetUp() override {
        endProcessesNamed(kRemotingName);
        SetEnvironmentVariableW(vexlo::standins::kRecorderWindow, nullptr);
        openPlayer();
        s_log->takeRecords();
    }
    void TearDown() override {
        m_player.reset();
        endProcessesNamed(kRemotingName);
        EXPECT_THAT(processesNamed(kRemotingName), testing::IsEmpty());
        SetEnvironmentVariableW(vexlo::standins::kRecorderWindow, nullptr);
    }

    void openPlayer() { m_player.reset(new TestWindow(kPlayerClass, kPlayerTitle)); }
    void closePlayer() { m_player.reset(); }

    // The messages received by the remoting programs of this test, waiting
    // for `count`, then a little more so that an extra one shows.
    std::vector<std::string> messages(size_t count) {
        std::vector<std::string> received;
        collectQuietly([&] { return (received = m_recorder.messages()).size() >= count; },
                       kArrivalMs, kExtraMessageMs);
        return received;
    }

    std::vector<std::string> adapterLines() {
        std::vector<std::string> lines;
        for (const auto& record : s_log->takeRecords()) {
            if (record.functionName == "MediaPlayerAdapter::WMPImpl::pauseMedia" ||
                record.functionName == "MediaPlayerAdapter::WMPImpl::playMedia")
                lines.push_back(record.message);
        }
        return lines;
    }

    RecorderLog m_recorder;
    std::unique_ptr<TestWindow> m_player;
};

} // namespace vexlo::blackbox
