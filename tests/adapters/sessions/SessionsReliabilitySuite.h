#pragma once

// The sessions adapter through the real DLL under faults and load: the
// suite's fixture and the adapter's bounds.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CMediaPlayerManager.h"
#include "adapters/sessions/ProviderRecord.h"
#include "harness/Bounds.h"
#include "harness/LogTexts.h"
#include "harness/ManagerSuite.h"

namespace vexlo::sessionstest {

const DWORD kOperationMs = 1000, kRequestMs = 2000; // the adapter's bounds
using vexlo::harness::kTickMs;

class SessionsReliability : public vexlo::harness::ManagerSuite {
protected:
    void SetUp() override { s_log->takeRecords(); }
    void TearDown() override { s_manager->playMedia(0); }

    std::vector<std::string> adapterLines() {
        return vexlo::harness::linesOf(*s_log, vexlo::harness::kSessionsAdapterFunctions);
    }

    ProviderRecord m_provider;
};

} // namespace vexlo::sessionstest
