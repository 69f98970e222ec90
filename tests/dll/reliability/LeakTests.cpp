// Calls, with starts of the remoting program among them, leave the host's
// handles and memory as they were. (That the handle count sees a leaked
// handle is shown in tests/dll/unload/UnloadTests.cpp, in a process without
// the player window's thread, whose start makes handles of its own.)

#include "dll/reliability/BlackBoxHost.h"
#include "harness/ProcessCounters.h"

using namespace vexlo::blackbox;
using namespace vexlo::harness;

namespace {

using Leaks = BlackBoxHost;

// Each cycle ends the remoting program after the pause, so that the resume
// starts it again.
void callWithRestart(VexloMediaPlayerManager::CMediaPlayerManager& manager, RecorderLog& recorder,
                     size_t cycle) {
    manager.pauseMedia(0);
    recorder.waitForMessages(2 * cycle + 1, kArrivalMs);
    endProcessesNamed(kRemotingName);
    manager.playMedia(0);
    recorder.waitForMessages(2 * cycle + 2, kArrivalMs);
}

TEST_F(Leaks, CyclesWithStartsKeepHandlesFlatAndMemoryWithin256KiB) {
    const size_t warmUp = 2, cycles = 10;
    for (size_t cycle = 0; cycle < warmUp; ++cycle)
        callWithRestart(*s_manager, m_recorder, cycle);
    s_log->takeRecords();
    const long handlesBefore = processHandleCount();
    const size_t memoryBefore = vexlo::harness::processPrivateBytes();
    ASSERT_GT(handlesBefore, 0);

    for (size_t cycle = warmUp; cycle < warmUp + cycles; ++cycle)
        callWithRestart(*s_manager, m_recorder, cycle);
    s_log->takeRecords();

    EXPECT_EQ(processHandleCount(), handlesBefore);
    const long long grown =
        (long long)vexlo::harness::processPrivateBytes() - (long long)memoryBefore;
    EXPECT_LT(grown, 256 * 1024) << "private memory grew by " << grown << " bytes";
    EXPECT_GT(memoryBefore, 0u) << "the private memory cannot be read";
    // The first pause starts the remoting program; every resume starts it again.
    EXPECT_EQ(m_recorder.starts().size(), 1 + warmUp + cycles);
    EXPECT_EQ(m_recorder.messages().size(), 2 * (warmUp + cycles));
    // By design only the remoting program stays running.
    EXPECT_EQ(processesNamed(kRemotingName).size(), 1u);
}

} // namespace
