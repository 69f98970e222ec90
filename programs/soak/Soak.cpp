// soak.exe: a long run of calls through the real library, with the shipped
// remoting program and the stand-in player, mixed with faults: the remoting
// program killed during a call, the player closed or opened during a call,
// odd isExternal values and four threads calling at once; beside them a music
// app's media session through the stand-in provider. Prints what it ran,
// with the serving remoting program's own handles and memory, and exits
// non-zero when a message was lost or doubled, pause and play did
// not alternate, or handles or memory grew.
//
//   soak.exe [--seconds N] [--help]

#include <windows.h>

#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "CMediaPlayerManager.h"
#include "harness/ProcessCounters.h"
#include "harness/Processes.h"
#include "protocol/RemotingProtocol.h"
#include "harness/StandinPlayer.h"
#include "harness/Waiting.h"
#include "win/TextConversion.h"
#include "common/ProgramFrame.h"
#include "harness/LogTexts.h"
#include "soak/RemotingCounters.h"
#include "soak/Usage.h"

using vexlo::harness::StandinPlayer;

namespace {

const wchar_t* const kRemoting = vexlo::protocol::kExecutableNameW;
const DWORD kArrivalMs = 5000; // generous: a message crossing two processes under Wine
const DWORD kProgressSeconds = 10;
const DWORD kQuietMs = 300; // long enough for a message that should not come to arrive
// How much the host's private memory may grow over a run. Wine's heap grows in
// steps of its own, tens of KiB at a time, whatever the program does; a leak
// of a request's objects on every cycle passes this within a default run.
const size_t kMemoryToleranceBytes = 1024 * 1024;

// Four threads of the host that raise call events at once, round after
// round. They live as long as the soak: threads started and ended for every
// round would leave the runtime's own per-thread handles in the counts.
class CallerThreads {
public:
    explicit CallerThreads(std::function<void(unsigned)> round) : m_round(std::move(round)) {
        for (unsigned t = 0; t < 4; ++t)
            m_threads.emplace_back([this, t] { serve(t); });
    }
    ~CallerThreads() {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_stopping = true;
        }
        m_changed.notify_all();
        for (auto& thread : m_threads)
            thread.join();
    }
    // Runs one round on all four threads at once and waits for its end.
    void runRound() {
        std::unique_lock<std::mutex> hold(m_lock);
        ++m_generation;
        m_busy = m_threads.size();
        m_changed.notify_all();
        m_changed.wait(hold, [this] { return m_busy == 0; });
    }

private:
    void serve(unsigned index) {
        unsigned seen = 0;
        for (;;) {
            std::unique_lock<std::mutex> hold(m_lock);
            m_changed.wait(hold, [&] { return m_stopping || m_generation != seen; });
            if (m_stopping)
                return;
            seen = m_generation;
            hold.unlock();
            m_round(seen * 4 + index);
            hold.lock();
            if (--m_busy == 0)
                m_changed.notify_all();
        }
    }

    std::function<void(unsigned)> m_round;
    std::mutex m_lock;
    std::condition_variable m_changed;
    unsigned m_generation = 0;
    size_t m_busy = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

class Soak {
public:
    Soak()
        : m_log(VexloLogManager::CLogManager::inMemory()),
          m_manager(VexloMediaPlayerManager::CMediaPlayerManager::getInstance(m_log)),
          m_player(new StandinPlayer), m_session(new StandinPlayer("playing", "MusicApp.exe")) {
        collect();
    }

    void run(DWORD seconds) {
        // One round of every kind first: the remoting program's first start and
        // the host's one-time handles come before the counts taken at the start.
        std::mt19937 random(GetTickCount());
        for (int kind = 0; kind < kKinds; ++kind)
            cycle(kind, random);
        m_faults.clear();
        m_handleKindsAtStart = vexlo::harness::processHandlesButRegistryKeys();
        m_handlesAtStart = long(m_handleKindsAtStart.size());
        m_memoryAtStart = vexlo::harness::processPrivateBytes();
        m_remoting.look();
        const DWORD start = GetTickCount();
        DWORD lastProgress = start;
        while (GetTickCount() - start < seconds * 1000) {
            cycle(random() % kKinds, random);
            ++m_cycles;
            if (GetTickCount() - lastProgress >= kProgressSeconds * 1000) {
                lastProgress = GetTickCount();
                printProgress((lastProgress - start) / 1000);
            }
        }
        collect();
    }

    // One line every kProgressSeconds: a person sees the run is alive, and the
    // handle and memory columns show a trend long before the end.
    void printProgress(DWORD elapsedSeconds) {
        std::printf("soak: %4lu s  %5d cycles  sent %d pause %d play  received %d pause %d play  "
                    "session %d/%d pause %d/%d play  handles %zu  memory %zu KiB",
                    elapsedSeconds, m_cycles, m_sentPauses, m_sentPlays, m_receivedPauses,
                    m_receivedPlays, m_sessionPausesSeen, m_sessionPausesSent, m_sessionPlaysSeen,
                    m_sessionPlaysSent, vexlo::harness::processHandlesButRegistryKeys().size(),
                    vexlo::harness::processPrivateBytes() / 1024);
        m_remoting.look();
        m_remoting.printNow();
        std::printf("\n");
        std::fflush(stdout);
    }

    int report() {
        const long handlesAtEnd = long(vexlo::harness::processHandlesButRegistryKeys().size());
        const size_t memoryAtEnd = vexlo::harness::processPrivateBytes();
        std::printf("cycles run           %d\n", m_cycles);
        std::printf("faults injected and survived:\n");
        for (const auto& fault : m_faults)
            std::printf("  %-30s %d\n", fault.first.c_str(), fault.second);
        std::printf("remoting starts      %d\n", m_starts);
        std::printf("messages sent        %d pause, %d play\n", m_sentPauses, m_sentPlays);
        std::printf("messages received    %d pause, %d play\n", m_receivedPauses, m_receivedPlays);
        std::printf("plays withheld       %d (a pause of a remoting program since killed, or of a "
                    "player since closed)\n",
                    m_withheldPlays);
        std::printf("session pauses       %d sent, %d seen by the session\n", m_sessionPausesSent,
                    m_sessionPausesSeen);
        std::printf("session resumes      %d sent, %d seen by the session\n", m_sessionPlaysSent,
                    m_sessionPlaysSeen);
        std::printf("handles              %ld at the start, %ld at the end (registry keys aside)\n",
                    m_handlesAtStart, handlesAtEnd);
        std::printf("private memory       %zu KiB at the start, %zu KiB at the end (%zu KiB more "
                    "at most)\n",
                    m_memoryAtStart / 1024, memoryAtEnd / 1024, kMemoryToleranceBytes / 1024);
        m_remoting.look();
        m_remoting.printReport();

        std::vector<std::string> faults = m_problems;
        if (m_otherManagers > 0)
            faults.push_back("getInstance yielded another manager");
        if (m_sentPauses != m_receivedPauses || m_sentPlays - m_withheldPlays != m_receivedPlays)
            faults.push_back("the player did not receive exactly the messages sent");
        if (m_sessionPausesSent != m_sessionPausesSeen || m_sessionPlaysSent != m_sessionPlaysSeen)
            faults.push_back("the session did not see exactly the pauses and resumes sent");
        if (handlesAtEnd > m_handlesAtStart) {
            std::string grown = "the host's handles grew:";
            for (const auto& handle : vexlo::harness::processHandlesButRegistryKeys()) {
                if (!m_handleKindsAtStart.count(handle.first))
                    grown += " " + std::to_string(handle.first) + " (" +
                             vexlo::win::narrow(handle.second) + ")";
            }
            faults.push_back(grown);
        }
        if (memoryAtEnd > m_memoryAtStart + kMemoryToleranceBytes)
            faults.push_back("the host's private memory grew by more than " +
                             std::to_string(kMemoryToleranceBytes / 1024) + " KiB");
        for (const std::string& fault : faults)
            std::fprintf(stderr, "soak: %s\n", fault.c_str());
        return faults.empty() ? 0 : 1;
    }

    ~Soak() {
        m_manager->endConnectionWithMediaPlayers();
        m_player.reset();
        vexlo::harness::endProcessesNamed(kRemoting);
    }

private:
    static const int kKinds = 6;

    void cycle(int kind, std::mt19937& random) {
        switch (kind) {
        case 0:
            call(0);
            break;
        case 1:
            remotingKilledDuringACall();
            break;
        case 2:
            playerClosedDuringACall();
            break;
        case 3:
            playerOpenedDuringACall();
            break;
        case 4: {
            const int odd[] = {INT_MIN, -1, 1, 2, INT_MAX};
            call(odd[random() % 5]);
            ++m_faults["odd isExternal"];
            break;
        }
        default:
            overlappingCalls();
            break;
        }
    }

    // A call: its pause reaches the player before it ends, its resume after.
    void call(int isExternal) {
        m_manager->pauseMedia(isExternal);
        awaitDelivery();
        m_manager->playMedia(isExternal);
        awaitDelivery();
    }

    // The library starts the remoting program again and posts the play, but the
    // new program has no memory of the pause: it resumes nothing. A fresh player
    // starts the next cycle.
    void remotingKilledDuringACall() {
        m_manager->pauseMedia(0);
        awaitDelivery();
        vexlo::harness::endProcessesNamed(kRemoting);
        m_manager->playMedia(0);
        collect();
        ++m_withheldPlays;
        awaitDelivery();
        replacePlayer();
        ++m_faults["remoting program killed"];
    }

    void playerClosedDuringACall() {
        m_manager->pauseMedia(0);
        awaitDelivery();
        m_player.reset();
        m_manager->playMedia(0); // no player: not forwarded, the pause stays the library's
        replacePlayer();
        m_manager->playMedia(0); // another player than the one paused: left alone
        collect();
        ++m_withheldPlays;
        awaitDelivery();
        ++m_faults["player closed during a call"];
    }

    // A short quiet time first, so that a message the old player should not
    // get still shows in the counts.
    void replacePlayer() {
        if (m_player) {
            Sleep(kQuietMs);
            collect();
            m_player.reset();
        }
        m_player.reset(new StandinPlayer);
        m_lastWasPause = false;
    }

    void playerOpenedDuringACall() {
        m_player.reset();
        m_manager->pauseMedia(0); // no player: nothing to pause
        replacePlayer();
        m_manager->playMedia(0); // not paused by us: nothing to resume
        awaitDelivery();
        ++m_faults["player opened during a call"];
    }

    // One thread's part of a round: two seconds of calls, as they come.
    void callAtRandom(unsigned randomStart) {
        std::mt19937 random(randomStart);
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < 2000) {
            auto manager = VexloMediaPlayerManager::CMediaPlayerManager::getInstance(nullptr);
            if (manager != m_manager)
                ++m_otherManagers;
            random() % 2 ? manager->pauseMedia(0) : manager->playMedia(0);
        }
    }

    void overlappingCalls() {
        m_callers.runRound();
        m_manager->playMedia(0);
        awaitDelivery();
        ++m_faults["four threads calling at once"];
    }

    // Waits until the player has received every message sent so far.
    void awaitDelivery() {
        vexlo::harness::waitUntil(
            [this] {
                collect();
                return m_receivedPauses + m_receivedPlays >=
                           m_sentPauses + m_sentPlays - m_withheldPlays &&
                       m_sessionPausesSeen + m_sessionPlaysSeen >=
                           m_sessionPausesSent + m_sessionPlaysSent;
            },
            kArrivalMs);
    }

    void collect() {
        for (const auto& record : m_log->takeRecords()) {
            if (record.message == vexlo::harness::kPauseSent)
                ++m_sentPauses;
            else if (record.message == vexlo::harness::kPlaySent)
                ++m_sentPlays;
            else if (record.message == vexlo::harness::kRemotingStarted)
                ++m_starts;
            else if (record.message == "Paused media session MusicApp.exe")
                ++m_sessionPausesSent;
            else if (record.message == "Resumed media session MusicApp.exe")
                ++m_sessionPlaysSent;
            else if (record.functionName.find("SessionsImpl") != std::string::npos)
                m_problems.push_back("the session adapter wrote: " + record.message);
        }
        for (const std::string& event : m_session->newEvents()) {
            m_sessionPausesSeen += event == "session pause paused";
            m_sessionPlaysSeen += event == "session play playing";
        }
        if (!m_player)
            return;
        for (const std::string& event : m_player->newEvents()) {
            const bool pause = event.find("APPCOMMAND_MEDIA_PAUSE") != std::string::npos;
            const bool play = event.find("APPCOMMAND_MEDIA_PLAY ") != std::string::npos;
            if (!pause && !play)
                continue;
            if (pause == m_lastWasPause)
                m_problems.push_back("the player received two " +
                                     std::string(pause ? "pauses" : "plays") + " in a row");
            m_lastWasPause = pause;
            ++(pause ? m_receivedPauses : m_receivedPlays);
        }
    }

    std::shared_ptr<VexloLogManager::CLogManager> m_log;
    std::shared_ptr<VexloMediaPlayerManager::CMediaPlayerManager> m_manager;
    std::unique_ptr<StandinPlayer> m_player;
    std::unique_ptr<StandinPlayer> m_session; // a music app's media session, always open
    std::atomic<int> m_otherManagers{0};
    CallerThreads m_callers{[this](unsigned randomStart) { callAtRandom(randomStart); }};
    int m_cycles = 0, m_starts = 0;
    int m_sentPauses = 0, m_sentPlays = 0, m_receivedPauses = 0, m_receivedPlays = 0;
    int m_withheldPlays = 0; // plays the remoting program rightly passes on to no player
    int m_sessionPausesSent = 0, m_sessionPlaysSent = 0, m_sessionPausesSeen = 0,
        m_sessionPlaysSeen = 0;
    bool m_lastWasPause = false;
    std::map<std::string, int> m_faults;
    std::vector<std::string> m_problems;
    long m_handlesAtStart = 0;
    std::map<unsigned, std::wstring> m_handleKindsAtStart;
    size_t m_memoryAtStart = 0;
    RemotingCounters m_remoting;
};

} // namespace

int main(int argc, char** argv) {
    return vexlo::programs::runProgram("soak.sh", kUsage, argc, argv, [&] {
        const DWORD seconds =
            vexlo::programs::onlyNumberOption(argc, argv, "--seconds", 1, 86400, 180);
        vexlo::harness::endProcessesNamed(kRemoting);
        std::printf("soak: %lu s of calls with faults, a progress line every %lu s\n\n", seconds,
                    kProgressSeconds);
        Soak soak;
        soak.run(seconds);
        return soak.report();
    });
}
