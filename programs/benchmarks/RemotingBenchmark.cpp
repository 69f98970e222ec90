// remoting_benchmark.exe: the remoting program's time from a request to the
// player's command, through the stand-in control in remote mode beside the
// media-key path (the control set absent), with the shipped remoting program
// and the stand-in player; and the delay of a play request, as a host posts
// it, made in the middle of a flood of 10,000 pauses. Run with the stand-in
// control registered (tools/benchmark.sh remoting does so).
//
//   remoting_benchmark.exe [--runs N] [--help]

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>
#include <stdexcept>
#include <string>

#include "harness/Processes.h"
#include "harness/ProgramFolder.h"
#include "protocol/RemotingProtocol.h"
#include "harness/StandinPlayer.h"
#include "benchmarks/Stopwatch.h"
#include "win/UniqueHandle.h"
#include "harness/Waiting.h"
#include "win/TextConversion.h"
#include "common/ProgramFrame.h"
#include "standins/common/StandinProtocol.h"
#include "benchmarks/Usage.h"

namespace {

const DWORD kArrivalMs = 10000;
const int kFlood = 10000; // pauses around the play
const int kFloods = 5;
const double kFloodTargetMs = 100;
const double kFloodAgainstUnflooded = 2.0;

// A figure that missed its target: the benchmark says so by its exit code.
struct TargetMissed {};

void setMode(const std::wstring& mode) {
    RegSetKeyValueW(HKEY_CURRENT_USER, vexlo::standins::kControlSettings, L"Mode", REG_SZ,
                    mode.c_str(), DWORD((mode.size() + 1) * sizeof(wchar_t)));
}

// Milliseconds from posting `request` to the remoting window until the
// player has received its command.
double timeToCommand(HWND remoting, vexlo::harness::StandinPlayer& player, UINT request) {
    const double start = nowMs();
    PostMessageW(remoting, request, 0, 0);
    if (!vexlo::harness::waitUntil([&] { return !player.newEvents().empty(); }, kArrivalMs, 1))
        throw std::runtime_error("the player received no command within 10 s");
    return nowMs() - start;
}

// The serving window of the shipped remoting program, started afresh.
HWND startRemoting() {
    vexlo::harness::endProcessesNamed(vexlo::protocol::kExecutableNameW);
    const std::string folder = vexlo::protocol::kMediaInterfaceFolder;
    HWND window = nullptr;
    const vexlo::win::UniqueHandle remoting(vexlo::harness::startRemotingProgram(
        vexlo::harness::programFolder() + L"\\" + vexlo::win::widen(folder) + L"\\" +
            vexlo::protocol::kExecutableNameW,
        kArrivalMs, window));
    if (!window)
        throw std::runtime_error("the remoting program showed no window");
    return window;
}

// Milliseconds from posting a play in the middle of kFlood pauses until the
// player has received it, the player paused by the program before. The
// second half of the flood is posted from a thread of the benchmark's own
// while this one watches the player's record, so that the play is seen when
// it reaches the player, not once the posting is over.
double playInFlood(HWND remoting, vexlo::harness::StandinPlayer& player) {
    timeToCommand(remoting, player, vexlo::protocol::kPauseRequest);
    for (int i = 0; i < kFlood / 2; ++i)
        PostMessageW(remoting, vexlo::protocol::kPauseRequest, 0, 0);
    const double start = nowMs();
    PostMessageW(remoting, vexlo::protocol::kPlayRequest, 0, 0);
    std::thread poster([remoting] {
        for (int i = 0; i < kFlood / 2; ++i)
            PostMessageW(remoting, vexlo::protocol::kPauseRequest, 0, 0);
    });
    double played = 0;
    bool served = false;
    const auto arrived = [&] {
        for (const std::string& event : player.newEvents()) {
            if (event.find(" play") != std::string::npos)
                played = nowMs();
            else if (played)
                served = true; // the flood's pause after it
        }
        return played > 0;
    };
    const bool seen = vexlo::harness::waitUntil(arrived, kArrivalMs * 3, 0);
    poster.join();
    if (!seen || !vexlo::harness::waitUntil([&] { return arrived() && served; }, kArrivalMs * 3, 1))
        throw std::runtime_error("the flood was not served within 30 s");
    timeToCommand(remoting, player, vexlo::protocol::kPlayRequest); // playing again
    return played - start;
}

// A bare flood: a window of the benchmark's own, on a thread of its own,
// sent the same flood around a marker; milliseconds from posting the marker
// until the window's thread received it. What posting and receiving the
// flood cost alone, with no work per message.
double bareFlood() {
    const UINT kMarker = WM_APP + 1, kFlooding = WM_APP + 2;
    std::atomic<double> received{0};
    std::atomic<HWND> window{nullptr};
    std::thread receiver([&] {
        const HWND own = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                         nullptr, nullptr);
        window = own;
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (message.message == kMarker)
                received = nowMs();
            else if (message.message == WM_APP + 3)
                break;
        }
        DestroyWindow(own);
    });
    while (!window)
        Sleep(1);
    for (int i = 0; i < kFlood / 2; ++i)
        PostMessageW(window, kFlooding, 0, 0);
    const double start = nowMs();
    PostMessageW(window, kMarker, 0, 0);
    std::thread poster([&] {
        for (int i = 0; i < kFlood / 2; ++i)
            PostMessageW(window, kFlooding, 0, 0);
        PostMessageW(window, WM_APP + 3, 0, 0);
    });
    poster.join();
    receiver.join();
    return received - start;
}

void measureFlood(int runs) {
    setMode(L"remote");
    vexlo::harness::StandinPlayer player;
    player.newEvents(); // its "ready" line
    const HWND window = startRemoting();
    std::vector<double> delays, unflooded, bare;
    for (int flood = 0; flood < kFloods; ++flood)
        delays.push_back(playInFlood(window, player));
    for (int run = 0; run < runs; ++run) {
        timeToCommand(window, player, vexlo::protocol::kPauseRequest);
        unflooded.push_back(timeToCommand(window, player, vexlo::protocol::kPlayRequest));
    }
    for (int flood = 0; flood < kFloods; ++flood)
        bare.push_back(bareFlood());
    const Figure flooded = figureOf(delays), alone = figureOf(unflooded);
    const bool met =
        flooded.median <= kFloodTargetMs && flooded.median <= kFloodAgainstUnflooded * alone.median;
    std::printf("\nA play posted in the middle of %d pauses, until it reaches the player, ms\n"
                "(median of %d floods, remote control (stand-in); target: within %.0f ms and "
                "%.0f x an\nunflooded play; baselines: the same play unflooded, and a bare "
                "flood of the same size)\n\n",
                kFlood, kFloods, kFloodTargetMs, kFloodAgainstUnflooded);
    std::printf("  the play in the flood          %s%s (%.2f x unflooded)\n", show(flooded).c_str(),
                met ? " " : "!", flooded.median / alone.median);
    std::printf("  the same play, unflooded       %s (median of %d)\n", show(alone).c_str(), runs);
    std::printf("  a bare flood's marker          %s (a window of the benchmark's own)\n",
                show(figureOf(bare)).c_str());
    vexlo::harness::endProcessesNamed(vexlo::protocol::kExecutableNameW);
    if (!met)
        throw TargetMissed();
}

void measure(const char* path, const wchar_t* mode, int runs) {
    setMode(mode);
    vexlo::harness::StandinPlayer player;
    player.newEvents(); // its "ready" line
    const HWND window = startRemoting();
    std::vector<double> pauses, plays;
    for (int run = 0; run < runs; ++run) {
        pauses.push_back(timeToCommand(window, player, vexlo::protocol::kPauseRequest));
        plays.push_back(timeToCommand(window, player, vexlo::protocol::kPlayRequest));
    }
    std::printf("  %-34s pause %-26s play %s\n", path, show(figureOf(pauses)).c_str(),
                show(figureOf(plays)).c_str());
    vexlo::harness::endProcessesNamed(vexlo::protocol::kExecutableNameW);
}

} // namespace

// The stand-in control's settings of the runs, removed however the benchmark ends.
struct SettingsRemoval {
    ~SettingsRemoval() { RegDeleteTreeW(HKEY_CURRENT_USER, vexlo::standins::kControlSettings); }
};

int main(int argc, char** argv) {
    return vexlo::programs::runProgram("benchmark.sh remoting", kUsage, argc, argv, [&] {
        const int runs = vexlo::programs::onlyNumberOption(argc, argv, "--runs", 1, 1000, 25);
        const SettingsRemoval removal;
        std::printf("From a request posted to the remoting program to the player's command, ms\n"
                    "(median of %d runs, 10th-90th percentile in brackets)\n\n",
                    runs);
        measure("remote control (stand-in)", L"remote", runs);
        measure("media keys (control absent)", L"absent", runs);
        try {
            measureFlood(runs);
        } catch (const TargetMissed&) {
            std::printf("\n  marks: ! misses its target\n1 figure(s) missed their targets\n");
            return 3;
        }
        return 0;
    });
}
