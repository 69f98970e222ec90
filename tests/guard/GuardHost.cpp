// A host process for the guard's tests. "idle": a process that does nothing
// until it is ended, for tests that hand the guard a record of their own.

#include <windows.h>

#include <cstring>

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "idle") == 0) {
        Sleep(INFINITE);
        return 0;
    }
    return 2;
}
