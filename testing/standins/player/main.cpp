// standin_player.exe: a stand-in for Windows Media Player, for demonstrations
// and tests. It opens the player's main window (class "WMPlayerApp", title
// "Windows Media Player") and keeps a playing, paused or stopped state that
// the media-key commands it receives (WM_APPCOMMAND) change, as do the
// stand-in control and a test acting as its user (StandinProtocol.h). It
// prints each change with its cause.
//
//   standin_player.exe [--paused | --stopped] [--session NAME [--session-mode MODE]]
//                      [--record FILE] [--ready-event NAME]
//
// --paused, --stopped  start so instead of playing
// --session       be a media session named NAME (its SourceAppUserModelId),
//                 for the stand-in sessions provider, instead of Windows
//                 Media Player; MODE says how it answers the provider's pause
//                 and play: normal, slow, fail, false or never
// --record        also append each event to FILE, one line each, for a reader:
//                   ready <state>
//                   appcommand <number> <name> <state after it>
//                   control pause|play <state after it>
//                   user play|pause|stop <state after it>
//                   session pause|play <state after it>
// --ready-event   set the named event once the window is open and "ready"
//                 is recorded, for a program that waits for the player

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "MessageWindow.h"
#include "RemotingProtocol.h"
#include "StandinProtocol.h"
#include "UniqueHandle.h"

namespace {

const wchar_t* s_state = L"playing";
LRESULT s_sessionMode = vexlo::standins::kSessionNormal;
std::wstring s_recordFile;

const wchar_t* commandName(int command) {
    switch (command) {
    case APPCOMMAND_MEDIA_PLAY:
        return L"APPCOMMAND_MEDIA_PLAY";
    case APPCOMMAND_MEDIA_PAUSE:
        return L"APPCOMMAND_MEDIA_PAUSE";
    case APPCOMMAND_MEDIA_PLAY_PAUSE:
        return L"APPCOMMAND_MEDIA_PLAY_PAUSE";
    case APPCOMMAND_MEDIA_STOP:
        return L"APPCOMMAND_MEDIA_STOP";
    default:
        return L"other";
    }
}

void report(const std::wstring& line) {
    std::wprintf(L"standin player: %ls\n", line.c_str());
    std::fflush(stdout);
    if (s_recordFile.empty())
        return;
    if (FILE* file = _wfopen(s_recordFile.c_str(), L"a")) {
        std::fwprintf(file, L"%ls\n", line.c_str());
        std::fclose(file);
    }
}

void apply(int command) {
    switch (command) {
    case APPCOMMAND_MEDIA_PLAY:
        s_state = L"playing";
        break;
    case APPCOMMAND_MEDIA_PAUSE:
        s_state = L"paused";
        break;
    case APPCOMMAND_MEDIA_PLAY_PAUSE:
        s_state = std::wcscmp(s_state, L"playing") == 0 ? L"paused" : L"playing";
        break;
    case APPCOMMAND_MEDIA_STOP:
        s_state = L"stopped";
        break;
    }
    report(L"appcommand " + std::to_wstring(command) + L" " + commandName(command) + L" " +
           s_state);
}

LRESULT stateCode() {
    if (std::wcscmp(s_state, L"playing") == 0)
        return vexlo::standins::kPlaying;
    return std::wcscmp(s_state, L"paused") == 0 ? vexlo::standins::kPaused
                                                : vexlo::standins::kStopped;
}

// An operation of the stand-in control or of the test's user.
void operate(WPARAM operation) {
    static const struct {
        WPARAM operation;
        const wchar_t* cause;
        const wchar_t* state;
    } changes[] = {{vexlo::standins::kControlPause, L"control pause", L"paused"},
                   {vexlo::standins::kControlPlay, L"control play", L"playing"},
                   {vexlo::standins::kUserPlay, L"user play", L"playing"},
                   {vexlo::standins::kUserPause, L"user pause", L"paused"},
                   {vexlo::standins::kUserStop, L"user stop", L"stopped"},
                   {vexlo::standins::kSessionPause, L"session pause", L"paused"},
                   {vexlo::standins::kSessionPlay, L"session play", L"playing"}};
    for (const auto& change : changes) {
        if (change.operation == operation) {
            s_state = change.state;
            report(std::wstring(change.cause) + L" " + s_state);
        }
    }
}

// The media keys and the stand-in's own message; every other message goes
// on to DefWindowProc.
bool handle(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    static const UINT s_playerMessage = RegisterWindowMessageW(vexlo::standins::kPlayerMessage);
    if (message == s_playerMessage && message != 0) {
        operate(wParam);
        result = wParam == vexlo::standins::kReadSessionMode ? s_sessionMode : stateCode();
        return true;
    }
    if (message != WM_APPCOMMAND)
        return false;
    apply(GET_APPCOMMAND_LPARAM(lParam));
    result = TRUE;
    return true;
}

void signalReady(const std::wstring& eventName) {
    if (eventName.empty())
        return;
    const vexlo::win::UniqueHandle ready(OpenEventW(EVENT_MODIFY_STATE, FALSE, eventName.c_str()));
    if (ready)
        SetEvent(ready.get());
}

LRESULT sessionModeNamed(const std::wstring& name) {
    static const struct {
        const wchar_t* name;
        LRESULT mode;
    } modes[] = {{L"normal", vexlo::standins::kSessionNormal},
                 {L"slow", vexlo::standins::kSessionSlow},
                 {L"fail", vexlo::standins::kSessionFail},
                 {L"false", vexlo::standins::kSessionFalse},
                 {L"never", vexlo::standins::kSessionNever}};
    for (const auto& mode : modes) {
        if (name == mode.name)
            return mode.mode;
    }
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    std::wstring readyEvent, session;
    for (int i = 1; i < argc; ++i) {
        const std::wstring option = argv[i];
        if (option == L"--paused") {
            s_state = L"paused";
        } else if (option == L"--stopped") {
            s_state = L"stopped";
        } else if (option == L"--session" && i + 1 < argc) {
            session = argv[++i];
        } else if (option == L"--session-mode" && i + 1 < argc &&
                   (s_sessionMode = sessionModeNamed(argv[++i])) != 0) {
        } else if (option == L"--record" && i + 1 < argc) {
            s_recordFile = argv[++i];
        } else if (option == L"--ready-event" && i + 1 < argc) {
            readyEvent = argv[++i];
        } else {
            std::fwprintf(stderr,
                          L"usage: standin_player.exe [--paused | --stopped] [--session NAME "
                          L"[--session-mode MODE]] [--record FILE] "
                          L"[--ready-event NAME]\n");
            return 2;
        }
    }
    if (!vexlo::standins::createMessageWindow(
            session.empty() ? vexlo::protocol::kPlayerWindowClass
                            : vexlo::standins::kSessionWindowClass,
            session.empty() ? vexlo::protocol::kPlayerWindowTitle : session.c_str(), handle)) {
        std::fwprintf(stderr, L"standin player: cannot open its window (error %lu)\n",
                      GetLastError());
        return 1;
    }
    report(std::wstring(L"ready ") + s_state);
    signalReady(readyEvent);
    return vexlo::standins::pumpMessages();
}
