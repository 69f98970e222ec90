// Four host threads raising call events at once.

#include <atomic>
#include <random>
#include <thread>

#include "dll/reliability/BlackBoxHost.h"
#include "harness/Waiting.h"

using namespace vexlo::blackbox;
using namespace vexlo::harness;

namespace {

using Overlapping = BlackBoxHost;

// Whatever order the threads run in, the messages must strictly alternate, starting with a pause:
// a pause while already paused, or a play with nothing paused, may post nothing.
TEST_F(Overlapping, CallsFromFourThreadsShareOneManagerAndAlternatePauseAndPlay) {
    const DWORD runMs = 8000;
    std::atomic<int> requests{0};
    std::atomic<int> otherManagers{0};
    std::vector<std::thread> threads;
    const DWORD start = GetTickCount();
    for (int t = 0; t < 4; ++t) {
        // The thread number is captured by value because the loop variable changes and ends while
        // the threads still run.
        threads.emplace_back([&, t] {
            // Seeding with the thread number gives each thread its own repeatable series of
            // choices; only the interleaving varies between runs.
            std::mt19937 random(t);
            // Unsigned subtraction keeps the elapsed time right even if the tick count wraps to
            // zero during the run.
            while (GetTickCount() - start < runMs) {
                auto manager = VexloMediaPlayerManager::CMediaPlayerManager::getInstance(nullptr);
                if (manager != s_manager)
                    ++otherManagers;
                if (random() % 2)
                    manager->pauseMedia(random() % 2);
                else
                    manager->playMedia(random() % 2);
                ++requests;
            }
        });
    }
    const vexlo::harness::WaitingFor waiting("the overlapping callers' threads to end");
    for (auto& thread : threads)
        thread.join();
    // Runs after the threads have ended, so it is the last request. If they left pause, play,
    // pause, it adds the fourth message; otherwise it posts nothing.
    s_manager->playMedia(0); // leaves nothing of ours paused

    EXPECT_EQ(otherManagers, 0);
    const std::vector<std::string> received = m_recorder.waitForMessages(1000, 1000);
    // With fewer than two messages, the alternation check below would prove nothing.
    ASSERT_GE(received.size(), 2u) << requests << " requests posted nothing";
    for (size_t i = 0; i < received.size(); ++i)
        ASSERT_EQ(received[i], i % 2 == 0 ? kPauseReceived : kPlayReceived) << "message " << i;
    EXPECT_EQ(received.size() % 2, 0u) << "the last pause was never resumed";
    std::printf("%d requests, %zu messages\n", requests.load(), received.size());
}

} // namespace
