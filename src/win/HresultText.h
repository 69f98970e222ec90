#pragma once

// An HRESULT as the library writes it in its logs and diagnostics.

#include <windows.h>

#include <cstdio>
#include <string>

namespace vexlo::win {

// "0x80004005"
inline std::string hresultText(HRESULT hr) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(hr));
    return text;
}

} // namespace vexlo::win
