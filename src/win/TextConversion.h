#pragma once

// Text between the 16-bit form the Windows API takes and the 8-bit forms of
// the SDK: the ANSI code page (the log manager's lines, CCommonUtilities'
// paths) and UTF-8 (the record files of the tests and stand-ins).

#include <windows.h>

#include <string>

namespace vexlo::win {

// `text` in code page `codePage` as UTF-16.
inline std::wstring widen(const std::string& text, UINT codePage = CP_ACP) {
    if (text.empty())
        return std::wstring();
    const int size = MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(size > 0 ? size : 0, L'\0');
    if (size > 0)
        MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), &wide[0], size);
    return wide;
}

// `text` in code page `codePage`; what the page lacks becomes its default
// character.
inline std::string narrow(const std::wstring& text, UINT codePage = CP_ACP) {
    if (text.empty())
        return std::string();
    const int size = WideCharToMultiByte(codePage, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string result(size > 0 ? size : 0, '\0');
    if (size > 0)
        WideCharToMultiByte(codePage, 0, text.data(), int(text.size()), &result[0], size, nullptr,
                            nullptr);
    return result;
}

} // namespace vexlo::win
