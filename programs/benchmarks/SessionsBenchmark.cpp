// sessions_benchmark.exe: what the system media sessions adapter adds to a
// pause and a resume. With the stand-in provider registered (tools/benchmark.sh
// sessions does so), at 0, 1 and 10 playing sessions, beside the floor: a
// bare loop of the same WinRT calls that waits for them the cheapest way
// those calls allow (a handler of its own per operation counting down to
// one event), taken in turns; then ten sessions against one, and ten with
// one that never answers; then one session from a host thread in each
// apartment; with --no-provider, what a request costs where there is no
// sessions service, after the first.
//
//   sessions_benchmark.exe [--runs N] [--no-provider] [--help]

#include <windows.h>
#include <objbase.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "CLogManager.h"
#include "win/ComPtr.h"
#include "sessions/Combase.h"
#include "sessions/WinRtApartment.h"
#include "sessions/WinRtString.h"
#include "adapters/sessions/SessionsImpl.h"
#include "harness/StandinPlayer.h"
#include "benchmarks/Stopwatch.h"
#include "sessions/WinRtAbi.h"
#include "common/ProgramFrame.h"
#include "benchmarks/Usage.h"

namespace {

using namespace vexlo::sessions;
using vexlo::win::ComPtr;

const double kRatioTarget = 1.20;
const double kOneSessionPauseTargetMs = 3.0;
const double kTenAgainstOneTarget = 1.5;
const double kNoSessionsTargetMs = 0.6;
const double kNoProviderTargetMs = 1.0;
const double kDeadlineSlackMs = 100; // past its deadline, a hung request's end is late
const int kMaxHungRuns = 5;          // each run waits for the deadline

// The floor's wait: each operation is handed a bare handler that counts the
// operations left down and sets one event at the last; the waiter counts
// itself as one, so that it waits only when an operation is still running.
class BareWait {
public:
    BareWait() : m_event(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~BareWait() { CloseHandle(m_event); }
    BareWait(const BareWait&) = delete;
    BareWait& operator=(const BareWait&) = delete;

    template <typename Result> void add(IAsyncOperation<Result>* operation) {
        if (!operation)
            return;
        InterlockedIncrement(&m_left);
        auto* handler = new Handler(*this);
        if (FAILED(operation->put_Completed(handler)))
            handler->Invoke(nullptr, Error);
        handler->Release();
    }
    // Until every operation added has ended, or 1 s.
    void wait() {
        if (InterlockedDecrement(&m_left) != 0)
            WaitForSingleObject(m_event, 1000);
    }

private:
    class Handler final : public IUnknown {
    public:
        explicit Handler(BareWait& wait) : m_wait(wait) {}
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
            *object = this;
            AddRef();
            return S_OK;
        }
        ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&m_refs)); }
        ULONG STDMETHODCALLTYPE Release() override {
            const LONG left = InterlockedDecrement(&m_refs);
            if (left == 0)
                delete this;
            return ULONG(left);
        }
        virtual HRESULT STDMETHODCALLTYPE Invoke(IUnknown*, AsyncStatus) {
            if (InterlockedDecrement(&m_wait.m_left) == 0)
                SetEvent(m_wait.m_event);
            return S_OK;
        }

    private:
        volatile LONG m_refs = 1;
        BareWait& m_wait;
    };

    HANDLE m_event;
    volatile LONG m_left = 1;
};

// The operation's result once it completed.
template <typename Result> bool resultOf(IAsyncOperation<Result>* operation, Result& result) {
    BareWait wait;
    wait.add(operation);
    wait.wait();
    return operation && SUCCEEDED(operation->GetResults(&result));
}

// The sessions the service lists; null when it does not answer.
ComPtr<IVectorView<ISession*>> bareSessions(const Combase& combase) {
    ComPtr<IManagerStatics> statics;
    ComPtr<IAsyncOperation<IManager*>> request;
    IManager* raw = nullptr;
    ComPtr<IVectorView<ISession*>> sessions;
    if (FAILED(
            combase.activationFactory(kManagerClass, kIidManagerStatics, statics.receiveVoid())) ||
        FAILED(statics->RequestAsync(request.receive())) || !resultOf(request.get(), raw))
        return sessions;
    const auto manager = ComPtr<IManager>::adopt(raw);
    manager->GetSessions(sessions.receive());
    return sessions;
}

// Reads the id and status of each of the `size` sessions and, with
// `command`, pauses (pause) the playing ones or resumes the paused ones, all
// at once, waiting for them together. Yields the sessions commanded.
std::vector<ComPtr<ISession>> bareCommands(IVectorView<ISession*>& sessions, uint32_t size,
                                           const Combase& combase, bool command, bool pause) {
    std::vector<ComPtr<ISession>> commanded;
    std::vector<ComPtr<IAsyncOperation<boolean>>> operations;
    BareWait commands;
    for (uint32_t i = 0; i < size; ++i) {
        ISession* rawSession = nullptr;
        sessions.GetAt(i, &rawSession);
        const auto session = ComPtr<ISession>::adopt(rawSession);
        UniqueHstring id(combase);
        session->get_SourceAppUserModelId(id.receive());
        ComPtr<IPlaybackInfo> info;
        int32_t status = 0;
        session->GetPlaybackInfo(info.receive());
        info->get_PlaybackStatus(&status);
        if (!command || status != (pause ? kPlaying : kPaused))
            continue;
        ComPtr<IAsyncOperation<boolean>> operation;
        pause ? session->TryPauseAsync(operation.receive())
              : session->TryPlayAsync(operation.receive());
        commands.add(operation.get());
        operations.push_back(operation);
        commanded.push_back(session);
    }
    commands.wait();
    for (const auto& operation : operations) {
        boolean done = 0;
        operation->GetResults(&done);
    }
    return commanded;
}

// Reads the item of each session, all at once, then its timeline.
void bareWhereabouts(const std::vector<ComPtr<ISession>>& sessions, const Combase& combase) {
    BareWait reads;
    std::vector<ComPtr<IAsyncOperation<IMediaProperties*>>> properties;
    for (const auto& session : sessions) {
        ComPtr<IAsyncOperation<IMediaProperties*>> read;
        session->TryGetMediaPropertiesAsync(read.receive());
        reads.add(read.get());
        properties.push_back(read);
    }
    reads.wait();
    for (size_t i = 0; i < sessions.size(); ++i) {
        IMediaProperties* rawProperties = nullptr;
        properties[i]->GetResults(&rawProperties);
        const auto item = ComPtr<IMediaProperties>::adopt(rawProperties);
        for (const auto part : {&IMediaProperties::get_Title, &IMediaProperties::get_Artist,
                                &IMediaProperties::get_AlbumTitle}) {
            UniqueHstring text(combase);
            (item.get()->*part)(text.receive());
        }
        ComPtr<ITimelineProperties> timeline;
        int64_t position = 0, updated = 0;
        sessions[i]->GetTimelineProperties(timeline.receive());
        timeline->get_Position(&position);
        timeline->get_LastUpdatedTime(&updated);
    }
}

// The WinRT calls of one look at the sessions and, with `command`, of a pause
// (pause) or a resume, with no bookkeeping: list the sessions, read each one's
// id and status, command the playing (or paused) ones all at once and wait
// for them together, then read the item and timeline of each. Yields how
// many are listed.
uint32_t bareRequest(const Combase& combase, bool command, bool pause) {
    const WinRtApartment apartment(combase);
    const ComPtr<IVectorView<ISession*>> sessions = bareSessions(combase);
    uint32_t size = 0;
    if (!sessions || FAILED(sessions->get_Size(&size)))
        return 0;
    bareWhereabouts(bareCommands(*sessions.get(), size, combase, command, pause), combase);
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

// Ten sessions, the first of which never answers its pause: the nine others
// are paused as fast as ten that all answer, and the request ends at the
// operation's deadline. The nine are watched from a thread of the benchmark's
// own, which notes when all of them report paused.
void measureOneHung(MediaPlayerAdapter::SessionsImpl& adapter, int runs, double tenMs,
                    Verdict& verdict) {
    std::vector<std::unique_ptr<vexlo::harness::StandinPlayer>> sessions;
    sessions.push_back(
        std::make_unique<vexlo::harness::StandinPlayer>("playing", "Hung.exe", "never"));
    for (int i = 1; i <= 9; ++i)
        sessions.push_back(std::make_unique<vexlo::harness::StandinPlayer>(
            "playing", "MusicApp" + std::to_string(i) + ".exe"));
    runs = runs < kMaxHungRuns ? runs : kMaxHungRuns;
    std::vector<double> ninePaused, requestEnded;
    for (int run = 0; run < runs; ++run) {
        std::atomic<bool> stop{false};
        std::atomic<double> allPausedAt{0};
        const double start = nowMs();
        std::thread watcher([&] {
            while (!stop) {
                bool all = true;
                for (size_t i = 1; i < sessions.size() && all; ++i)
                    all = sessions[i]->operate(vexlo::standins::kReadState) ==
                          vexlo::standins::kPaused;
                if (all) {
                    allPausedAt = nowMs();
                    return;
                }
            }
        });
        adapter.pauseMedia(0);
        requestEnded.push_back(nowMs() - start);
        stop = true;
        watcher.join();
        ninePaused.push_back(allPausedAt > 0 ? allPausedAt - start : requestEnded.back());
        adapter.playMedia(0);
    }
    const Figure nine = figureOf(ninePaused), ended = figureOf(requestEnded);
    const double deadline = MediaPlayerAdapter::SessionsImpl::kOperationMs;
    std::printf("\nTen sessions with one that never answers its pause, ms (median of %d runs:\n"
                "--runs, but %d at most, as each waits for the deadline)\n\n",
                runs, kMaxHungRuns);
    std::printf("  the nine others all paused  %s%s (target: as fast as ten that answer, "
                "%.2f,\n                              within %.1f x)\n",
                show(nine).c_str(), verdict.mark(nine.median <= tenMs * kTenAgainstOneTarget),
                tenMs, kTenAgainstOneTarget);
    std::printf(
        "  the request ended           %s%s (target: at its deadline, %.0f, within "
        "%.0f)\n",
        show(ended).c_str(),
        verdict.mark(ended.median >= deadline - 16 && ended.median <= deadline + kDeadlineSlackMs),
        deadline, kDeadlineSlackMs);
}

// The adapter's and the bare loop's pause and resume times, taken in turns,
// and their ratios: times adapter pause, resume, bare pause, resume;
// ratios pause, resume.
struct Turns {
    std::vector<double> times[4], ratios[2];
};

template <typename AdapterPause, typename AdapterResume>
Turns takeTurns(int runs, AdapterPause& adapterPause, AdapterResume& adapterResume,
                const Combase& combase) {
    Turns turns;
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
            turns.times[kind].push_back(adapterTimes[kind]);
            turns.times[2 + kind].push_back(bareTimes[kind]);
            turns.ratios[kind].push_back(adapterTimes[kind] / bareTimes[kind]);
        }
    }
    return turns;
}

// `medians`: the adapter's with one session and with ten; pause, resume;
// `floor`: the same of the floor.
void printTenAgainstOne(const double (&medians)[2][2], const double (&floor)[2][2],
                        Verdict& verdict) {
    std::printf("\nTen sessions against one: every session's operations are started before any "
                "is\nwaited for (target: within %.1f x one session's)\n\n",
                kTenAgainstOneTarget);
    for (int kind = 0; kind < 2; ++kind) {
        const double ratio = medians[1][kind] / medians[0][kind];
        std::printf("  %-7s  %.2f ms against %.2f ms: %.2f x%s (the floor's: %.2f x)\n",
                    kind ? "resume" : "pause", medians[1][kind], medians[0][kind], ratio,
                    verdict.mark(ratio <= kTenAgainstOneTarget), floor[1][kind] / floor[0][kind]);
    }
}

// One session's pause and resume from a host thread in a single-threaded
// apartment, in the multi-threaded one and in none, each beside the floor
// in the same apartment: a provider calls the adapter's agile handlers where
// they are, so no apartment waits longer.
template <typename AdapterPause, typename AdapterResume>
void measureApartments(int runs, AdapterPause& adapterPause, AdapterResume& adapterResume,
                       const Combase& combase, Verdict& verdict) {
    const vexlo::harness::StandinPlayer session("playing", "MusicApp.exe");
    std::printf("\nOne session from a host thread in each apartment, ms (as above; baseline: "
                "the floor,\nfrom a thread in the same apartment; target: within %.2f x)\n\n",
                kRatioTarget);
    std::printf("  apartment         request  adapter                   floor                "
                "     ratio\n");
    const struct {
        const char* name;
        DWORD model; // ~0 for none
    } apartments[] = {{"single-threaded", COINIT_APARTMENTTHREADED},
                      {"multi-threaded", COINIT_MULTITHREADED},
                      {"none", ~DWORD(0)}};
    for (const auto& apartment : apartments) {
        Turns turns;
        std::thread host([&] {
            const bool joined =
                apartment.model != ~DWORD(0) && SUCCEEDED(CoInitializeEx(nullptr, apartment.model));
            turns = takeTurns(runs, adapterPause, adapterResume, combase);
            if (joined)
                CoUninitialize();
        });
        host.join();
        for (int kind = 0; kind < 2; ++kind) {
            const Figure ratio = figureOf(turns.ratios[kind]);
            std::printf("  %-16s  %-7s  %-24s  %-24s  %s%s\n", apartment.name,
                        kind ? "resume" : "pause", show(figureOf(turns.times[kind])).c_str(),
                        show(figureOf(turns.times[2 + kind])).c_str(), show(ratio).c_str(),
                        verdict.mark(ratio.median <= kRatioTarget));
        }
    }
}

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
    std::printf(
        "A pause and a resume with the stand-in provider, ms (median of %d runs taken in "
        "turns,\n10th-90th percentile in brackets; target: the adapter within %.2f x "
        "the floor, a pause with\nno session within %.1f ms, and one session's within %.1f ms)\n\n"
        "  baseline: the floor, the same WinRT calls made as the manager makes them (a "
        "pause\n  looks for sessions first), each operation waited for by a bare handler "
        "and one event\n\n",
        runs, kRatioTarget, kNoSessionsTargetMs, kOneSessionPauseTargetMs);
    std::printf("  sessions  request  adapter                   floor                     ratio\n");
    std::vector<std::unique_ptr<vexlo::harness::StandinPlayer>> sessions;
    double adapterMedians[2][2] = {}, floorMedians[2][2] = {}; // one session, ten; pause, resume
    for (const size_t count : {size_t(0), size_t(1), size_t(10)}) {
        while (sessions.size() < count)
            sessions.push_back(std::make_unique<vexlo::harness::StandinPlayer>(
                "playing", "MusicApp" + std::to_string(sessions.size() + 1) + ".exe"));
        const Turns turns = takeTurns(runs, adapterPause, adapterResume, combase);
        for (int kind = 0; kind < 2; ++kind) {
            if (count > 0) {
                adapterMedians[count > 1][kind] = figureOf(turns.times[kind]).median;
                floorMedians[count > 1][kind] = figureOf(turns.times[2 + kind]).median;
            }
            const Figure ratio = figureOf(turns.ratios[kind]);
            const Figure adapterTime = figureOf(turns.times[kind]);
            const double timeTarget = kind != 0    ? 1e9
                                      : count == 0 ? kNoSessionsTargetMs
                                      : count == 1 ? kOneSessionPauseTargetMs
                                                   : 1e9;
            const bool timeMet = adapterTime.median <= timeTarget;
            std::printf("  %8zu  %-7s  %-24s  %-24s  %s%s\n", count, kind ? "resume" : "pause",
                        show(adapterTime).c_str(), show(figureOf(turns.times[2 + kind])).c_str(),
                        show(ratio).c_str(), verdict.mark(ratio.median <= kRatioTarget && timeMet));
        }
    }
    printTenAgainstOne(adapterMedians, floorMedians, verdict);
    measureOneHung(adapter, runs, adapterMedians[1][0], verdict);
    sessions.clear();
    measureApartments(runs, adapterPause, adapterResume, combase, verdict);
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
                "percentile in brackets;\nno baseline: nothing is asked of any service)\n\n",
                runs);
    std::printf("  the first (loads combase)   %.2f\n", first);
    std::printf("  each one after it           %s%s (target: under %.1f ms)\n",
                show(later, "%.3f").c_str(), verdict.mark(later.median < kNoProviderTargetMs),
                kNoProviderTargetMs);
}

} // namespace

int main(int argc, char** argv) {
    return vexlo::programs::runProgram("benchmark.sh sessions", kUsage, argc, argv, [&] {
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
