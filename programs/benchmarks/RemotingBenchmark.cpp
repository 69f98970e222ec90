// remoting_benchmark.exe: the remoting program's time from a request to the
// player's command, through the stand-in control in remote mode beside the
// media-key path (the control set absent), with the shipped remoting program
// and the stand-in player; and the delay of a play request, as a host posts
// it, made in the middle of a flood of 10,000 pauses. Run with the stand-in
// control registered (tools/benchmark.sh remoting does so).
//
//   remoting_benchmark.exe [--runs N] [--help]

#include <windows.h>

#include <cstdio>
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
// player has received it, the player paused by the program before.
double playInFlood(HWND remoting, vexlo::harness::StandinPlayer& player) {
    timeToCommand(remoting, player, vexlo::protocol::kPauseRequest);
    for (int i = 0; i < kFlood / 2; ++i)
        PostMessageW(remoting, vexlo::protocol::kPauseRequest, 0, 0);
    const double start = nowMs();
    PostMessageW(remoting, vexlo::protocol::kPlayRequest, 0, 0);
    for (int i = 0; i < kFlood / 2; ++i)
        PostMessageW(remoting, vexlo::protocol::kPauseRequest, 0, 0);
    double played = 0;
    const auto arrived = [&] {
        for (const std::string& event : player.newEvents()) {
            if (event.find(" play") != std::string::npos)
                played = nowMs();
            else if (played)
                return true; // the flood's pause after it: the flood is served
        }
        return false;
    };
    if (!vexlo::harness::waitUntil(arrived, kArrivalMs * 3, 1))
        throw std::runtime_error("the flood was not served within 30 s");
    timeToCommand(remoting, player, vexlo::protocol::kPlayRequest); // playing again
    return played - start;
}

void measureFlood() {
    setMode(L"remote");
    vexlo::harness::StandinPlayer player;
    player.newEvents(); // its "ready" line
    const HWND window = startRemoting();
    std::vector<double> delays;
    for (int flood = 0; flood < kFloods; ++flood)
        delays.push_back(playInFlood(window, player));
    std::printf("\nA play posted in the middle of %d pauses, to the player's command, ms\n"
                "(median of %d floods, remote control (stand-in); target 100)\n  %s\n",
                kFlood, kFloods, show(figureOf(delays)).c_str());
    vexlo::harness::endProcessesNamed(vexlo::protocol::kExecutableNameW);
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
        measureFlood();
        return 0;
    });
}
