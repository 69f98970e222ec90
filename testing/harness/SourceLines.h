#pragma once

// Reads the library's own sources from the test, through Wine's Z: drive, so
// that a logged line number can be checked against the call that wrote it.

#include <fstream>
#include <string>
#include <vector>

namespace vexlo::harness {

// The logging call that line `number` (from 1) of the source file at
// `relativePath` belongs to, as one text: from the line where its
// "logMessage(" or "writeLog(" begins to the line that ends it with ";".
// Empty unless line `number` itself holds that call's __LINE__.
inline std::string loggingCallAt(const std::string& relativePath, int number) {
    std::ifstream in(std::string("Z:") + VEXLO_SOURCE_DIR + "/" + relativePath);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    if (number < 1 || number > int(lines.size()) ||
        lines[number - 1].find("__LINE__") == std::string::npos)
        return std::string();
    const auto opens = [](const std::string& line) {
        return line.find("logMessage(") != std::string::npos ||
               line.find("writeLog(") != std::string::npos;
    };
    const auto ends = [](const std::string& line) {
        const size_t last = line.find_last_not_of(" \t\r");
        return last != std::string::npos && line[last] == ';';
    };
    int first = number - 1;
    while (!opens(lines[first])) {
        if (first == 0 || ends(lines[first - 1]))
            return std::string(); // __LINE__ outside a logging call
        --first;
    }
    std::string call;
    for (int i = first; i < int(lines.size()); ++i) {
        call += lines[i] + "\n";
        if (ends(lines[i]))
            return call;
    }
    return std::string();
}

// `literal` as the source writes it: between double quotes.
inline std::string quoted(const std::string& literal) {
    return "\"" + literal + "\"";
}

} // namespace vexlo::harness
