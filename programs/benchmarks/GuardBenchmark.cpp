// guard_benchmark.exe: what the call guard costs a host's requests. The
// first request that pauses starts the guard (or, without the program, tries
// to once); every later pause and resume writes the record beside the
// adapters' work. Run from a folder with the guard program and from one
// without (tools/benchmark.sh guard runs both); each run prints its figures.

#include <windows.h>

#include <cstdio>
#include <vector>

#include "benchmarks/Stopwatch.h"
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
    return kept ? 0 : 3;
}

} // namespace

int main(int argc, char** argv) {
    return vexlo::programs::runProgram("benchmark.sh guard", kUsage, argc, argv, [&] {
        int runs = 2000;
        for (int i = 1; i < argc; ++i) {
            const std::string option = argv[i];
            if (option != "--runs")
                throw vexlo::programs::UsageError("unknown option " + option);
            runs = int(vexlo::programs::numberIn(vexlo::programs::valueAfter(argc, argv, i), option,
                                                 1, 100000));
        }
        return measure(runs);
    });
}
