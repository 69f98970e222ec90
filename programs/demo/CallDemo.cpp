// call_demo.exe: a host of the media player manager going through calls with
// the stand-in Windows Media Player and stand-in media sessions open, printing
// a timeline of what the host does, what the library logs, what the remoting
// program decides and what each player receives. Exits non-zero, saying why,
// unless the promise was kept for every player in every call: a playing one
// paused during the call and playing after it, a paused or stopped one
// untouched during and after.

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "CMediaPlayerManager.h"
#include "CommandLine.h"
#include "DebugOutput.h"
#include "RemotingProtocol.h"
#include "StandinPlayer.h"
#include "Timeline.h"
#include "UniqueHandle.h"
#include "Wait.h"

using harness::StandinPlayer;

namespace {

struct Options {
    bool help = false;
    int isExternal = 0;
    int calls = 1;
    int callSeconds = 3;
    std::string player = "playing";
    std::vector<std::string> sessions{"playing"};
};

const char kUsage[] =
    "usage: call_demo.exe [--player STATE] [--sessions STATES] [--external] [--calls N]\n"
    "                     [--call-seconds S] [--help]\n"
    "  --player STATE    the stand-in Windows Media Player at the start: playing (default),\n"
    "                    paused or stopped\n"
    "  --sessions STATES the stand-in media sessions (music apps) at the start, one state\n"
    "                    each, separated by commas (default playing; none for no session;\n"
    "                    at most 10)\n"
    "  --external        start the remoting program from \"External\"\n"
    "                    (isExternal 1) instead of \"Media Interface\"\n"
    "  --calls N         calls one after another, 1 to 1000 (default 1)\n"
    "  --call-seconds S  length of each call, 1 to 1000 (default 3)\n";

std::string playerState(const std::string& state, const std::string& option) {
    if (state != "playing" && state != "paused" && state != "stopped")
        throw harness::UsageError(option + " takes playing, paused or stopped, not '" + state +
                                  "'");
    return state;
}

std::vector<std::string> sessionStates(const std::string& list) {
    std::vector<std::string> states;
    if (list == "none")
        return states;
    size_t start = 0;
    for (;;) {
        const size_t comma = list.find(',', start);
        states.push_back(playerState(list.substr(start, comma - start), "--sessions"));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (states.size() > 10)
        throw harness::UsageError("--sessions takes at most 10 states");
    return states;
}

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help")
            options.help = true;
        else if (option == "--player")
            options.player = playerState(harness::valueAfter(argc, argv, i), option);
        else if (option == "--sessions")
            options.sessions = sessionStates(harness::valueAfter(argc, argv, i));
        else if (option == "--external")
            options.isExternal = 1;
        else if (option == "--calls")
            options.calls = harness::numberIn(harness::valueAfter(argc, argv, i), option, 1, 1000);
        else if (option == "--call-seconds")
            options.callSeconds =
                harness::numberIn(harness::valueAfter(argc, argv, i), option, 1, 1000);
        else
            throw harness::UsageError("unknown option " + option);
    }
    return options;
}

// The part of a player event a person reads: "APPCOMMAND_MEDIA_PAUSE, now paused".
std::string describe(const std::string& event) {
    const size_t name = event.find(' ', event.find(' ') + 1);
    const size_t state = event.rfind(' ');
    if (event.compare(0, 6, "ready ") == 0)
        return "open, " + event.substr(6);
    if (event.compare(0, 8, "control ") == 0)
        return "told to " + event.substr(8, name - 8) + " by its remote control, now " +
               event.substr(state + 1);
    if (event.compare(0, 8, "session ") == 0)
        return "told to " + event.substr(8, name - 8) + " through its media session, now " +
               event.substr(state + 1);
    if (event.compare(0, 11, "appcommand ") != 0 || name == std::string::npos)
        return event;
    return "received " + event.substr(name + 1, state - name - 1) + ", now " +
           event.substr(state + 1);
}

// A stand-in the demonstration watches: Windows Media Player or a session.
struct Watched {
    std::string name;    // how the timeline names it
    std::string initial; // its state at the start
    std::unique_ptr<StandinPlayer> player;
    std::vector<std::string> events; // since the last take, guarded by the watcher
};

// Prints the library's log lines, the remoting program's decisions and every
// player's events as they happen.
class Watcher {
public:
    Watcher(Timeline& timeline, VexloLogManager::CLogManager& log, std::vector<Watched>& players)
        : m_timeline(timeline), m_log(log), m_players(players), m_debug(openDebugOutput(timeline)),
          m_thread([this] { run(); }) {}
    ~Watcher() {
        m_stop = true;
        m_thread.join();
    }
    // A player's events so far, and forgets them.
    std::vector<std::string> takeEvents(Watched& watched) {
        std::lock_guard<std::mutex> hold(m_lock);
        std::vector<std::string> taken;
        taken.swap(watched.events);
        return taken;
    }
    // Waits up to timeoutMs for every player to have received as many events
    // as `expected` gives it.
    template <typename Expected> void waitForEvents(Expected expected, DWORD timeoutMs) {
        harness::waitUntil(
            [&] {
                std::lock_guard<std::mutex> hold(m_lock);
                for (const Watched& watched : m_players) {
                    if (watched.events.size() < expected(watched))
                        return false;
                }
                return true;
            },
            timeoutMs, 20);
    }

    // Prints what has happened so far; the host calls it when a request returns.
    void drain() {
        std::lock_guard<std::mutex> draining(m_drainLock);
        for (const auto& record : m_log.takeRecords())
            m_timeline.print("log", record.functionName + ":" + std::to_string(record.line) + "  " +
                                        record.message);
        for (const std::string& line : m_debug ? m_debug->newLines() : std::vector<std::string>()) {
            if (line.compare(0, sizeof RemotingProtocol::kDiagnosticsPrefix - 1,
                             RemotingProtocol::kDiagnosticsPrefix) == 0)
                m_timeline.print("remote",
                                 line.substr(sizeof RemotingProtocol::kDiagnosticsPrefix - 1));
        }
        for (Watched& watched : m_players) {
            for (const std::string& event : watched.player->newEvents()) {
                m_timeline.print("player", watched.name + ": " + describe(event));
                std::lock_guard<std::mutex> hold(m_lock);
                watched.events.push_back(event);
            }
        }
    }

private:
    // The remoting program's decisions, when no other program reads the debug output.
    static std::unique_ptr<harness::DebugOutput> openDebugOutput(Timeline& timeline) {
        try {
            return std::make_unique<harness::DebugOutput>();
        } catch (const std::exception& error) {
            timeline.print("host", std::string("the remoting program's lines cannot be shown: ") +
                                       error.what());
            return nullptr;
        }
    }

    void run() {
        while (!m_stop) {
            drain();
            Sleep(10);
        }
        drain();
    }

    Timeline& m_timeline;
    VexloLogManager::CLogManager& m_log;
    std::vector<Watched>& m_players;
    std::unique_ptr<harness::DebugOutput> m_debug;
    std::mutex m_drainLock;
    std::mutex m_lock;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

const char* stateName(LRESULT state) {
    switch (state) {
    case Standin::kPlaying:
        return "playing";
    case Standin::kPaused:
        return "paused";
    case Standin::kStopped:
        return "stopped";
    default:
        return "not answering";
    }
}

// What one call's promise asks of the player: the commands it received at
// the pause and at the resume, and its state during and after the call.
void judgeCall(const std::string& name, const std::string& initial,
               const std::vector<std::string>& atPause, LRESULT during,
               const std::vector<std::string>& atResume, LRESULT after,
               std::vector<std::string>& faults) {
    const std::string expected = initial == "playing" ? "paused" : initial;
    if (stateName(during) != expected)
        faults.push_back(name + " was " + stateName(during) + " during the call, not " + expected);
    if (stateName(after) != initial)
        faults.push_back(name + " was " + stateName(after) + " after the call, not " + initial);
    const size_t commands = initial == "playing" ? 1 : 0;
    if (atPause.size() != commands)
        faults.push_back(name + " received " + std::to_string(atPause.size()) +
                         " command(s) at the pause instead of " + std::to_string(commands));
    if (atResume.size() != commands)
        faults.push_back(name + " received " + std::to_string(atResume.size()) +
                         " command(s) at the resume instead of " + std::to_string(commands));
}

// Ends the remoting program that the library started, as a user's session
// end would: it closes its window and exits.
void endRemotingProgram(Timeline& timeline) {
    const HWND window = FindWindowW(nullptr, RemotingProtocol::kWindowTitle);
    if (!window)
        return;
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    Win32::UniqueHandle process(OpenProcess(SYNCHRONIZE, FALSE, id));
    PostMessageW(window, WM_CLOSE, 0, 0);
    const bool ended = process && WaitForSingleObject(process.get(), 10000) == WAIT_OBJECT_0;
    timeline.print("host", ended ? "the remoting program has ended"
                                 : "the remoting program did not end in 10 s");
}

size_t commandsExpected(const Watched& watched) {
    return watched.initial == "playing" ? 1 : 0;
}

int runCalls(const Options& options) {
    std::printf("%d call(s) with the stand-in Windows Media Player %s and %zu stand-in media "
                "session(s); the remoting program is started from \"%s\".\n\n",
                options.calls, options.player.c_str(), options.sessions.size(),
                options.isExternal ? "External" : "Media Interface");
    Timeline timeline;
    std::vector<Watched> players;
    timeline.print("host", "starting the stand-in Windows Media Player (" + options.player + ")");
    players.push_back(Watched{"Windows Media Player",
                              options.player,
                              std::make_unique<StandinPlayer>(options.player),
                              {}});
    for (size_t i = 0; i < options.sessions.size(); ++i) {
        const std::string name = "MusicApp" + std::to_string(i + 1) + ".exe";
        timeline.print("host", "starting a music app, " + name + ", a media session (" +
                                   options.sessions[i] + ")");
        players.push_back(Watched{name,
                                  options.sessions[i],
                                  std::make_unique<StandinPlayer>(options.sessions[i], name),
                                  {}});
    }
    auto log = VexloLogManager::CLogManager::inMemory();
    std::vector<std::string> faults;
    {
        Watcher watcher(timeline, *log, players);
        watcher.waitForEvents([](const Watched&) { return size_t(1); }, 5000);
        for (Watched& watched : players)
            watcher.takeEvents(watched);

        timeline.print("host", "getInstance(log manager)");
        auto manager = VexloMediaPlayerManager::CMediaPlayerManager::getInstance(log);
        watcher.drain();
        const std::string argument = "(" + std::to_string(options.isExternal) + ")";
        for (int call = 1; call <= options.calls; ++call) {
            const std::string name = "call " + std::to_string(call);
            timeline.print("host", name + " starts: pauseMedia" + argument);
            DWORD start = GetTickCount();
            manager->pauseMedia(options.isExternal);
            watcher.drain();
            timeline.print("host", "pauseMedia returned after " +
                                       std::to_string(GetTickCount() - start) + " ms");
            timeline.print("host",
                           name + " in progress for " + std::to_string(options.callSeconds) + " s");
            watcher.waitForEvents(commandsExpected, 3000);
            Sleep(options.callSeconds * 1000);
            std::vector<std::vector<std::string>> atPause;
            std::vector<LRESULT> during;
            for (Watched& watched : players) {
                atPause.push_back(watcher.takeEvents(watched));
                during.push_back(watched.player->operate(Standin::kReadState));
            }

            timeline.print("host", name + " ends: playMedia" + argument);
            start = GetTickCount();
            manager->playMedia(options.isExternal);
            watcher.drain();
            timeline.print("host", "playMedia returned after " +
                                       std::to_string(GetTickCount() - start) + " ms");
            watcher.waitForEvents(commandsExpected, 3000);
            Sleep(500); // anything more would arrive by now
            watcher.drain();
            for (size_t i = 0; i < players.size(); ++i) {
                Watched& watched = players[i];
                const std::vector<std::string> atResume = watcher.takeEvents(watched);
                const LRESULT after = watched.player->operate(Standin::kReadState);
                timeline.print("host", name + ": " + watched.name + " is " + stateName(after));
                judgeCall(name + ": " + watched.name, watched.initial, atPause[i], during[i],
                          atResume, after, faults);
            }
        }
        timeline.print("host", "endConnectionWithMediaPlayers()");
        manager->endConnectionWithMediaPlayers();
    }
    players.clear();
    timeline.print("host", "the stand-in players have closed");
    endRemotingProgram(timeline);

    if (!faults.empty()) {
        for (const std::string& fault : faults)
            std::fprintf(stderr, "call_demo: %s\n", fault.c_str());
        return 1;
    }
    std::printf("\nThe promise was kept in each of %d call(s):\n", options.calls);
    std::printf("  Windows Media Player, %s: %s\n", options.player.c_str(),
                options.player == "playing" ? "paused and resumed exactly once"
                                            : ("left " + options.player).c_str());
    for (size_t i = 0; i < options.sessions.size(); ++i)
        std::printf("  MusicApp%zu.exe, %s: %s\n", i + 1, options.sessions[i].c_str(),
                    options.sessions[i] == "playing" ? "paused and resumed exactly once"
                                                     : ("left " + options.sessions[i]).c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Options options = parse(argc, argv);
        if (options.help) {
            std::printf("%s", kUsage);
            return 0;
        }
        return runCalls(options);
    } catch (const harness::UsageError& error) {
        std::fprintf(stderr, "call_demo: %s\n%s", error.what(), kUsage);
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "call_demo: %s\n", error.what());
        return 1;
    }
}
