#pragma once

// The stand-in player's own message, by which the stand-in control reads and
// changes its state and a test acts as its user: RegisterWindowMessageW of
// kPlayerMessage, sent to the player's window with an operation in wParam;
// the result is the state afterwards (a WMPPlayState value).

#include <windows.h>

namespace Standin {

const wchar_t kPlayerMessage[] = L"VexloStandinPlayer";

// A stand-in started with --session NAME shows a media session instead of
// Windows Media Player's window: a window of this class titled NAME.
const wchar_t kSessionWindowClass[] = L"VexloStandinSession";

enum Operation : WPARAM {
    kReadState = 0,
    kControlPause = 1,
    kControlPlay = 2,
    kUserPlay = 3,
    kUserPause = 4,
    kUserStop = 5,
    kSessionPause = 6,
    kSessionPlay = 7,
    kReadSessionMode = 8, // yields a SessionMode, not a state
};

// How a session answers its pause and play operations.
enum SessionMode : LRESULT {
    kSessionNormal = 1,
    kSessionSlow = 2,  // completes after 600 ms
    kSessionFail = 3,  // completes with an error
    kSessionFalse = 4, // completes, answering false
    kSessionNever = 5, // never completes
};

enum State : LRESULT { kStopped = 1, kPaused = 2, kPlaying = 3 };

} // namespace Standin
