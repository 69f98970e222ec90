#pragma once

// The programs whose windows have the title the library looks for, as a
// program that serves without the serving lock (ServingLock.h) sees them.
// Such a program marks its window with the moment it claimed the title; of
// two that claimed it at once, the later claim (by the tick count, then by
// the higher process id) gives way, and either gives way to a window that
// has the title without a mark: a holder of the lock.

#include <windows.h>

#include <vector>

namespace vexlo::remoting {

struct TitledProgram {
    HWND window = nullptr;
    DWORD processId = 0;
    bool marked = false; // serving without the lock
    DWORD claimed = 0;   // its claim's tick count, where marked
};

// Every window with the title but those of `own` and `alsoOwn` (a starter
// and its copy are one program).
std::vector<TitledProgram> titledPrograms(DWORD own, DWORD alsoOwn = 0);

// Marks `window` as serving without the lock since `claimed`, or no longer.
void markClaim(HWND window, DWORD claimed);
void clearClaim(HWND window);
// The claim `window` is marked with, or 0 when it is not marked.
DWORD claimOf(HWND window);

// Whether a program that claimed the title at `claimed` gives way to `other`.
bool givesWayTo(DWORD claimed, const TitledProgram& other);

} // namespace vexlo::remoting
