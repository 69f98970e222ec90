#include "callguard/program/GuardArguments.h"

#include <shellapi.h>

#include <cwchar>
#include <cwctype>
#include <memory>

namespace vexlo::callguard::program {

namespace {

struct LocalFreeDeleter {
    void operator()(wchar_t** words) const { LocalFree(words); }
};

// A whole decimal number from 1 to 0xffffffff.
bool decimalValue(const wchar_t* text, unsigned long long& value) {
    if (!std::iswdigit(text[0]) || std::wcslen(text) > 10)
        return false;
    wchar_t* end = nullptr;
    value = std::wcstoull(text, &end, 10);
    return *end == L'\0' && value != 0 && value <= 0xffffffffull;
}

bool takeOption(const wchar_t* name, const wchar_t* text, GuardArguments& arguments,
                unsigned& seen) {
    const wchar_t* const names[] = {L"--section", L"--host", L"--host-id", L"--unloaded",
                                    L"--alive"};
    unsigned long long value = 0;
    for (unsigned index = 0; index < 5; ++index) {
        if (std::wcscmp(name, names[index]) != 0)
            continue;
        if ((seen & (1u << index)) != 0 || !decimalValue(text, value))
            return false;
        seen |= 1u << index;
        const HANDLE handle = reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(value));
        switch (index) {
        case 0:
            arguments.section = handle;
            break;
        case 1:
            arguments.host = handle;
            break;
        case 2:
            arguments.hostId = static_cast<DWORD>(value);
            break;
        case 3:
            arguments.unloaded = handle;
            break;
        default:
            arguments.alive = handle;
            break;
        }
        return true;
    }
    return false;
}

} // namespace

bool parseGuardArguments(const wchar_t* commandLine, GuardArguments& arguments) {
    int count = 0;
    const std::unique_ptr<wchar_t*, LocalFreeDeleter> words(
        CommandLineToArgvW(commandLine, &count));
    if (!words)
        return false;
    const bool firstStage = count == 12 && std::wcscmp(words.get()[11], kFirstStage) == 0;
    if (count != 11 && !firstStage)
        return false;
    unsigned seen = 0;
    for (int index = 1; index + 1 < 11; index += 2) {
        if (!takeOption(words.get()[index], words.get()[index + 1], arguments, seen))
            return false;
    }
    arguments.firstStage = firstStage;
    return seen == 0x1f;
}

} // namespace vexlo::callguard::program
