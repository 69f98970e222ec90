#pragma once

// What the test remoting programs (remoting_recorder) wrote to their record
// file: their starts, their windows and the messages they received.

#include <string>
#include <vector>

#include "harness/TemporaryFile.h"

namespace vexlo::harness {

struct RecorderStart {
    std::wstring exe, commandLine, currentFolder, mark;
    unsigned flags = 0, show = 0;
};

class RecorderLog {
public:
    // A fresh, empty record file in the temporary folder; the recorders that
    // this process starts from now on write to it (through the environment).
    RecorderLog();
    ~RecorderLog();
    RecorderLog(const RecorderLog&) = delete;
    RecorderLog& operator=(const RecorderLog&) = delete;

    std::vector<RecorderStart> starts() const;
    // "1126 0 0" for each message, in order of arrival.
    std::vector<std::string> messages() const;
    // Waits up to timeoutMs for at least `count` messages and yields them all.
    std::vector<std::string> waitForMessages(size_t count, unsigned timeoutMs) const;
    // Waits up to timeoutMs for a recorder's window line.
    bool waitForWindow(unsigned timeoutMs) const;

private:
    std::vector<std::string> lines() const;
    TemporaryFile m_file{L"rec"};
};

} // namespace vexlo::harness
