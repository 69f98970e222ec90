// VexloCallGuard.exe, the call guard. The media player manager starts one
// for its host process at the first request that pauses anything, handing
// it the section that holds the record of what it paused, the host process,
// the event it sets when it is unloaded and the mutex the guard holds for
// its life; it starts it through a first stage of the same program, which
// starts the guard proper and ends. When the host ends or the
// library is unloaded with a pause outstanding, the guard finishes the call
// in the host's place, under the same rules as playMedia (the classic player
// through the remoting program, the media sessions through the system's
// sessions, the lowered and muted audio sessions through Core Audio), and
// ends. It has no window.

#include <windows.h>

#include <future>
#include <string>
#include <vector>

#include "callguard/record/CallRecord.h"
#include "callguard/program/FinishAudio.h"
#include "callguard/program/FinishWmp.h"
#include "callguard/program/GuardArguments.h"
#include "callguard/program/GuardLog.h"
#include "callguard/program/FinishSessions.h"
#include "win/DetachedStart.h"
#include "win/MappedView.h"
#include "win/ModuleFileName.h"
#include "win/PathParts.h"
#include "win/ProcessInformation.h"
#include "win/ProgramHelp.h"
#include "win/UniqueHandle.h"

namespace {

using vexlo::callguard::program::GuardArguments;
using vexlo::callguard::program::GuardLog;
using vexlo::callguard::record::Contents;
using vexlo::callguard::record::Reading;

const DWORD kHoldMs = 4000; // the guard's start, until it holds its mutex
const DWORD kLogMs = 2000;  // a line that ends the guard, before it goes
const DWORD kEndMs = 2400;  // from the host's end to the guard's own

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
    if (contents.audioPastRoom != 0)
        log.write(std::to_string(contents.audioPastRoom) +
                  " changed audio sessions past the record's room: not guarded");
    if (!contents.wmpPaused && contents.sessions.empty() && contents.audio.empty()) {
        log.write("nothing outstanding");
        return;
    }
    // All at once: the remoting window's look-ups, the sessions' deadlines
    // and the audio sessions' restore together stay within the guard's bound.
    std::future<std::string> wmp;
    if (contents.wmpPaused)
        wmp = std::async(std::launch::async, vexlo::callguard::program::finishWmp);
    std::future<std::vector<std::string>> audio;
    if (!contents.audio.empty())
        audio =
            std::async(std::launch::async, vexlo::callguard::program::finishAudio, contents.audio);
    if (!contents.sessions.empty()) {
        for (const std::string& line : vexlo::callguard::program::finishSessions(contents.sessions))
            log.write(line);
    }
    if (wmp.valid())
        log.write(wmp.get());
    if (audio.valid()) {
        for (const std::string& line : audio.get())
            log.write(line);
    }
}

// The first stage: starts the guard proper with the same handles and the
// same line but its last word, as the library started this one, and ends
// once the guard holds its mutex (0) or could not be started, or ended first
// (1). The guard's parent is then a process that has ended.
int startTheGuardProper(const GuardArguments& arguments) {
    std::wstring commandLine = GetCommandLineW();
    const std::wstring last = std::wstring(L" ") + vexlo::callguard::program::kFirstStage;
    if (commandLine.size() <= last.size() ||
        commandLine.compare(commandLine.size() - last.size(), last.size(), last) != 0)
        return 1;
    commandLine.resize(commandLine.size() - last.size());
    const std::wstring path = vexlo::win::moduleFileName(nullptr);
    const std::wstring folder = vexlo::win::folderOf(path) + L"\\";
    HANDLE handles[] = {arguments.section, arguments.host, arguments.unloaded, arguments.alive};
    vexlo::win::ProcessInformation guard;
    if (!vexlo::win::startDetached(path, commandLine, folder, handles, 4, guard)) {
        GuardLog log(arguments.hostId);
        log.write("the guard could not be started, error " + std::to_string(GetLastError()) +
                  ": nothing guarded");
        log.finish(GetTickCount() + kLogMs);
        return 1;
    }
    // Taken and given back at once while the guard does not hold it yet.
    for (const DWORD start = GetTickCount(); GetTickCount() - start < kHoldMs; Sleep(5)) {
        if (WaitForSingleObject(guard.process(), 0) == WAIT_OBJECT_0)
            return 1;
        const DWORD state = WaitForSingleObject(arguments.alive, 0);
        if (state == WAIT_TIMEOUT)
            return 0;
        if (state == WAIT_OBJECT_0 || state == WAIT_ABANDONED)
            ReleaseMutex(arguments.alive);
    }
    return 1;
}

const char kHelp[] =
    "VexloCallGuard.exe, the call guard of the Vexlo media player manager SDK: when its host\n"
    "ends with a call's pause outstanding, it resumes what the media player manager paused.\n"
    "VexloMediaPlayerManager.dll starts one from beside itself for its host, at the first\n"
    "pause, with handles on its command line; it is not run by hand.\n";

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    if (vexlo::win::answeredHelp(GetCommandLineW(), kHelp))
        return 0;
    GuardArguments arguments;
    if (!vexlo::callguard::program::parseGuardArguments(GetCommandLineW(), arguments)) {
        GuardLog log(0);
        log.write("the command line is not the library's: nothing guarded");
        log.finish(GetTickCount() + kLogMs);
        return 2;
    }
    const vexlo::win::UniqueHandle section(arguments.section);
    const vexlo::win::UniqueHandle host(arguments.host);
    const vexlo::win::UniqueHandle unloaded(arguments.unloaded);
    const vexlo::win::UniqueHandle alive(arguments.alive);
    if (arguments.firstStage)
        return startTheGuardProper(arguments);
    // Held until the guard ends: the library, finding it abandoned, starts another.
    const DWORD held = WaitForSingleObject(alive.get(), kHoldMs);
    GuardLog log(arguments.hostId);
    const vexlo::win::MappedView view(section.get(), FILE_MAP_READ);
    if (!view || (held != WAIT_OBJECT_0 && held != WAIT_ABANDONED)) {
        log.write(!view ? "the record cannot be read, error " + std::to_string(GetLastError()) +
                              ": nothing guarded"
                        : std::string("its mutex cannot be held: nothing guarded"));
        log.finish(GetTickCount() + kLogMs);
        return 2;
    }
    log.write("started");
    const HANDLE ends[] = {host.get(), unloaded.get()};
    const DWORD ended = WaitForMultipleObjects(2, ends, FALSE, INFINITE);
    const DWORD endedAt = GetTickCount();
    if (ended == WAIT_OBJECT_0)
        log.write("the host ended");
    else if (ended == WAIT_OBJECT_0 + 1)
        log.write("the library was unloaded");
    else {
        log.write("the host cannot be watched, error " + std::to_string(GetLastError()) +
                  ": nothing resumed");
        log.finish(GetTickCount() + kLogMs);
        return 2;
    }
    finishTheCall(view, log);
    // The guard ends within kEndMs of its host, however long the log is held.
    log.finish(endedAt + kEndMs);
    return 0;
}
