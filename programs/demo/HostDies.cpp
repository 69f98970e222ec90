#include "demo/HostDies.h"

#include <windows.h>

#include <cstdio>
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

struct GuardLine {
    SYSTEMTIME at; // when it happened: the line's own time
    std::string text;
};

// The guard's log lines for host `hostId`, as they follow "for host <id>: ",
// each with the local time that leads it ("yyyy-mm-dd hh:mm:ss.mmm").
std::vector<GuardLine> guardLinesFor(DWORD hostId) {
    wchar_t folder[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", folder, MAX_PATH);
    std::vector<GuardLine> lines;
    if (length == 0 || length >= MAX_PATH)
        return lines;
    std::ifstream in((std::wstring(folder) + L"\\Vexlo\\" + vexlo::harness::kGuardLogName).c_str());
    const std::string mark = " for host " + std::to_string(hostId) + ": ";
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find(mark);
        GuardLine guard = {};
        unsigned year, month, day, hour, minute, second, ms;
        if (at == std::string::npos ||
            std::sscanf(line.c_str(), "%4u-%2u-%2u %2u:%2u:%2u.%3u", &year, &month, &day, &hour,
                        &minute, &second, &ms) != 7)
            continue;
        guard.at = {WORD(year),   WORD(month),  0,       WORD(day), WORD(hour),
                    WORD(minute), WORD(second), WORD(ms)};
        guard.text =
            line.substr(at + mark.size(), line.find_last_not_of('\r') + 1 - at - mark.size());
        lines.push_back(guard);
    }
    return lines;
}

// Holds the timeline for as long as it lives, or until released.
class HeldTimeline {
public:
    explicit HeldTimeline(Timeline& timeline) : m_timeline(&timeline) { timeline.hold(); }
    ~HeldTimeline() { release(); }
    HeldTimeline(const HeldTimeline&) = delete;
    HeldTimeline& operator=(const HeldTimeline&) = delete;
    void release() {
        if (m_timeline)
            m_timeline->release();
        m_timeline = nullptr;
    }

private:
    Timeline* m_timeline;
};

} // namespace

std::vector<std::string> hostDiesMidCall(Timeline& timeline, VexloLogManager::CLogManager& log,
                                         std::vector<Watched>& players) {
    std::vector<std::string> faults;
    Watcher watcher(timeline, log, players);
    watcher.waitForEvents([](const Watched&) { return size_t(1); }, 5000);
    for (Watched& watched : players)
        watcher.takeEvents(watched);

    // From the host's start until its guard has ended the timeline waits, so
    // that the guard's lines, read from its log at the end, take their
    // places among the others by their own times.
    HeldTimeline held(timeline);
    timeline.print("host", "starting a host of the library, beside its call guard: it calls "
                           "pauseMedia(0) as its call starts");
    vexlo::harness::StandinHost host(vexlo::harness::programFolder() + L"\\..\\demo-host",
                                     {"pause", "ready"});
    if (!host.process || !host.signalled(kGenerousMs))
        return {"the host of the library did not start its call"};
    watcher.waitForEvents(commandsExpected, 3000);
    watcher.drain();
    std::vector<std::vector<std::string>> atPause;
    std::vector<LRESULT> during;
    for (Watched& watched : players) {
        atPause.push_back(watcher.takeEvents(watched));
        during.push_back(watched.player->operate(vexlo::standins::kReadState));
    }
    timeline.print("host", "the host is ended mid-call, as the task manager's End task does "
                           "(TerminateProcess): no playMedia comes");
    const DWORD hostId = host.id;
    host.process.end();
    const bool guardEnded = vexlo::harness::waitUntil(
        [] { return vexlo::harness::processesNamed(vexlo::harness::kGuardName).empty(); },
        kGenerousMs, 20);
    watcher.waitForEvents(commandsExpected, 3000);
    Sleep(500); // anything more would arrive by now
    watcher.drain();
    for (const GuardLine& line : guardLinesFor(hostId))
        timeline.print(line.at, "guard", line.text);
    held.release();
    if (!guardEnded)
        faults.push_back("the call guard did not end");
    for (size_t i = 0; i < players.size(); ++i) {
        Watched& watched = players[i];
        const LRESULT after = watched.player->operate(vexlo::standins::kReadState);
        timeline.print("host",
                       "after the host's death: " + watched.name + " is " + stateName(after));
        judgeCall("the call: " + watched.name, watched.initial, true, "nothing", atPause[i],
                  during[i], watcher.takeEvents(watched), after, faults);
    }
    return faults;
}

} // namespace vexlo::demo
