#pragma once

// The stand-in player's own message, by which the stand-in control reads and
// changes its state and a test acts as its user: RegisterWindowMessageW of
// kPlayerMessage, sent to the player's window with an operation in wParam;
// the result is the state afterwards (a WMPPlayState value).

#include <windows.h>

namespace Standin {

const wchar_t kPlayerMessage[] = L"VexloStandinPlayer";

enum Operation : WPARAM {
    kReadState = 0,
    kControlPause = 1,
    kControlPlay = 2,
    kUserPlay = 3,
    kUserPause = 4,
    kUserStop = 5,
};

enum State : LRESULT { kStopped = 1, kPaused = 2, kPlaying = 3 };

} // namespace Standin
