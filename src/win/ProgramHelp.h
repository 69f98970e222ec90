#pragma once

// "--help" for a shipped program that a person may run by hand though only
// the library starts it: a short text on the console the program was started
// from, and nothing else done.

#include <windows.h>
#include <shellapi.h>

#include <cstring>
#include <cwchar>

#include "win/UniqueHandle.h"

namespace vexlo::win {

// True when `commandLine` is the program's name and "--help" alone: then
// `text` has been written to the starter's standard output, or to the
// console of the process that started this one.
inline bool answeredHelp(const wchar_t* commandLine, const char* text) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(commandLine, &count);
    const bool asked = arguments && count == 2 && std::wcscmp(arguments[1], L"--help") == 0;
    LocalFree(arguments);
    if (!asked)
        return false;
    // A GUI program has standard handles only where its starter handed them
    // on (a redirection, or Wine's own standard output): else the starter's
    // console, if it has one.
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    UniqueFileHandle console;
    if ((output == nullptr || output == INVALID_HANDLE_VALUE) &&
        AttachConsole(ATTACH_PARENT_PROCESS)) {
        console.reset(CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr));
        output = console.get();
    }
    if (output != nullptr && output != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(output, text, DWORD(std::strlen(text)), &written, nullptr);
    }
    return true;
}

} // namespace vexlo::win
