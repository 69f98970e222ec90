#pragma once

// The call guard's command line, as the library writes it:
//   --section <handle> --host <handle> --host-id <id> --unloaded <handle>
// each value in decimal: the inherited section that holds the record, a
// SYNCHRONIZE handle to the host process, the host's process id (for the
// log alone: the guard never opens a process by its id) and the event that
// the library sets when it is unloaded.

#include <windows.h>

namespace vexlo::callguard::program {

struct GuardArguments {
    HANDLE section = nullptr;
    HANDLE host = nullptr;
    DWORD hostId = 0;
    HANDLE unloaded = nullptr;
};

// False unless `commandLine` (program name first) holds every option once,
// each with a whole non-zero decimal value, and nothing else.
bool parseGuardArguments(const wchar_t* commandLine, GuardArguments& arguments);

} // namespace vexlo::callguard::program
