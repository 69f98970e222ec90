// coreaudio_benchmark.exe: what the Core Audio adapter's pass costs a pause
// and a resume whose policy lowers every app. With the stand-in endpoints
// registered (tools/benchmark.sh coreaudio does so), at 0, 1 and 10 apps
// playing with no media session, beside a bare loop of the same calls: the
// endpoints and their sessions listed and each playing session's volume set
// and set back, without the policy's decisions, the app names, the kept file
// and the log that the adapter adds. The two are taken in turns.
//
//   coreaudio_benchmark.exe [--runs N] [--help]

#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CLogManager.h"
#include "CMediaPolicy.h"
#include "adapters/coreaudio/CoreAudioImpl.h"
#include "benchmarks/Stopwatch.h"
#include "benchmarks/Usage.h"
#include "common/ProgramFrame.h"
#include "coreaudio/AudioSessionList.h"
#include "coreaudio/Ole32.h"
#include "harness/StandinPlayer.h"
#include "policy/CallPolicy.h"
#include "standins/common/StandinProtocol.h"

namespace {

using vexlo::coreaudio::ListedAudioSession;

// The floor: the same listing and volume calls, nothing else.
void barePass(const vexlo::coreaudio::Ole32& ole32, bool lower) {
    const vexlo::coreaudio::Ole32::Apartment apartment(ole32);
    HRESULT failure = S_OK;
    UINT endpoints = 0;
    for (const ListedAudioSession& session :
         vexlo::coreaudio::listAudioSessions(ole32, failure, endpoints)) {
        if (session.active && !session.systemSounds && session.processId != GetCurrentProcessId())
            session.volume->SetMasterVolume(
                lower ? session.level.volume * 0.5f : session.level.volume * 2.0f, nullptr);
    }
}

void measure(int runs) {
    VexloMediaPolicy::CMediaPolicy::setDefaultAction(VexloMediaPolicy::Lower, 50);
    vexlo::policy::beginCall(vexlo::policy::CallPolicy::readFromHost());
    auto log = VexloLogManager::CLogManager::inMemory();
    MediaPlayerAdapter::CoreAudioImpl adapter(log, nullptr);
    const vexlo::coreaudio::Ole32 ole32;
    std::printf("The Core Audio adapter's pass, lowering every app to 50%%, in ms (median of %d "
                "runs,\n10th-90th percentile in brackets). Baseline: a bare loop of the same "
                "calls (the endpoints\nand their sessions listed, each playing session's volume "
                "set), without the policy's\ndecisions, the app names, the kept file and the "
                "log; taken in turns with the adapter.\n\n",
                runs);
    std::printf("  %8s  %-7s  %-24s  %-24s\n", "sessions", "request", "adapter", "bare loop");
    std::vector<std::unique_ptr<vexlo::harness::StandinPlayer>> apps;
    for (const size_t count : {size_t(0), size_t(1), size_t(10)}) {
        while (apps.size() < count)
            apps.push_back(std::make_unique<vexlo::harness::StandinPlayer>(
                L"SilentApp.exe", "playing", L"--silent-app --audio 0",
                vexlo::standins::kSilentAppWindowClass));
        std::vector<double> times[4];
        for (int run = 0; run < runs; ++run) {
            times[0].push_back(timeMs([&] { adapter.pauseMedia(0); }));
            times[1].push_back(timeMs([&] { adapter.playMedia(0); }));
            times[2].push_back(timeMs([&] { barePass(ole32, true); }));
            times[3].push_back(timeMs([&] { barePass(ole32, false); }));
            log->takeRecords();
        }
        for (int kind = 0; kind < 2; ++kind)
            std::printf("  %8zu  %-7s  %-24s  %-24s\n", count, kind ? "resume" : "pause",
                        show(figureOf(times[kind]), "%.3f").c_str(),
                        show(figureOf(times[2 + kind]), "%.3f").c_str());
    }
    VexloMediaPolicy::CMediaPolicy::resetPolicy();
}

} // namespace

int main(int argc, char** argv) {
    return vexlo::programs::runProgram("benchmark.sh coreaudio", kUsage, argc, argv, [&] {
        int runs = 15;
        for (int i = 1; i < argc; ++i) {
            const std::string option = argv[i];
            if (option == "--runs")
                runs = vexlo::programs::numberIn(vexlo::programs::valueAfter(argc, argv, i), option,
                                                 1, 1000);
            else
                throw vexlo::programs::UsageError("unknown option " + option);
        }
        measure(runs);
        return 0;
    });
}
