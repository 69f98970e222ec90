#pragma once

// The tests' bounds on waits, each with its reason. Arrival bounds are upper
// bounds on what a test waits for and are generous, since the machines are
// shared and Wine is slow under load: a wait ends as soon as what it waits
// for has come. Quiet windows are fixed waits after that, in which nothing
// more may arrive: long enough for anything more to show, short enough to be
// paid on every check.

#include <windows.h>

namespace vexlo::harness {

// Arrival bounds.
const DWORD kArrivalMs = 3000;       // a message crossing processes under Wine
const DWORD kHeldTimeoutMs = 10000;  // a thread start, up to a held call, on a loaded machine
const DWORD kStartTimeoutMs = 10000; // a program's start or exit under Wine on a loaded machine
const DWORD kSlowRequestMs = 15000;  // a request through a slow control under a loaded Wine
const DWORD kHostRequestMs = 15000;  // a stand-in host's request, its guard's start with it
const DWORD kOpenTimeoutMs = 20000;  // the stand-in player's first start under a loaded Wine
const DWORD kLastReleaseMs = 10000;  // a provider thread's release just after its operation's end

// Lower bounds: a mandated wait, measured, may fall short by a timer tick.
const DWORD kTickMs = 16;

// Quiet windows.
const DWORD kQuietMs = 500;        // anything more posted to a process or written by it
const DWORD kExtraMessageMs = 300; // a message to the test remoting program beyond those awaited
const DWORD kReachMs = 300;        // an unguarded call on another thread reaching a player

} // namespace vexlo::harness
