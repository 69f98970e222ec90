#pragma once

// This library instance's call guard: VexloCallGuard.exe, started beside
// the library's own module at the first request that pauses anything, to
// finish the call should the host end or unload the library without
// resuming. The guard inherits exactly four handles: a read-only handle to
// the unnamed section that holds the record, a SYNCHRONIZE handle to this
// process, the event set here when the library is unloaded and an unnamed
// mutex that it holds for as long as it runs, which this side finds
// abandoned once the guard has ended. A guard that ended while the host
// lives is replaced, with the same record, at most once a request. Without
// the program, or when it cannot be started the first time, the library
// keeps no handle, writes no record and does not look for it again.
// Starting it is no line of the library's log.

#include "callguard/record/CallRecord.h"
#include "win/MappedView.h"
#include "win/UniqueHandle.h"

namespace vexlo::callguard::library {

class CallGuard {
public:
    // The one guard of this library instance.
    static CallGuard& instance();

    // Sets the unload event, so that a guard that still runs finishes the call.
    ~CallGuard();

    // The record, starting the guard first if it was never tried; null when
    // it is not running.
    vexlo::callguard::record::CallRecord* recordStartingTheGuard();
    // The record while the guard runs; null otherwise. Never starts it.
    vexlo::callguard::record::CallRecord* record();
    // Once a request: a guard that has ended is replaced by a new one that
    // guards the same record. Nothing when none was started.
    void replaceAnEndedGuard();

private:
    CallGuard() = default;
    bool start();
    bool startTheGuard();
    bool guardEnded();

    enum class State { NotTried, Running, Unavailable };
    State m_state = State::NotTried;
    vexlo::win::UniqueHandle m_section;
    vexlo::win::MappedView m_view;
    vexlo::win::UniqueHandle m_unloaded;
    vexlo::win::UniqueHandle m_alive; // empty while no guard holds one
};

} // namespace vexlo::callguard::library
