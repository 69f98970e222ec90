// process_test_benchmark.exe: where a connection attempt's time goes. Prints
// the library's process test beside plain loops of the same and of other
// Win32 calls at several numbers of extra idle processes, one connection
// attempt split into its parts, and the wall times of a pause and a resume
// beside their floors. Every figure is the median of repeated runs.
//
//   process_test_benchmark.exe [--extra 10,100,500] [--runs N] [--request-runs N]

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "CLogManager.h"
#include "ProcessLoops.h"
#include "ProcessInformation.h"
#include "Processes.h"
#include "ProgramFolder.h"
#include "RemotingProtocol.h"
#include "Stopwatch.h"
#include "TestWindow.h"
#include "UniqueHandle.h"
#include "WMPImplTestAccess.h"

using MediaPlayerAdapter::WMPImpl;
using MediaPlayerAdapter::WMPImplTestAccess;
using Win32::UniqueHandle;

namespace {

// The defaults hold for each option not given. extras are numbers of idle processes on top of the
// system's own; runs applies to the process tests, requestRuns to the pause and resume.
struct Options {
    std::vector<int> extras{10, 100, 500};
    int runs = 15;
    int requestRuns = 5;
};

// Throws std::invalid_argument for a refused text, which main turns into the usage message. strtol
// stops at the first character it cannot read, so "12x" leaves end at the x and is refused. An
// empty text needs its own test, as end would then already stand at the terminator.
int number(const std::string& text, const char* option) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 0 || value > 5000)
        throw std::invalid_argument(std::string(option) + " takes numbers from 0 to 5000");
    return value;
}

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--extra" && i + 1 < argc) {
            options.extras.clear();
            std::stringstream list(argv[++i]);
            // "10,,100" yields an empty item between the commas, which number refuses.
            for (std::string item; std::getline(list, item, ',');)
                options.extras.push_back(number(item, "--extra"));
        } else if (option == "--runs" && i + 1 < argc) {
            // 0 becomes 1, because median reads the middle element and needs at least one time.
            options.runs = std::max(1, number(argv[++i], "--runs"));
        } else if (option == "--request-runs" && i + 1 < argc) {
            options.requestRuns = std::max(1, number(argv[++i], "--request-runs"));
        } else {
            throw std::invalid_argument("unknown option " + option);
        }
    }
    return options;
}

// Idle processes of the benchmark's own, ended with it.
class IdleProcesses {
public:
    // The semaphore starts at 0 and each idle process releases it once, so one wait in growTo
    // matches one process that is up. m_name is declared before m_ready and so is already built
    // when it is used here.
    IdleProcesses() : m_ready(CreateSemaphoreW(nullptr, 0, 100000, m_name.c_str())) {}
    ~IdleProcesses() {
        // All are told to end before the first wait, so they go down together; the waits, up to 10
        // s each, keep them out of later process lists.
        for (const UniqueHandle& process : m_processes)
            TerminateProcess(process.get(), 0);
        for (const UniqueHandle& process : m_processes)
            WaitForSingleObject(process.get(), 10000);
    }
    size_t count() const { return m_processes.size(); }

    // Starts processes until `total` run, each up before this returns.
    void growTo(size_t total) {
        const std::wstring program = harness::programFolder() + L"\\vexlo_idle.exe";
        // The number never shrinks: after 100, a total of 10 starts nothing and 100 stay.
        while (m_processes.size() < total) {
            // CreateProcessW may write into its command line, so each start gets a fresh writable
            // string. Its first word stands for the program; the idle process takes the rest as
            // the semaphore's name.
            std::wstring commandLine = L"vexlo_idle.exe " + m_name;
            STARTUPINFOW startup = {};
            startup.cb = sizeof startup;
            Win32::ProcessInformation started;
            if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0,
                                nullptr, nullptr, &startup, started.receive()))
                throw std::runtime_error("cannot start vexlo_idle.exe (error " +
                                         std::to_string(GetLastError()) + ")");
            // Stored before the wait, so that the destructor also ends a process that never
            // reports itself.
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

struct Row {
    size_t processes;
    double library, bare, toolhelp, imageName;
};

void printProcessTests(const std::vector<Row>& rows, int runs) {
    std::printf("Process test with the remoting program absent, so that every process is "
                "examined\n(median of %d runs; target: library within 1.10 x the bare loop)\n\n",
                runs);
    std::printf("  processes  library ms  bare loop ms  ratio  us/process  toolhelp ms  "
                "image name ms\n");
    for (const Row& row : rows) {
        // 6.3 ms against 6.0 ms gives 1.05 and passes; 7.2 ms against 6.0 ms gives 1.20 and is
        // marked.
        const double ratio = row.library / row.bare;
        std::printf("  %9zu  %10.2f  %12.2f  %5.2f%s  %10.0f  %11.2f  %13.2f\n", row.processes,
                    row.library, row.bare, ratio, ratio <= 1.10 ? " " : "!",
                    row.library * 1000 / row.processes, row.toolhelp, row.imageName);
    }
    // Linear growth: each added process costs about the same.
    std::printf("\n  cost of each added process (us), library / bare loop:");
    for (size_t i = 1; i < rows.size(); ++i) {
        // Subtracted as doubles, since a size_t difference would wrap when the list got shorter;
        // such pairs are left out, as are equal ones, which would divide by zero. From 20 to 120
        // processes and 1.0 to 6.0 ms, the cost is 5.0 * 1000 / 100 = 50 us each.
        const double added = double(rows[i].processes) - double(rows[i - 1].processes);
        if (added > 0)
            std::printf("  %zu-%zu: %.0f / %.0f", rows[i - 1].processes, rows[i].processes,
                        (rows[i].library - rows[i - 1].library) * 1000 / added,
                        (rows[i].bare - rows[i - 1].bare) * 1000 / added);
    }
    std::printf("\n");
}

void measureRequests(const Options& options) {
    harness::endProcessesNamed(RemotingProtocol::kExecutableNameW);
    auto log = VexloLogManager::CLogManager::inMemory();
    WMPImpl* adapter = WMPImpl::getInstance(log);
    harness::TestWindow player(RemotingProtocol::kPlayerWindowClass,
                               RemotingProtocol::kPlayerWindowTitle);
    if (!WMPImplTestAccess::connect(*adapter, 0)) // starts the remoting program
        throw std::runtime_error("the remoting program did not show its window");

    // The attempt's rest is small beside the noise of a process test under Wine:
    // each run measures a process test, a sleep and an attempt side by side and
    // keeps its own rest, and the rest's median comes from these. Both process
    // tests come straight after a sleep, as their costs depend on it.
    const int runs = std::max(options.runs, 51);
    std::vector<double> sleeps, processTests, attempts, rests, lookUps;
    for (int run = 0; run < runs; ++run) {
        processTests.push_back(timeMs([] { WMPImplTestAccess::remotingProcessRunning(); }));
        sleeps.push_back(timeMs([] { Sleep(50); }));
        attempts.push_back(timeMs([&] { WMPImplTestAccess::connect(*adapter, 0); }));
        // An attempt of 52.4 ms with a sleep of 50.2 ms and a test of 1.9 ms leaves a rest of 0.3
        // ms.
        rests.push_back(attempts.back() - sleeps.back() - processTests.back());
        lookUps.push_back(timeMs([] { FindWindowW(nullptr, RemotingProtocol::kWindowTitle); }));
    }
    const double processTest = median(processTests), rest = median(rests);
    size_t listed = 0;
    // Run for its count only: listed is set before the search, so it is complete although the loop
    // stops at the running program.
    bareModuleNameLoop(listed);
    std::printf("\nOne connection attempt, the remoting program running with its window "
                "(%zu processes, median of %d runs)\n\n",
                listed, runs);
    std::printf("  attempt %.2f ms: sleep %.2f ms, process test %.2f ms, rest %.3f ms "
                "(target: rest under 1 ms)%s\n",
                median(attempts), median(sleeps), processTest, rest, rest < 1 ? "" : "  !");
    std::printf("  of the rest, the window look-up (FindWindowW) alone takes %.3f ms\n",
                median(lookUps));

    const double pause = medianMs(options.requestRuns, [&] {
        adapter->pauseMedia(0);
        // Cleared after each pause, so that no run starts with the flag set by the run before.
        WMPImplTestAccess::mediaPausedByUs() = false;
    });
    WMPImplTestAccess::mediaPausedByUs() = true;
    const double resume = medianMs(options.requestRuns, [&] {
        // Each resume starts with the flag set, whatever the previous playMedia did to it.
        WMPImplTestAccess::mediaPausedByUs() = true;
        adapter->playMedia(0);
    });
    std::printf("\nRequests that post their message (median of %d runs)\n\n", options.requestRuns);
    // With a process test of 2 ms the floors are 52 ms for the pause and 804 ms for the resume.
    std::printf("  pause   %8.2f ms   floor %8.2f ms (50 ms + one process test)\n", pause,
                50 + processTest);
    std::printf("  resume  %8.2f ms   floor %8.2f ms (800 ms + two process tests)\n", resume,
                800 + 2 * processTest);

    delete static_cast<MediaPlayerInterface::IMediaPlayerFunctions*>(adapter);
    harness::endProcessesNamed(RemotingProtocol::kExecutableNameW);
}

int run(const Options& options) {
    // With the program gone no loop can stop early at a match, so the timings cover the full list.
    harness::endProcessesNamed(RemotingProtocol::kExecutableNameW);
    std::vector<Row> rows;
    {
        // The enclosing scope ends the idle processes before measureRequests, whose process tests
        // would otherwise list them too.
        IdleProcesses idle;
        std::vector<int> sizes{0};
        sizes.insert(sizes.end(), options.extras.begin(), options.extras.end());
        for (const int extra : sizes) {
            idle.growTo(extra);
            Row row{};
            size_t ignored = 0;
            // The order of the actions fixes the index of each median below. The bare loop also
            // fills row.processes, overwritten by each run; the counts of the last two loops are
            // dropped.
            const std::vector<double> medians = interleavedMediansMs(
                options.runs,
                {[] { WMPImplTestAccess::remotingProcessRunning(); },
                 [&] { bareModuleNameLoop(row.processes); }, [&] { toolhelpSnapshotLoop(ignored); },
                 [&] { imageNameLoop(ignored); }});
            row.library = medians[0];
            row.bare = medians[1];
            row.toolhelp = medians[2];
            row.imageName = medians[3];
            rows.push_back(row);
            std::fprintf(stderr, "measured with %d extra processes\n", extra);
        }
    }
    printProcessTests(rows, options.runs);
    measureRequests(options);
    return 0;
}

} // namespace

// The exit status is 0 after a full run, even with figures marked as missing their targets, 2 for
// a bad command line and 1 for another failure. invalid_argument is caught first because the
// std::exception handler would take it too.
int main(int argc, char** argv) {
    try {
        return run(parse(argc, argv));
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr,
                     "process_test_benchmark: %s\nusage: process_test_benchmark.exe "
                     "[--extra 10,100,500] [--runs N] [--request-runs N]\n",
                     error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "process_test_benchmark: %s\n", error.what());
        return 1;
    }
}
