// sessions_benchmark.exe: what the system media sessions adapter adds to a
// pause and a resume. With the stand-in provider registered (tools/benchmark.sh
// sessions does so), at 0, 1 and 10 playing sessions, beside a bare loop of
// the same WinRT calls, taken in turns; with --no-provider, what a request
// costs where there is no sessions service, after the first.
//
//   sessions_benchmark.exe [--runs N] [--no-provider] [--help]

#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "AsyncWait.h"
#include "CLogManager.h"
#include "ComPtr.h"
#include "Combase.h"
#include "SessionsImpl.h"
#include "StandinPlayer.h"
#include "Stopwatch.h"
#include "WinRtAbi.h"
#include "ProgramFrame.h"

namespace {

using namespace vexlo::sessions;
using vexlo::win::ComPtr;

const char kUsage[] = "usage: sessions_benchmark.exe [--runs N] [--no-provider] [--help]\n"
                      "  --runs N       runs per figure, 1 to 1000 (default 15)\n"
                      "  --no-provider  measure requests where no sessions service answers\n"
                      "Exits 3 when a figure misses its target.\n";
const double kRatioTarget = 1.10;
const double kNoProviderTargetMs = 1.0;

// The operation's result once it completed, by polling as the adapter does.
template <typename Result> bool resultOf(IAsyncOperation<Result>* operation, Result& result) {
    ComPtr<IAsyncInfo> info;
    if (FAILED(operation->QueryInterface(kIidAsyncInfo, info.receiveVoid())) ||
        awaitOperation(*info.get(), 1000) != Completed)
        return false;
    const bool done = SUCCEEDED(operation->GetResults(&result));
    info->Close();
    return done;
}

// The WinRT calls of one look at the sessions and, with `command`, of a pause
// (pause) or a resume, with no bookkeeping: list the sessions, read each one's
// id and status, command the playing (or paused) ones. Yields how many are
// listed.
uint32_t bareRequest(const Combase& combase, bool command, bool pause) {
    const WinRtApartment apartment(combase);
    ComPtr<IManagerStatics> statics;
    ComPtr<IAsyncOperation<IManager*>> request;
    IManager* raw = nullptr;
    if (FAILED(
            combase.activationFactory(kManagerClass, kIidManagerStatics, statics.receiveVoid())) ||
        FAILED(statics->RequestAsync(request.receive())) || !resultOf(request.get(), raw))
        return 0;
    const auto manager = ComPtr<IManager>::adopt(raw);
    ComPtr<IVectorView<ISession*>> sessions;
    uint32_t size = 0;
    manager->GetSessions(sessions.receive());
    sessions->get_Size(&size);
    for (uint32_t i = 0; i < size; ++i) {
        ISession* rawSession = nullptr;
        sessions->GetAt(i, &rawSession);
        const auto session = ComPtr<ISession>::adopt(rawSession);
        HSTRING id = nullptr;
        session->get_SourceAppUserModelId(&id);
        combase.deleteString(id);
        ComPtr<IPlaybackInfo> info;
        int32_t status = 0;
        session->GetPlaybackInfo(info.receive());
        info->get_PlaybackStatus(&status);
        if (!command || status != (pause ? kPlaying : kPaused))
            continue;
        ComPtr<IAsyncOperation<boolean>> operation;
        pause ? session->TryPauseAsync(operation.receive())
              : session->TryPlayAsync(operation.receive());
        boolean done = 0;
        resultOf(operation.get(), done);
    }
    return size;
}

// As the manager calls the adapter: a pause first looks for sessions, then
// pauses; a resume with sessions remembered goes straight to its work.
void barePause(const Combase& combase) {
    if (bareRequest(combase, false, true) > 0)
        bareRequest(combase, true, true);
}
void bareResume(const Combase& combase) {
    bareRequest(combase, true, false);
}

struct Verdict {
    int missed = 0;
    const char* mark(bool met) {
        missed += !met;
        return met ? " " : "!";
    }
};

void measureWithProvider(int runs, Verdict& verdict) {
    const Combase combase;
    auto log = VexloLogManager::CLogManager::inMemory();
    MediaPlayerAdapter::SessionsImpl adapter(log);
    const auto adapterPause = [&] {
        if (adapter.isMediaPlayerOpen())
            adapter.pauseMedia(0);
    };
    const auto adapterResume = [&] {
        if (adapter.isMediaPlayerOpen())
            adapter.playMedia(0);
    };
    adapterPause(); // the one-time load comes before the figures
    adapterResume();
    std::printf("A pause and a resume with the stand-in provider, ms (median of %d runs taken in "
                "turns,\n10th-90th percentile in brackets; target: the adapter within %.2f x a "
                "bare loop of the\nsame WinRT calls, made as the manager makes them: a pause "
                "looks for sessions first)\n\n",
                runs, kRatioTarget);
    std::printf("  sessions  request  adapter                   bare loop                 ratio\n");
    std::vector<std::unique_ptr<vexlo::harness::StandinPlayer>> sessions;
    for (const size_t count : {size_t(0), size_t(1), size_t(10)}) {
        while (sessions.size() < count)
            sessions.push_back(std::make_unique<vexlo::harness::StandinPlayer>(
                "playing", "MusicApp" + std::to_string(sessions.size() + 1) + ".exe"));
        std::vector<double> times[4], ratios[2]; // adapter pause, resume; bare pause, resume
        for (int run = 0; run < runs; ++run) {
            double adapterTimes[2], bareTimes[2];
            for (int turn = 0; turn < 2; ++turn) {
                if ((run + turn) % 2 == 0) {
                    adapterTimes[0] = timeMs(adapterPause);
                    adapterTimes[1] = timeMs(adapterResume);
                } else {
                    bareTimes[0] = timeMs([&] { barePause(combase); });
                    bareTimes[1] = timeMs([&] { bareResume(combase); });
                }
            }
            for (int kind = 0; kind < 2; ++kind) {
                times[kind].push_back(adapterTimes[kind]);
                times[2 + kind].push_back(bareTimes[kind]);
                ratios[kind].push_back(adapterTimes[kind] / bareTimes[kind]);
            }
        }
        for (int kind = 0; kind < 2; ++kind) {
            const Figure ratio = figureOf(ratios[kind]);
            std::printf("  %8zu  %-7s  %-24s  %-24s  %s%s\n", count, kind ? "resume" : "pause",
                        show(figureOf(times[kind])).c_str(),
                        show(figureOf(times[2 + kind])).c_str(), show(ratio).c_str(),
                        verdict.mark(ratio.median <= kRatioTarget));
        }
    }
}

void measureWithoutProvider(int runs, Verdict& verdict) {
    auto log = VexloLogManager::CLogManager::inMemory();
    MediaPlayerAdapter::SessionsImpl adapter(log);
    const auto request = [&] {
        if (adapter.isMediaPlayerOpen())
            adapter.pauseMedia(0);
    };
    const double first = timeMs(request);
    const Figure later = figureMs(runs, request);
    std::printf("A request with no sessions service, ms (median of %d runs, 10th-90th "
                "percentile in brackets)\n\n",
                runs);
    std::printf("  the first (loads combase)   %.2f\n", first);
    std::printf("  each one after it           %s%s (target: under %.0f ms)\n",
                show(later, "%.3f").c_str(), verdict.mark(later.median < kNoProviderTargetMs),
                kNoProviderTargetMs);
}

} // namespace

int main(int argc, char** argv) {
    return vexlo::programs::runProgram("sessions_benchmark", kUsage, argc, argv, [&] {
        int runs = 15;
        bool noProvider = false;
        for (int i = 1; i < argc; ++i) {
            const std::string option = argv[i];
            if (option == "--no-provider")
                noProvider = true;
            else if (option == "--runs")
                runs = vexlo::programs::numberIn(vexlo::programs::valueAfter(argc, argv, i), option,
                                                 1, 1000);
            else
                throw vexlo::programs::UsageError("unknown option " + option);
        }
        Verdict verdict;
        noProvider ? measureWithoutProvider(runs, verdict) : measureWithProvider(runs, verdict);
        std::printf("\n  marks: ! misses its target\n");
        if (verdict.missed > 0) {
            std::printf("%d figure(s) missed their targets\n", verdict.missed);
            return 3;
        }
        return 0;
    });
}
