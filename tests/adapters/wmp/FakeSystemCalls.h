#pragma once

// Steers and records the adapter's system calls in the seam tests' build.
// Every call still reaches the real system, after the steering.

#include <windows.h>

#include <string>
#include <vector>

namespace vexlo::seams {

// Identifiers that name no process, listed before the real ones.
extern int fakeProcesses;
extern int enumerations;       // calls of the process list
extern DWORD largestRoomBytes; // the most room a call of the process list was given
// The target window is closed just before each post, as when the remoting
// program ends between the look-up and the post.
extern bool closeBeforePost;
// This many look-ups of the remoting window find nothing, whatever is open.
extern int hiddenLookUps;

// Every parameter of a start, as the adapter passed it.
struct Start {
    bool hasApplicationName = false;
    std::wstring applicationName;
    bool hasCommandLine = false;
    const void* processAttributes = nullptr;
    const void* threadAttributes = nullptr;
    BOOL inheritHandles = TRUE;
    DWORD creationFlags = ~0u;
    const void* environment = nullptr;
    const wchar_t* currentFolder = nullptr;
    STARTUPINFOW startup = {};
};
extern std::vector<Start> starts;

// The calls since the last take, in order: "enumerate", "start", "find",
// "sleep <ms>", "post <message>".
std::vector<std::string> takeCalls();

// Adds `event` to the calls, in its place among them.
void note(const std::string& event);

// Back to the real system's behaviour, with nothing recorded.
void reset();

} // namespace vexlo::seams
