#pragma once

// What the media player manager and the remoting program ZovozazeRozoZUR.exe
// agree on, written once for both sides and for the stand-ins that play
// either side: where the program lives, how its window is found, the two
// requests it serves, and how both recognise Windows Media Player.

#include <windows.h>

#define REMOTING_WIDE_TEXT_(text) L##text
#define REMOTING_WIDE_TEXT(text) REMOTING_WIDE_TEXT_(text)
#define REMOTING_EXECUTABLE_NAME "ZovozazeRozoZUR.exe"

namespace vexlo::protocol {

// The remoting executable's file name: the last part of its start path, and
// the module base name that the library looks for among running processes.
constexpr char kExecutableName[] = REMOTING_EXECUTABLE_NAME;
constexpr wchar_t kExecutableNameW[] = REMOTING_WIDE_TEXT(REMOTING_EXECUTABLE_NAME);

// Its folders beside the host's executable: isExternal non-zero, and zero.
constexpr char kExternalFolder[] = "External";
constexpr char kMediaInterfaceFolder[] = "Media Interface";

// The title of its top-level window, of any class.
constexpr wchar_t kWindowTitle[] = L"Zovozaze Rozo ZUR";

// Whoever posts to that window looks for it up to 11 times, each after a
// 50 ms sleep.
constexpr int kWindowLookUps = 11;
constexpr DWORD kLookUpSleepMs = 50;

// The requests posted to that window, both with wParam 0 and lParam 0.
constexpr UINT kPauseRequest = WM_USER + 102;
constexpr UINT kPlayRequest = WM_USER + 101;

// Windows Media Player's main window.
constexpr wchar_t kPlayerWindowClass[] = L"WMPlayerApp";
constexpr wchar_t kPlayerWindowTitle[] = L"Windows Media Player";

// Sent (not posted) to the program's window, registered by this name: it
// answers with the number of its control sites alive, 0 between requests.
// What a check of the program's own bookkeeping asks.
constexpr wchar_t kLiveSitesQuery[] = L"ZovozazeRozoZUR.LiveSites";

// How each of the program's debug-output lines starts.
constexpr char kDiagnosticsPrefix[] = "ZovozazeRozoZUR: ";

} // namespace vexlo::protocol

#undef REMOTING_WIDE_TEXT
#undef REMOTING_WIDE_TEXT_
#undef REMOTING_EXECUTABLE_NAME
