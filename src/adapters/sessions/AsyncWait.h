#pragma once

// Waiting for a WinRT operation without handing the system any code of ours:
// no completion handler (the system could call it after the DLL is gone) and
// no message pumping (the host's code could run inside the wait). The status
// is polled between short sleeps until completion or the deadline; an
// operation still running then is cancelled. Either way it is closed.

#include <windows.h>
#include <asyncinfo.h>

namespace vexlo::sessions {

const DWORD kAsyncPollMs = 2;

// Completed, Canceled or Error; Started when the deadline passed (the
// operation is cancelled then). A failing get_Status counts as Error.
AsyncStatus awaitOperation(IAsyncInfo& operation, DWORD timeoutMs);

} // namespace vexlo::sessions
