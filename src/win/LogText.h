#pragma once

// Text from outside (a media session's name, a path, an error's text) as it
// goes into a log line: it can neither end the line nor begin another, nor
// carry a character that a viewer may take for either. Carriage return, line
// feed and tab are written "\r", "\n" and "\t"; every other control
// character, and in 16-bit text the C1 controls and the line and paragraph
// separators, as "\xNN" (or "\xNNNN" above 0xFF), in upper-case hexadecimal.
// Everything else stays as it is, backslashes included, so that a path reads
// as the path: a "\r" in a line may be an escape or a path's own backslash
// and letter, but never a line's end.

#include <cstdio>
#include <string>
#include <type_traits>

namespace vexlo::win {

namespace logtext {

inline bool isLineBreaking(unsigned value, bool wide) {
    return value < 0x20 || value == 0x7F ||
           (wide && ((value >= 0x80 && value <= 0x9F) || value == 0x2028 || value == 0x2029));
}

template <typename Char>
std::basic_string<Char> escaped(const std::basic_string<Char>& text, bool wide) {
    std::basic_string<Char> result;
    result.reserve(text.size());
    for (const Char c : text) {
        const unsigned value = static_cast<unsigned>(static_cast<std::make_unsigned_t<Char>>(c));
        if (!isLineBreaking(value, wide)) {
            result += c;
            continue;
        }
        char escape[8];
        if (value == '\r' || value == '\n' || value == '\t')
            std::snprintf(escape, sizeof escape, "\\%c",
                          value == '\r' ? 'r' : (value == '\n' ? 'n' : 't'));
        else
            std::snprintf(escape, sizeof escape, value > 0xFF ? "\\x%04X" : "\\x%02X", value);
        for (const char* e = escape; *e; ++e)
            result += static_cast<Char>(*e);
    }
    return result;
}

} // namespace logtext

// 8-bit text in any code page whose control characters are those of ASCII
// (the ANSI code pages and UTF-8: their other bytes never fall below 0x20).
inline std::string escapedForLog(const std::string& text) {
    return logtext::escaped(text, false);
}

inline std::wstring escapedForLog(const std::wstring& text) {
    return logtext::escaped(text, true);
}

} // namespace vexlo::win
