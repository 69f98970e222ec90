#pragma once

// The program's decisions in a file of their own, for a user or a host's
// developer to read: %LOCALAPPDATA%\Vexlo\ZovozazeRozoZUR.log (the call
// guard's in VexloCallGuard.log), one line per request with its local time.
// At 1 MiB the file is renamed to <name>.1, replacing the one before, and a
// new file begun. A line that cannot be written is dropped: the file never
// holds up or changes a request. Lines name states and actions, never what the user
// plays.

#include <string>

namespace vexlo::remoting {

class DecisionLog {
public:
    static const unsigned long kLimitBytes = 1024 * 1024;

    // The file `fileName` under the user's local application data folder;
    // none when the folder is not known.
    explicit DecisionLog(const wchar_t* fileName = L"ZovozazeRozoZUR.log");
    // Appends "<yyyy-mm-dd hh:mm:ss.mmm> <line>".
    void write(const std::string& line);

private:
    std::wstring m_path;
};

} // namespace vexlo::remoting
