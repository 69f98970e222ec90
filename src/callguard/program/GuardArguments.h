#pragma once

// The call guard's command line, as the library writes it:
//   --section <handle> --host <handle> --host-id <id> --unloaded <handle>
//   --alive <handle> [--first-stage]
// each value in decimal: the inherited section that holds the record, a
// SYNCHRONIZE handle to the host process, the host's process id (for the
// log alone: the guard never opens a process by its id), the event that
// the library sets when it is unloaded and the mutex the guard holds for as
// long as it runs. With --first-stage, last, the program only starts the
// guard proper with the same line but that word, and ends.

#include <windows.h>

namespace vexlo::callguard::program {

struct GuardArguments {
    HANDLE section = nullptr;
    HANDLE host = nullptr;
    DWORD hostId = 0;
    HANDLE unloaded = nullptr;
    HANDLE alive = nullptr;
    bool firstStage = false;
};

const wchar_t kFirstStage[] = L"--first-stage";

// False unless `commandLine` (program name first) holds every option once,
// each with a whole non-zero decimal value, and nothing else.
bool parseGuardArguments(const wchar_t* commandLine, GuardArguments& arguments);

} // namespace vexlo::callguard::program
