#pragma once

// Reads the library's own sources from the test, through Wine's Z: drive, so
// that a logged line number can be checked against the line it names.

#include <fstream>
#include <string>

namespace harness {

// Line `number` (from 1) of the source file at `relativePath` in the source
// tree, or "" when there is no such line.
inline std::string sourceLine(const std::string& relativePath, int number) {
    std::ifstream in(std::string("Z:") + VEXLO_SOURCE_DIR + "/" + relativePath);
    std::string line;
    for (int i = 0; i < number && std::getline(in, line); ++i) {
    }
    return in ? line : std::string();
}

} // namespace harness
