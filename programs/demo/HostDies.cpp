/*
 * Plays one call whose host is terminated before it can ask for a resume, and judges each player
 * as if the call had ended normally. Events are taken once before the host ends and once after the
 * guard has gone, which keeps the pause and the resume apart. The Watcher collects events on its
 * own thread throughout, and its destructor joins that thread on every return.
 */
#include "demo/HostDies.h"

#include <windows.h>

#include <fstream>

#include "demo/Verdict.h"
#include "harness/GuardTexts.h"
#include "harness/Processes.h"
#include "harness/ProgramFolder.h"
#include "harness/StandinHost.h"
#include "harness/Waiting.h"

namespace vexlo::demo {

namespace {

const DWORD kGenerousMs = 10000; // a start or an exit under Wine on a loaded machine

// A playing player is due one command at the pause and one at the resume, so the same count serves
// both waits.
size_t commandsExpected(const Watched& watched) {
    return watched.initial == "playing" ? 1 : 0;
}

// The guard's log lines for host `hostId`, as they follow "for host <id>: ".
std::vector<std::string> guardLinesFor(DWORD hostId) {
    wchar_t folder[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", folder, MAX_PATH);
    std::vector<std::string> lines;
    // The call returns 0 when the variable is missing, and the size it needs when the buffer is
    // too small.
    if (length == 0 || length >= MAX_PATH)
        return lines;
    std::ifstream in((std::wstring(folder) + L"\\Vexlo\\" + vexlo::harness::kGuardLogName).c_str());
    // The space in front and the colon behind keep host 12 from matching lines for host 112 or
    // 123.
    const std::string mark = " for host " + std::to_string(hostId) + ": ";
    for (std::string line; std::getline(in, line);) {
        // Cuts out what follows the mark, without a carriage return. In "x for host 7: done\r" the
        // mark is at 1 and 13 long, and the last other character is at 17, so the length is 17 + 1
        // - 1 - 13 = 4: "done".
        const size_t at = line.find(mark);
        if (at != std::string::npos)
            lines.push_back(
                line.substr(at + mark.size(), line.find_last_not_of('\r') + 1 - at - mark.size()));
    }
    return lines;
}

} // namespace

std::vector<std::string> hostDiesMidCall(Timeline& timeline, VexloLogManager::CLogManager& log,
                                         std::vector<Watched>& players) {
    std::vector<std::string> faults;
    Watcher watcher(timeline, log, players);
    // Each player's first event comes from its start. It is dropped here, or it would count as a
    // command at the pause.
    watcher.waitForEvents([](const Watched&) { return size_t(1); }, 5000);
    for (Watched& watched : players)
        watcher.takeEvents(watched);

    timeline.print("host", "starting a host of the library, beside its call guard: it calls "
                           "pauseMedia(0) as its call starts");
    vexlo::harness::StandinHost host(vexlo::harness::programFolder() + L"\\..\\demo-host",
                                     {"pause", "ready"});
    if (!host.process || !host.signalled(kGenerousMs))
        return {"the host of the library did not start its call"};
    watcher.waitForEvents(commandsExpected, 3000);
    watcher.drain();
    // Taken while the host still runs, so that a command sent after its end counts as a resume.
    std::vector<std::vector<std::string>> atPause;
    std::vector<LRESULT> during;
    for (Watched& watched : players) {
        atPause.push_back(watcher.takeEvents(watched));
        during.push_back(watched.player->operate(vexlo::standins::kReadState));
    }
    timeline.print("host", "the host is ended mid-call (TerminateProcess): no playMedia comes");
    const DWORD hostId = host.id;
    host.process.end();
    // The log is read once no guard process is left, so that its last lines are in it. On a
    // timeout the run goes on and the players are still judged.
    const bool guardEnded = vexlo::harness::waitUntil(
        [] { return vexlo::harness::processesNamed(vexlo::harness::kGuardName).empty(); },
        kGenerousMs, 20);
    for (const std::string& line : guardLinesFor(hostId))
        timeline.print("guard", line);
    if (!guardEnded)
        faults.push_back("the call guard did not end");
    watcher.waitForEvents(commandsExpected, 3000);
    Sleep(500); // anything more would arrive by now
    watcher.drain();
    for (size_t i = 0; i < players.size(); ++i) {
        Watched& watched = players[i];
        const LRESULT after = watched.player->operate(vexlo::standins::kReadState);
        timeline.print("host",
                       "after the host's death: " + watched.name + " is " + stateName(after));
        judgeCall("the call: " + watched.name, watched.initial, "nothing", atPause[i], during[i],
                  watcher.takeEvents(watched), after, faults);
    }
    return faults;
}

} // namespace vexlo::demo
