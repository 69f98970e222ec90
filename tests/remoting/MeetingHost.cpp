// A host of the real library for the remoting tests: one call, its pause
// when the event "<name>.pause" is set and its resume when "<name>.play" is,
// so that several hosts' calls meet at a moment the test chooses. It releases
// the semaphore "<name>.ready" once the library is loaded.
//   remoting_meeting_host <name> [external]

#include <windows.h>

#include <string>

#include "CMediaPlayerManager.h"
#include "win/UniqueHandle.h"

namespace {

const DWORD kBoundMs = 120000; // no test waits this long: a host is never left behind

bool awaitEvent(const std::wstring& name) {
    const vexlo::win::UniqueHandle event(OpenEventW(SYNCHRONIZE, FALSE, name.c_str()));
    return event && WaitForSingleObject(event.get(), kBoundMs) == WAIT_OBJECT_0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2)
        return 2;
    const std::wstring name = argv[1];
    const int isExternal = argc > 2 && std::wstring(argv[2]) == L"external";
    auto log = VexloLogManager::CLogManager::inMemory();
    auto manager = VexloMediaPlayerManager::CMediaPlayerManager::getInstance(log);
    const vexlo::win::UniqueHandle ready(
        OpenSemaphoreW(SEMAPHORE_MODIFY_STATE, FALSE, (name + L".ready").c_str()));
    if (!ready || !ReleaseSemaphore(ready.get(), 1, nullptr))
        return 1;
    if (!awaitEvent(name + L".pause"))
        return 1;
    manager->pauseMedia(isExternal);
    if (!awaitEvent(name + L".play"))
        return 1;
    manager->playMedia(isExternal);
    manager->endConnectionWithMediaPlayers();
    return 0;
}
