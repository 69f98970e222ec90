#pragma once

// This library instance's call guard: VexloCallGuard.exe, started beside
// the library's own module at the first request that pauses anything, to
// finish the call should the host end or unload the library without
// resuming. The guard inherits exactly three handles: a read-only handle to
// the unnamed section that holds the record, a SYNCHRONIZE handle to this
// process and the event set here when the library is unloaded. Without the
// program, or when it cannot be started, the library keeps no handle, writes
// no record and does not look for it again. Starting it is no line of the
// library's log.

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

private:
    CallGuard() = default;
    bool start();

    enum class State { NotTried, Running, Unavailable };
    State m_state = State::NotTried;
    vexlo::win::UniqueHandle m_section;
    vexlo::win::MappedView m_view;
    vexlo::win::UniqueHandle m_unloaded;
};

} // namespace vexlo::callguard::library
