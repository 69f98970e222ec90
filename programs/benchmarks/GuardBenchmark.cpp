// guard_benchmark.exe: what the call guard costs a host's requests. The
// first request that pauses starts the guard (or, without the program, tries
// to once); every later pause and resume writes the record beside the
// adapters' work. Run from a folder with the guard program and from one
// without (tools/benchmark.sh guard runs both); each run prints its figures.
// Beside the guard, with the stand-in sessions provider registered, it also
// times a host's first pause on the sessions path: hosts of its own, each
// one process that makes one first pause, from its own folder (with the
// guard) and from the folder without it, in turns.

#include <windows.h>

#include <cstdio>
#include <vector>

#include "adapters/sessions/SessionsImpl.h"
#include "benchmarks/Stopwatch.h"
#include "callguard/library/GuardedSessionsPlayer.h"
#include "harness/Processes.h"
#include "harness/StandinPlayer.h"
#include "harness/Waiting.h"
#include "win/UniqueHandle.h"
#include "benchmarks/Usage.h"
#include "callguard/library/CallGuard.h"
#include "common/CommandLine.h"
#include "common/ProgramFrame.h"
#include "harness/ProgramFolder.h"

namespace {

using vexlo::callguard::record::CallRecord;
using vexlo::sessions::PausedSession;

// The target for a later request's extra time.
const double kTargetMs = 0.2;
// The target for a first pause with the guard against one without it.
const double kFirstPauseRatio = 1.15;
const int kMaxHosts = 25; // each a process of its own

// As a host's first request on the sessions path: the manager asks whether
// sessions are open, then pauses. Yields the request's microseconds.
int firstPause() {
    auto log = VexloLogManager::CLogManager::inMemory();
    vexlo::callguard::library::GuardedSessionsPlayer player(
        new MediaPlayerAdapter::SessionsImpl(log));
    const double took = timeMs([&] {
        if (player.isMediaPlayerOpen())
            player.pauseMedia(0);
    });
    player.playMedia(0);
    return int(took * 1000);
}

// The microseconds of a first pause in a host started from `program`; -1
// when it could not run.
double hostsFirstPauseMs(const std::wstring& program) {
    std::wstring commandLine = L"\"" + program + L"\" --first-pause";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started = {};
    if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &started))
        return -1;
    const vexlo::win::UniqueHandle process(started.hProcess), thread(started.hThread);
    DWORD code = 0;
    if (WaitForSingleObject(process.get(), 60000) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(process.get(), &code))
        return -1;
    return double(code) / 1000;
}

// The first pause with the guard and without it, in turns. Yields whether
// its target was met.
bool measureFirstPause(int runs) {
    const std::wstring guarded = vexlo::harness::besideThisProgram(L"guard_benchmark.exe");
    const std::wstring unguarded =
        vexlo::harness::besideThisProgram(L"unguarded\\guard_benchmark.exe");
    vexlo::harness::StandinPlayer session("playing", "MusicApp.exe");
    runs = runs < kMaxHosts ? runs : kMaxHosts;
    std::vector<double> with, without, ratios;
    // A host's guard ends after its host: the next host starts once it has.
    const auto guardsEnded = [] {
        vexlo::harness::waitUntil(
            [] { return vexlo::harness::processesNamed(L"VexloCallGuard.exe").empty(); }, 10000);
    };
    for (int run = 0; run < runs; ++run) {
        const double a = hostsFirstPauseMs(guarded);
        guardsEnded();
        session.operate(vexlo::standins::kSessionPlay);
        const double b = hostsFirstPauseMs(unguarded);
        session.operate(vexlo::standins::kSessionPlay);
        if (a <= 0 || b <= 0)
            continue;
        with.push_back(a);
        without.push_back(b);
        ratios.push_back(a / b);
    }
    if (ratios.empty()) {
        std::printf("  a host's first pause on the sessions path: no host could run\n");
        return false;
    }
    const Figure ratio = figureOf(ratios);
    const bool met = ratio.median <= kFirstPauseRatio;
    std::printf("\nA host's first pause on the sessions path, one playing session, ms (median "
                "of %zu hosts,\neach a process of its own, taken in turns; baseline: the same "
                "first pause without the\nguard beside the library; target: within %.2f x)\n\n",
                ratios.size(), kFirstPauseRatio);
    const Figure a = figureOf(with), b = figureOf(without);
    std::printf("  with the guard      %s\n", show(a).c_str());
    std::printf("  without the guard   %s\n", show(b).c_str());
    std::printf("  ratio, host by host %s%s (of the medians: %.2f)\n", show(ratio).c_str(),
                met ? "" : " MISSED", a.median / b.median);
    return met;
}

std::vector<PausedSession> twoSessions() {
    std::vector<PausedSession> sessions;
    for (size_t i = 0; i < 2; ++i) {
        PausedSession session{L"Browser.exe", i, 2, {}};
        session.pausedAt.hasItem = true;
        session.pausedAt.item = {L"A title of some length, as players give them", L"An artist",
                                 L""};
        sessions.push_back(session);
    }
    return sessions;
}

int measure(int runs) {
    const bool present =
        GetFileAttributesW(vexlo::harness::besideThisProgram(L"VexloCallGuard.exe").c_str()) !=
        INVALID_FILE_ATTRIBUTES;
    std::printf("The call guard program is %s beside the library (%d runs per figure).\n",
                present ? "present" : "absent", runs);
    vexlo::callguard::library::CallGuard& guard = vexlo::callguard::library::CallGuard::instance();
    const double first = timeMs([&] { guard.recordStartingTheGuard(); });
    std::printf("  first pause's extra time (%s):  %.2f ms\n",
                present ? "the guard's start" : "the one try to start it", first);
    const std::vector<PausedSession> sessions = twoSessions();
    // As a pause writes it: the classic flag before the adapter's request and
    // after it, the sessions once their pauses succeeded and again with where
    // each was.
    const Figure pause = figureMs(runs, [&] {
        if (CallRecord* record = guard.record()) {
            vexlo::callguard::record::writeWmpPaused(*record, true);
            vexlo::callguard::record::writeWmpPaused(*record, true);
            vexlo::callguard::record::writeSessions(*record, sessions);
            vexlo::callguard::record::writeSessions(*record, sessions);
        }
    });
    const Figure resume = figureMs(runs, [&] {
        if (CallRecord* record = guard.record()) {
            vexlo::callguard::record::writeWmpPaused(*record, false);
            vexlo::callguard::record::writeSessions(*record, {});
        }
    });
    std::printf("  every later pause's extra time (the record, 2 sessions):  %s ms\n",
                show(pause, "%.4f").c_str());
    std::printf("  every later resume's extra time (the record):  %s ms\n",
                show(resume, "%.4f").c_str());
    const bool kept = pause.median < kTargetMs && resume.median < kTargetMs;
    std::printf("  target: under %.1f ms each: %s\n", kTargetMs, kept ? "met" : "MISSED");
    const bool firstMet = !present || measureFirstPause(runs);
    return kept && firstMet ? 0 : 3;
}

} // namespace

int main(int argc, char** argv) {
    return vexlo::programs::runProgram("benchmark.sh guard", kUsage, argc, argv, [&] {
        int runs = 2000;
        for (int i = 1; i < argc; ++i) {
            const std::string option = argv[i];
            if (option == "--first-pause")
                return firstPause();
            if (option != "--runs")
                throw vexlo::programs::UsageError("unknown option " + option);
            runs = int(vexlo::programs::numberIn(vexlo::programs::valueAfter(argc, argv, i), option,
                                                 1, 100000));
        }
        return measure(runs);
    });
}
