#pragma once

// The parts of a file's path, split at its last backslash or slash, in
// 8-bit or 16-bit text.

#include <string>

namespace vexlo::win {

// The folder of `path`, without a trailing separator; nothing when `path`
// names no folder.
template <typename Char> std::basic_string<Char> folderOf(const std::basic_string<Char>& path) {
    const Char separators[] = {Char('\\'), Char('/'), Char(0)};
    const auto slash = path.find_last_of(separators);
    return slash == std::basic_string<Char>::npos ? std::basic_string<Char>()
                                                  : path.substr(0, slash);
}

// The last part of `path`: the whole of it when it names no folder.
template <typename Char> std::basic_string<Char> lastPartOf(const std::basic_string<Char>& path) {
    const Char separators[] = {Char('\\'), Char('/'), Char(0)};
    const auto slash = path.find_last_of(separators);
    return slash == std::basic_string<Char>::npos ? path : path.substr(slash + 1);
}

} // namespace vexlo::win
