#pragma once

// The program's decisions in a file of their own, for a user or a host's
// developer to read: %LOCALAPPDATA%\Vexlo\ZovozazeRozoZUR.log (the call
// guard's in VexloCallGuard.log), one line per request with its local time
// and the id of the process that wrote it. At 1 MiB the file is renamed to
// <name>.1, replacing the one before, and a new file begun; where another
// program's handle keeps the rename from happening, its content is copied to
// <name>.1 instead and the file is begun anew in place, with a line that says
// so (and, when not even the copy could be made, that its lines are lost). The file is opened
// sharing read, write and delete, so that a viewer that shares as much keeps nothing from
// happening; programs that write it at once take turns by a mutex named for
// the file, and each line is one append. A line that cannot be written is
// dropped: the file never holds up or changes a request. Lines name states
// and actions, never what the user plays.

#include <windows.h>

#include <string>
#include <vector>

#include "win/UniqueHandle.h"

namespace vexlo::decisionlog {

class DecisionLog {
public:
    static const unsigned long kLimitBytes = 1024 * 1024;

    // The file `fileName` under the user's local application data folder;
    // none when the folder is not known.
    explicit DecisionLog(const wchar_t* fileName = L"ZovozazeRozoZUR.log");
    // Appends "<yyyy-mm-dd hh:mm:ss.mmm> [<process id>] <line>".
    void write(const std::string& line);

    // A line and the local time of what it tells.
    struct Line {
        SYSTEMTIME at;
        std::string text;
    };
    // Appends every line, each stamped with its own time, in one turn of
    // the file waited for at most `turnMs`.
    void write(const std::vector<Line>& lines, DWORD turnMs);

private:
    void append(const std::string& whole);
    void keepUnderBound(size_t adding);
    DWORD copyToTheOneBefore(HANDLE file) const;

    std::wstring m_path;
    vexlo::win::UniqueHandle m_turns; // among the programs writing the file
};

} // namespace vexlo::decisionlog
