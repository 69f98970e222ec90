// process_test_benchmark.exe: where a connection attempt's time goes. Prints
// the library's process test beside plain loops of the same and of other
// Win32 calls at several numbers of extra idle processes, one connection
// attempt split into its parts, and the wall times of a pause and a resume
// beside their floors. Every figure is the median of repeated runs, with its
// spread; the exit status is 3 when a figure misses its target.
//
//   process_test_benchmark.exe [--extra 10,100,500] [--runs N] [--request-runs N] [--help]

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "CLogManager.h"
#include "benchmarks/ProcessLoops.h"
#include "win/ProcessInformation.h"
#include "harness/Processes.h"
#include "harness/ProgramFolder.h"
#include "protocol/RemotingProtocol.h"
#include "benchmarks/Stopwatch.h"
#include "harness/TestWindow.h"
#include "win/UniqueHandle.h"
#include "access/WMPImplTestAccess.h"
#include "common/ProgramFrame.h"
#include "benchmarks/Usage.h"

using MediaPlayerAdapter::WMPImpl;
using MediaPlayerAdapter::WMPImplTestAccess;
using vexlo::win::UniqueHandle;

namespace {

struct Options {
    std::vector<int> extras{10, 100, 500};
    int runs = 15;
    int requestRuns = 5;
};

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--extra") {
            options.extras.clear();
            const std::string list = vexlo::programs::valueAfter(argc, argv, i);
            std::stringstream items(list + ",");
            for (std::string item; std::getline(items, item, ',');)
                options.extras.push_back(vexlo::programs::numberIn(item, option, 0, 5000));
        } else if (option == "--runs") {
            options.runs = vexlo::programs::numberIn(vexlo::programs::valueAfter(argc, argv, i),
                                                     option, 1, 1000);
        } else if (option == "--request-runs") {
            options.requestRuns = vexlo::programs::numberIn(
                vexlo::programs::valueAfter(argc, argv, i), option, 1, 1000);
        } else {
            throw vexlo::programs::UsageError("unknown option " + option);
        }
    }
    return options;
}

// Idle processes of the benchmark's own, ended with it.
class IdleProcesses {
public:
    IdleProcesses() : m_ready(CreateSemaphoreW(nullptr, 0, 100000, m_name.c_str())) {}
    ~IdleProcesses() {
        for (const UniqueHandle& process : m_processes)
            TerminateProcess(process.get(), 0);
        for (const UniqueHandle& process : m_processes)
            WaitForSingleObject(process.get(), 10000);
    }
    size_t count() const { return m_processes.size(); }

    // Starts processes until `total` run, each up before this returns.
    void growTo(size_t total) {
        const std::wstring program = vexlo::harness::programFolder() + L"\\vexlo_idle.exe";
        while (m_processes.size() < total) {
            std::wstring commandLine = L"vexlo_idle.exe " + m_name;
            STARTUPINFOW startup = {};
            startup.cb = sizeof startup;
            vexlo::win::ProcessInformation started;
            if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0,
                                nullptr, nullptr, &startup, started.receive()))
                throw std::runtime_error("cannot start vexlo_idle.exe (error " +
                                         std::to_string(GetLastError()) + ")");
            m_processes.push_back(started.takeProcess());
            if (WaitForSingleObject(m_ready.get(), 30000) != WAIT_OBJECT_0)
                throw std::runtime_error("an idle process did not come up in 30 s");
        }
    }

private:
    std::wstring m_name = L"VexloBenchmarkIdle" + std::to_wstring(GetCurrentProcessId());
    UniqueHandle m_ready;
    std::vector<UniqueHandle> m_processes;
};

// Below this many processes a process test takes a fraction of a millisecond,
// and its ratio to the bare loop is the machine's noise rather than the
// library's cost: printed, but not judged.
const size_t kJudgedFromProcesses = 100;
const double kRatioTarget = 1.10;
const double kRestTargetMs = 1.0;
const int kAttemptRuns = 51;

struct Row {
    size_t processes;
    Figure library, bare, ratio, toolhelp, imageName;
};

// Counts the figures that miss their targets.
struct Verdict {
    int missed = 0;
    const char* mark(bool judged, bool met) {
        if (!judged)
            return "~";
        if (met)
            return " ";
        ++missed;
        return "!";
    }
};

void printProcessTests(const std::vector<Row>& rows, int runs, Verdict& verdict) {
    std::printf(
        "Process test with the remoting program absent, so that every process is "
        "examined\n(median of %d runs: --runs, 10th-90th percentile in brackets; target: the "
        "library within %.2f x the bare loop\nfrom %zu processes up)\n\n"
        "  baselines: the bare loop, the same calls (fixed: each process is opened and its "
        "image named);\n  toolhelp, one process snapshot, the floor of the machine; image "
        "name, the naming alone\n\n",
        runs, kRatioTarget, kJudgedFromProcesses);
    std::printf(
        "  processes  library ms                bare loop ms              ratio              "
        "us/process  toolhelp ms  image name ms\n");
    for (const Row& row : rows) {
        const char* mark =
            verdict.mark(row.processes >= kJudgedFromProcesses, row.ratio.median <= kRatioTarget);
        std::printf("  %9zu  %-24s  %-24s  %-17s%s  %10.0f  %11.2f  %13.2f\n", row.processes,
                    show(row.library).c_str(), show(row.bare).c_str(), show(row.ratio).c_str(),
                    mark, row.library.median * 1000 / row.processes, row.toolhelp.median,
                    row.imageName.median);
    }
    std::printf("\n  marks: ! misses its target; ~ too few processes to judge (noise)\n");
    // Linear growth: each added process costs about the same.
    std::printf("  cost of each added process (us), library / bare loop:");
    for (size_t i = 1; i < rows.size(); ++i) {
        const double added = double(rows[i].processes) - double(rows[i - 1].processes);
        if (added > 0)
            std::printf("  %zu-%zu: %.0f / %.0f", rows[i - 1].processes, rows[i].processes,
                        (rows[i].library.median - rows[i - 1].library.median) * 1000 / added,
                        (rows[i].bare.median - rows[i - 1].bare.median) * 1000 / added);
    }
    std::printf("\n");
}

// One connection attempt with the remoting program running, beside its
// parts; yields the fastest process test measured.
double measureAttempts(WMPImpl& adapter, const Options& options, Verdict& verdict) {
    // The attempt's rest is small beside the noise of a process test under Wine:
    // each run measures a process test, a sleep and an attempt side by side and
    // keeps its own rest, and the rest's figure comes from these. Both process
    // tests come straight after a sleep, as their costs depend on it. A
    // difference of noisy parts needs more runs than a figure of its own:
    // kAttemptRuns at least, whatever --runs says.
    const int runs = std::max(options.runs, kAttemptRuns);
    std::vector<double> sleeps, processTests, attempts, rests, lookUps;
    for (int run = 0; run < runs; ++run) {
        processTests.push_back(timeMs([] { WMPImplTestAccess::remotingProcessRunning(); }));
        sleeps.push_back(timeMs([] { Sleep(50); }));
        attempts.push_back(timeMs([&] { WMPImplTestAccess::connect(adapter, 0); }));
        rests.push_back(attempts.back() - sleeps.back() - processTests.back());
        lookUps.push_back(timeMs([] { FindWindowW(nullptr, vexlo::protocol::kWindowTitle); }));
    }
    const Figure processTest = figureOf(processTests), rest = figureOf(rests);
    size_t listed = 0;
    bareModuleNameLoop(listed);
    std::printf("\nOne connection attempt, the remoting program running with its window "
                "(%zu processes, median of %d runs: --runs, but %d at least)\n\n",
                listed, runs, kAttemptRuns);
    std::printf("  attempt        %s ms\n", show(figureOf(attempts)).c_str());
    std::printf("  sleep          %s ms\n", show(figureOf(sleeps)).c_str());
    std::printf("  process test   %s ms\n", show(processTest).c_str());
    std::printf("  rest           %s ms%s (target: under %.0f ms)\n", show(rest, "%.3f", 0).c_str(),
                verdict.mark(true, rest.median < kRestTargetMs), kRestTargetMs);
    std::printf("  the rest is the attempt less the other two, run by run; a difference of\n"
                "  noisy parts, so values below 0 are noise and shown as 0\n");
    std::printf("  of the rest, the window look-up (FindWindowW) alone: %s ms\n",
                show(figureOf(lookUps), "%.3f").c_str());
    return *std::min_element(processTests.begin(), processTests.end());
}

// Requests that post their message, beside their floors.
void measurePostingRequests(WMPImpl& adapter, const Options& options, double fastestTest) {
    // The floors are of the processes running now, each run's: a request's
    // waits and the fastest process test measured beside it, so that no
    // request can be below its floor.
    std::vector<double> pauses, resumes;
    const auto processTestNow = [&] {
        fastestTest =
            std::min(fastestTest, timeMs([] { WMPImplTestAccess::remotingProcessRunning(); }));
    };
    for (int run = 0; run < options.requestRuns; ++run) {
        processTestNow();
        pauses.push_back(timeMs([&] { adapter.pauseMedia(0); }));
        WMPImplTestAccess::mediaPausedByUs() = true;
        processTestNow();
        resumes.push_back(timeMs([&] { adapter.playMedia(0); }));
        WMPImplTestAccess::mediaPausedByUs() = false;
    }
    std::printf("\nRequests that post their message (median of %d runs: --request-runs)\n\n",
                options.requestRuns);
    std::printf("  pause   %s ms   floor %8.2f ms (50 ms + the fastest process test)\n",
                show(figureOf(pauses)).c_str(), 50 + fastestTest);
    std::printf("  resume  %s ms   floor %8.2f ms (800 ms + two of the fastest process test)\n",
                show(figureOf(resumes)).c_str(), 800 + 2 * fastestTest);
}

void measureRequests(const Options& options, Verdict& verdict) {
    vexlo::harness::endProcessesNamed(vexlo::protocol::kExecutableNameW);
    auto log = VexloLogManager::CLogManager::inMemory();
    WMPImpl* adapter = WMPImpl::getInstance(log);
    vexlo::harness::TestWindow player(vexlo::protocol::kPlayerWindowClass,
                                      vexlo::protocol::kPlayerWindowTitle);
    if (!WMPImplTestAccess::connect(*adapter, 0)) // starts the remoting program
        throw std::runtime_error("the remoting program did not show its window");
    const double fastestTest = measureAttempts(*adapter, options, verdict);
    measurePostingRequests(*adapter, options, fastestTest);
    delete static_cast<MediaPlayerInterface::IMediaPlayerFunctions*>(adapter);
    vexlo::harness::endProcessesNamed(vexlo::protocol::kExecutableNameW);
}

Row measureRow(int runs) {
    Row row{};
    size_t ignored = 0;
    const auto times = interleavedTimesMs(
        runs, {[] { WMPImplTestAccess::remotingProcessRunning(); },
               [&] { bareModuleNameLoop(row.processes); }, [&] { toolhelpSnapshotLoop(ignored); },
               [&] { imageNameLoop(ignored); }});
    std::vector<double> ratios;
    for (int run = 0; run < runs; ++run)
        ratios.push_back(times[0][run] / times[1][run]);
    row.library = figureOf(times[0]);
    row.bare = figureOf(times[1]);
    row.ratio = figureOf(ratios);
    row.toolhelp = figureOf(times[2]);
    row.imageName = figureOf(times[3]);
    return row;
}

int run(const Options& options) {
    vexlo::harness::endProcessesNamed(vexlo::protocol::kExecutableNameW);
    Verdict verdict;
    std::vector<Row> rows;
    {
        IdleProcesses idle;
        // Each number once: no extra process, the baseline, is always measured.
        std::vector<int> sizes{0};
        for (const int extra : options.extras)
            if (std::find(sizes.begin(), sizes.end(), extra) == sizes.end())
                sizes.push_back(extra);
        for (const int extra : sizes) {
            idle.growTo(extra);
            rows.push_back(measureRow(options.runs));
            std::fprintf(stderr,
                         extra ? "measured with %d extra processes\n"
                               : "measured with no extra process (%d: always measured, the "
                                 "baseline of the others)\n",
                         extra);
        }
    }
    printProcessTests(rows, options.runs, verdict);
    measureRequests(options, verdict);
    if (verdict.missed > 0) {
        std::printf("\n%d figure(s) missed their targets (marked !)\n", verdict.missed);
        return 3;
    }
    std::printf("\nEvery judged figure met its target.\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return vexlo::programs::runProgram("benchmark.sh", kUsage, argc, argv,
                                       [&] { return run(parse(argc, argv)); });
}
