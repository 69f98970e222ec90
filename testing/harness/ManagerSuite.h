#pragma once

// A test fixture for programs that use the real library's one manager: made
// once per process with an in-memory log, on the first suite's start, and
// kept for every suite after it (the library keeps it and its log anyway).

#include <gtest/gtest.h>

#include <memory>

#include "CMediaPlayerManager.h"

namespace vexlo::harness {

class ManagerSuite : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!s_manager) {
            s_log = VexloLogManager::CLogManager::inMemory();
            s_logReferencesBefore = s_log.use_count();
            s_manager = VexloMediaPlayerManager::CMediaPlayerManager::getInstance(s_log);
        }
    }

    // The log manager's references before the manager and its players existed.
    inline static long s_logReferencesBefore = 0;

    inline static std::shared_ptr<VexloLogManager::CLogManager> s_log;
    inline static std::shared_ptr<VexloMediaPlayerManager::CMediaPlayerManager> s_manager;
};

} // namespace vexlo::harness
