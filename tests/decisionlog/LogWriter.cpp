// A writer of the remoting program's decision log for the tests, through the
// log's own code: under the local application data folder it is given, it
// releases the semaphore "<name>.ready", waits for the event "<name>.go",
// then writes <count> lines "writer <writer> line <n>", n from 1, so that
// several writers start at one moment the test chooses.
//   decisionlog_writer <local application data folder> <name> <writer> <count>

#include <windows.h>

#include <string>

#include "decisionlog/DecisionLog.h"
#include "win/UniqueHandle.h"

namespace {

const DWORD kBoundMs = 120000; // no test waits this long: a writer is never left behind

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 5)
        return 2;
    const std::wstring name = argv[2];
    const std::string writer(argv[3], argv[3] + wcslen(argv[3])); // digits
    const int count = _wtoi(argv[4]);
    SetEnvironmentVariableW(L"LOCALAPPDATA", argv[1]);
    vexlo::decisionlog::DecisionLog log;
    const vexlo::win::UniqueHandle ready(
        OpenSemaphoreW(SEMAPHORE_MODIFY_STATE, FALSE, (name + L".ready").c_str()));
    const vexlo::win::UniqueHandle go(OpenEventW(SYNCHRONIZE, FALSE, (name + L".go").c_str()));
    if (!ready || !go || !ReleaseSemaphore(ready.get(), 1, nullptr) ||
        WaitForSingleObject(go.get(), kBoundMs) != WAIT_OBJECT_0)
        return 1;
    for (int line = 1; line <= count; ++line)
        log.write("writer " + writer + " line " + std::to_string(line));
    return 0;
}
