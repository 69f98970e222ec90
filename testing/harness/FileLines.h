#pragma once

// A file's lines, read whole.

#include <fstream>
#include <string>
#include <vector>

namespace vexlo::harness {

// The lines of the file at `path`, each as written before its '\n' (a "\r"
// before it kept); none when there is no file.
inline std::vector<std::string> linesOf(const std::wstring& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace vexlo::harness
