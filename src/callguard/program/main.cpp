// VexloCallGuard.exe, the call guard. The media player manager starts one
// for its host process at the first request that pauses anything, handing
// it the section that holds the record of what it paused, the host process
// and the event it sets when it is unloaded. When the host ends or the
// library is unloaded with a pause outstanding, the guard finishes the call
// in the host's place, under the same rules as playMedia (the classic player
// through the remoting program, the media sessions through the system's
// sessions), and ends. It has no window.

#include <windows.h>

#include <future>
#include <string>
#include <vector>

#include "callguard/record/CallRecord.h"
#include "callguard/program/FinishWmp.h"
#include "callguard/program/GuardArguments.h"
#include "callguard/program/GuardLog.h"
#include "callguard/program/FinishSessions.h"
#include "win/MappedView.h"
#include "win/UniqueHandle.h"

namespace {

using vexlo::callguard::program::GuardLog;
using vexlo::callguard::record::Contents;
using vexlo::callguard::record::Reading;

// Resumes what the record says is outstanding, once nothing writes it any more.
void finishTheCall(const vexlo::win::MappedView& view, GuardLog& log) {
    Contents contents;
    switch (vexlo::callguard::record::readCallRecord(view.get(), view.bytes(), contents)) {
    case Reading::Torn:
        log.write("the record is torn: nothing resumed");
        return;
    case Reading::Malformed:
        log.write("the record is malformed: nothing resumed");
        return;
    case Reading::Read:
        break;
    }
    if (contents.sessionsPastRoom != 0)
        log.write(std::to_string(contents.sessionsPastRoom) +
                  " paused media sessions past the record's room: not guarded");
    if (!contents.wmpPaused && contents.sessions.empty()) {
        log.write("nothing outstanding");
        return;
    }
    // Both at once: the remoting window's look-ups and the sessions'
    // deadlines together stay within the guard's bound.
    std::future<std::string> wmp;
    if (contents.wmpPaused)
        wmp = std::async(std::launch::async, vexlo::callguard::program::finishWmp);
    if (!contents.sessions.empty()) {
        for (const std::string& line : vexlo::callguard::program::finishSessions(contents.sessions))
            log.write(line);
    }
    if (wmp.valid())
        log.write(wmp.get());
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    vexlo::callguard::program::GuardArguments arguments;
    if (!vexlo::callguard::program::parseGuardArguments(GetCommandLineW(), arguments)) {
        GuardLog(0).write("the command line is not the library's: nothing guarded");
        return 2;
    }
    const vexlo::win::UniqueHandle section(arguments.section);
    const vexlo::win::UniqueHandle host(arguments.host);
    const vexlo::win::UniqueHandle unloaded(arguments.unloaded);
    GuardLog log(arguments.hostId);
    const vexlo::win::MappedView view(section.get(), FILE_MAP_READ);
    if (!view) {
        log.write("the record cannot be read, error " + std::to_string(GetLastError()) +
                  ": nothing guarded");
        return 2;
    }
    log.write("started");
    const HANDLE ends[] = {host.get(), unloaded.get()};
    const DWORD ended = WaitForMultipleObjects(2, ends, FALSE, INFINITE);
    if (ended == WAIT_OBJECT_0)
        log.write("the host ended");
    else if (ended == WAIT_OBJECT_0 + 1)
        log.write("the library was unloaded");
    else {
        log.write("the host cannot be watched, error " + std::to_string(GetLastError()) +
                  ": nothing resumed");
        return 2;
    }
    finishTheCall(view, log);
    return 0;
}
