#pragma once

// The whole file name of a loaded module, however long.

#include <windows.h>

#include <string>
#include <vector>

namespace vexlo::win {

// The full path of `module` (null: the process's executable), or nothing
// when the system does not say.
inline std::wstring moduleFileName(HMODULE module) {
    // GetModuleFileNameW truncates silently: grow until the whole name fits.
    std::vector<wchar_t> name(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(module, name.data(), DWORD(name.size()));
        if (length == 0)
            return std::wstring();
        if (length < name.size())
            return std::wstring(name.data(), length);
        name.resize(name.size() * 2);
    }
}

} // namespace vexlo::win
