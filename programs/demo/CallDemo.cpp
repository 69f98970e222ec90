// call_demo.exe: a host of the media player manager going through calls with
// the stand-in Windows Media Player and stand-in media sessions open, printing
// a timeline of what the host does, what the library logs, what the remoting
// program decides and what each player receives. Exits non-zero, saying why,
// unless the promise was kept for every player in every call: a playing one
// paused during the call and playing after it, a paused or stopped one
// untouched during and after.

#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CMediaPlayerManager.h"
#include "CMediaPolicy.h"
#include "demo/DemoOptions.h"
#include "demo/HostDies.h"
#include "demo/SilentApp.h"
#include "common/ProgramFrame.h"
#include "protocol/RemotingProtocol.h"
#include "harness/StandinPlayer.h"
#include "demo/Timeline.h"
#include "win/UniqueHandle.h"
#include "demo/Usage.h"
#include "demo/Verdict.h"
#include "demo/Watcher.h"

using vexlo::harness::StandinPlayer;

namespace vexlo::demo {

namespace {

// Ends the remoting program that the library started, as a user's session
// end would: it closes its window and exits.
void endRemotingProgram(Timeline& timeline) {
    const HWND window = FindWindowW(nullptr, vexlo::protocol::kWindowTitle);
    if (!window)
        return;
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    vexlo::win::UniqueHandle process(OpenProcess(SYNCHRONIZE, FALSE, id));
    PostMessageW(window, WM_CLOSE, 0, 0);
    const bool ended = process && WaitForSingleObject(process.get(), 10000) == WAIT_OBJECT_0;
    timeline.print("host", ended ? "the remoting program has ended"
                                 : "the remoting program did not end in 10 s");
}

size_t commandsExpected(const Watched& watched) {
    return watched.initial == "playing" && watched.policyPauses ? 1 : 0;
}

// The user, during the call, with a player that was paused for it.
void actAsUser(const std::string& user, Watched& watched, Timeline& timeline) {
    if (user == "nothing" || watched.initial != "playing" || !watched.policyPauses)
        return;
    static const struct {
        const char* name;
        vexlo::harness::UserAction action;
    } actions[] = {{"played", vexlo::harness::UserAction::Plays},
                   {"played-and-paused", vexlo::harness::UserAction::PlaysAndPausesAgain},
                   {"sought", vexlo::harness::UserAction::Seeks},
                   {"next-item", vexlo::harness::UserAction::MovesOn}};
    timeline.print("user", user + " with " + watched.name);
    for (const auto& action : actions) {
        if (user == action.name)
            watched.player->act(action.action);
    }
}

// Starts the stand-in Windows Media Player and one stand-in media session
// for each state of the options.
std::vector<Watched> startPlayers(const Options& options, Timeline& timeline) {
    std::vector<Watched> players;
    timeline.print("host", "starting the stand-in Windows Media Player (" + options.player + ")");
    players.push_back(Watched{"Windows Media Player",
                              options.player,
                              std::make_unique<StandinPlayer>(options.player),
                              {},
                              pausesPlayers(options)});
    for (size_t i = 0; i < options.sessions.size(); ++i) {
        const std::string name = "MusicApp" + std::to_string(i + 1) + ".exe";
        timeline.print("host", "starting a music app, " + name + ", a media session (" +
                                   options.sessions[i] + ")");
        players.push_back(Watched{name,
                                  options.sessions[i],
                                  std::make_unique<StandinPlayer>(options.sessions[i], name),
                                  {},
                                  pausesPlayers(options)});
    }
    return players;
}

// What one call goes through: the host, what it watches and what it found.
struct Call {
    const Options& options;
    Timeline& timeline;
    Watcher& watcher;
    std::vector<Watched>& players;
    VexloMediaPlayerManager::CMediaPlayerManager& manager;
    std::vector<std::string>& faults;
    SilentApp* silent; // null without one
};

// What each player received at the pause, and its state during the call.
struct DuringCall {
    std::vector<std::vector<std::string>> atPause;
    std::vector<LRESULT> during;
    Heard silentBefore, silentDuring;
};

// The silent app's level, on the timeline.
Heard hear(Call& call, const std::string& when) {
    const Heard heard = call.silent->heard();
    call.timeline.print("host", "SilentApp.exe " + when + ": " + SilentApp::describe(heard));
    return heard;
}

// The host's request as the call starts (pause) or ends, timed.
void request(Call& call, const std::string& name, bool pause) {
    const std::string function = pause ? "pauseMedia" : "playMedia";
    call.timeline.print("host", name + (pause ? " starts: " : " ends: ") + function + "(" +
                                    std::to_string(call.options.isExternal) + ")");
    const DWORD start = GetTickCount();
    if (pause)
        call.manager.pauseMedia(call.options.isExternal);
    else
        call.manager.playMedia(call.options.isExternal);
    call.watcher.drain();
    call.timeline.print("host", function + " returned after " +
                                    std::to_string(GetTickCount() - start) + " ms");
}

// The call starts and goes on; the user acts, if the options say so.
DuringCall startCall(Call& call, const std::string& name) {
    DuringCall found;
    if (call.silent)
        found.silentBefore = hear(call, "before " + name);
    request(call, name, true);
    call.timeline.print("host", name + " in progress for " +
                                    std::to_string(call.options.callSeconds) + " s");
    call.watcher.waitForEvents(commandsExpected, 3000);
    Sleep(call.options.callSeconds * 1000);
    if (call.silent)
        found.silentDuring = hear(call, "during " + name);
    for (Watched& watched : call.players) {
        found.atPause.push_back(call.watcher.takeEvents(watched));
        found.during.push_back(watched.player->operate(vexlo::standins::kReadState));
    }
    if (call.options.user != "nothing") {
        for (Watched& watched : call.players)
            actAsUser(call.options.user, watched, call.timeline);
        call.watcher.drain();
        for (Watched& watched : call.players)
            call.watcher.takeEvents(watched); // the user's own, not the library's
    }
    return found;
}

// The call ends; each player is judged by what it went through.
void endCall(Call& call, const std::string& name, const DuringCall& found) {
    request(call, name, false);
    call.watcher.waitForEvents(
        call.options.user == "nothing" ? commandsExpected
                                       : [](const Watched&) { return size_t(0); },
        3000);
    Sleep(500); // anything more would arrive by now
    call.watcher.drain();
    for (size_t i = 0; i < call.players.size(); ++i) {
        Watched& watched = call.players[i];
        const std::vector<std::string> atResume = call.watcher.takeEvents(watched);
        const LRESULT after = watched.player->operate(vexlo::standins::kReadState);
        call.timeline.print("host", name + ": " + watched.name + " is " + stateName(after));
        judgeCall(name + ": " + watched.name, watched.initial, watched.policyPauses,
                  call.options.user, found.atPause[i], found.during[i], atResume, after,
                  call.faults);
    }
    if (call.silent)
        judgeSilentApp(name + ": SilentApp.exe", call.options, call.silent->initial,
                       found.silentBefore, found.silentDuring, hear(call, "after " + name),
                       call.faults);
}

} // namespace

int runCalls(const Options& options) {
    std::printf("%d call(s) with the stand-in Windows Media Player %s and %zu stand-in media "
                "session(s); the remoting program is started from \"%s\".\n\n",
                options.calls, options.player.c_str(), options.sessions.size(),
                options.isExternal ? "External" : "Media Interface");
    Timeline timeline;
    std::vector<Watched> players = startPlayers(options, timeline);
    std::unique_ptr<SilentApp> silent;
    if (!options.silentApp.empty()) {
        timeline.print("host", "starting an app with no media session, SilentApp.exe, heard "
                               "through its audio session (" +
                                   options.silentApp + ")");
        silent = std::make_unique<SilentApp>(options.silentApp);
    }
    if (options.policySet) {
        timeline.print("host", "CMediaPolicy::setDefaultAction(" + options.policy + ")");
        VexloMediaPolicy::MediaAction action = VexloMediaPolicy::MediaAction(options.policyAction);
        VexloMediaPolicy::CMediaPolicy::setDefaultAction(action, options.policyLevel);
    }
    auto log = VexloLogManager::CLogManager::inMemory();
    std::vector<std::string> faults;
    if (options.hostDies)
        faults = hostDiesMidCall(timeline, *log, players);
    else {
        Watcher watcher(timeline, *log, players);
        watcher.waitForEvents([](const Watched&) { return size_t(1); }, 5000);
        for (Watched& watched : players)
            watcher.takeEvents(watched);

        timeline.print("host", "getInstance(log manager)");
        auto manager = VexloMediaPlayerManager::CMediaPlayerManager::getInstance(log);
        watcher.drain();
        Call call{options, timeline, watcher, players, *manager, faults, silent.get()};
        for (int number = 1; number <= options.calls; ++number) {
            const std::string name = "call " + std::to_string(number);
            const DuringCall found = startCall(call, name);
            endCall(call, name, found);
        }
        timeline.print("host", "endConnectionWithMediaPlayers()");
        manager->endConnectionWithMediaPlayers();
    }
    players.clear();
    silent.reset();
    timeline.print("host", "the stand-in players have closed");
    endRemotingProgram(timeline);

    return reportVerdict(options, faults);
}

} // namespace vexlo::demo

int main(int argc, char** argv) {
    return vexlo::programs::runProgram("demo.sh", kUsage, argc, argv, [&] {
        return vexlo::demo::runCalls(vexlo::demo::parse(argc, argv));
    });
}
