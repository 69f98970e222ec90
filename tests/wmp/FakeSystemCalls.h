#pragma once

// Steers the adapter's system calls in the seam tests' build.

#include <windows.h>

namespace seams {

// Identifiers that name no process, listed before the real ones.
extern int fakeProcesses;
extern int enumerations;       // calls of the process list
extern DWORD largestRoomBytes; // the most room a call of the process list was given
// The target window is closed just before each post, as when the remoting
// program ends between the look-up and the post.
extern bool closeBeforePost;

} // namespace seams
