#pragma once

// The stand-in player's own message, by which the stand-in control reads and
// changes its state and a test acts as its user: RegisterWindowMessageW of
// kPlayerMessage, sent to the player's window with an operation in wParam;
// the result is the state afterwards (a State), or what a read asks for.

#include <windows.h>

#include <string>

namespace vexlo::standins {

const wchar_t kPlayerMessage[] = L"VexloStandinPlayer";

// A stand-in started with --session NAME shows a media session instead of
// Windows Media Player's window: a window of this class titled NAME.
const wchar_t kSessionWindowClass[] = L"VexloStandinSession";
// The window of a player that is neither the classic player nor a media
// session: an app heard only through its audio sessions.
const wchar_t kSilentAppWindowClass[] = L"VexloStandinSilentApp";

enum Operation : WPARAM {
    kReadState = 0,
    kControlPause = 1,
    kControlPlay = 2,
    kUserPlay = 3,
    kUserPause = 4,
    kUserStop = 5,
    kSessionPause = 6,
    kSessionPlay = 7,
    kReadSessionMode = 8,    // yields a SessionMode, not a state
    kReadPosition = 9,       // yields the position in the item, in ms
    kReadItem = 10,          // yields the item's number, from 1
    kUserSeek = 13,          // 30 s on
    kUserNext = 14,          // the next item, from its start
    kControlPauseAfter = 15, // a control's pause, taking effect lParam ms later
    kUserSeekBack = 16,      // 30 s back, or to the item's start
};

// What a stand-in publishes of itself as properties of its window
// (GetPropW), kept current at every change, for readers that must not wait
// for the player's thread: the sessions provider, whose reads of a session
// the system answers from what the app published, without asking the app.
const wchar_t kPublishedState[] = L"VexloStandin.State";      // a State
const wchar_t kPublishedItem[] = L"VexloStandin.Item";        // from 1
const wchar_t kPublishedSessionMode[] = L"VexloStandin.Mode"; // a SessionMode
// 1 once published, 2 once published without its update time
const wchar_t kPublishedTimeline[] = L"VexloStandin.Timeline";
const wchar_t kPublishedPosition[] = L"VexloStandin.PositionMs";
const wchar_t kPublishedTick[] = L"VexloStandin.PublishedTick"; // GetTickCount then
const wchar_t kPublishedNoAlbum[] = L"VexloStandin.NoAlbum";    // 1: no album title
const wchar_t kPublishedFailure[] = L"VexloStandin.Failure";    // a failing operation's HRESULT

// A property of a stand-in's window, or 0.
inline LRESULT publishedBy(HWND window, const wchar_t* name) {
    return LRESULT(reinterpret_cast<UINT_PTR>(GetPropW(window, name)));
}

// How a session answers its pause and play operations.
enum SessionMode : LRESULT {
    kSessionNormal = 1,
    kSessionSlow = 2,     // completes after 600 ms
    kSessionFail = 3,     // completes with an error
    kSessionFalse = 4,    // completes, answering false
    kSessionNever = 5,    // never completes
    kSessionFailPlay = 6, // pauses as normal; its play completes with an error
    // Its pause takes effect, then the process that asked for it ends before
    // the answer, as a host that dies in the middle of its pause request;
    // its play is normal.
    kSessionAskerDies = 7,
    // Takes effect and completes after 1500 ms, past the caller's deadline,
    // whether or not it was cancelled meanwhile.
    kSessionLate = 8,
    // Never completes, cancelled or not, and never calls or lets go of its
    // Completed handler: a provider that hangs.
    kSessionHung = 9,
};

// kChanging: a media session moving to its next item, not yet playing it.
enum State : LRESULT { kStopped = 1, kPaused = 2, kPlaying = 3, kChanging = 4 };

// The state's name, as the stand-in player records it ("playing"); null for
// a value that is no state.
inline const char* standinStateName(LRESULT state) {
    switch (state) {
    case kStopped:
        return "stopped";
    case kPaused:
        return "paused";
    case kPlaying:
        return "playing";
    case kChanging:
        return "changing";
    default:
        return nullptr;
    }
}

// What a stand-in's items are called and where they are, from item 1.
inline std::wstring standinItemName(LRESULT item) {
    return L"Song " + std::to_wstring(item);
}
inline std::wstring standinItemUrl(LRESULT item) {
    return L"C:\\Music\\" + standinItemName(item) + L".mp3";
}

// The stand-ins' settings for a run, under HKEY_CURRENT_USER: the control's
// (values Mode, Record, ...) and the sessions provider's (value Record).
const wchar_t kControlSettings[] = L"Software\\Vexlo\\StandinControl";
const wchar_t kSessionsSettings[] = L"Software\\Vexlo\\StandinSessions";

// The test remoting program's settings, in its environment: the file it
// records to, a mark for its start line, a delay before its window is made,
// and a message number after which it exits.
const wchar_t kRecorderFile[] = L"VEXLO_RECORDER_FILE";
const wchar_t kRecorderMark[] = L"VEXLO_RECORDER_MARK";
const wchar_t kRecorderWindow[] = L"VEXLO_RECORDER_WINDOW";
const wchar_t kRecorderExitOn[] = L"VEXLO_RECORDER_EXIT_ON";

} // namespace vexlo::standins
