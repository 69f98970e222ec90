// vexlo_idle.exe: an idle process for the benchmark's process lists. It tells
// the benchmark it is up by releasing the semaphore named on its command line,
// then sleeps until it is ended.

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR semaphoreName, int) {
    if (HANDLE ready = OpenSemaphoreW(SEMAPHORE_MODIFY_STATE, FALSE, semaphoreName)) {
        ReleaseSemaphore(ready, 1, nullptr);
        CloseHandle(ready);
    }
    Sleep(INFINITE);
    return 0;
}
