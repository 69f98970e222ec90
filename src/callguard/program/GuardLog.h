#pragma once

// The call guard's lines in its own decision log,
// %LOCALAPPDATA%\Vexlo\VexloCallGuard.log, written by the remoting
// program's writer: bounded, a failed write dropped, no titles. Each line
// names the guard's and the host's process ids and bears the time of what
// it tells. A line is handed to a thread of the log's own, so that waiting
// for a turn at the file never delays what the guard does.

#include <windows.h>

#include <memory>
#include <string>

namespace vexlo::callguard::program {

class GuardLog {
public:
    explicit GuardLog(DWORD hostId);
    // Gives up on the lines not yet written (see finish).
    ~GuardLog();
    GuardLog(const GuardLog&) = delete;
    GuardLog& operator=(const GuardLog&) = delete;

    // Notes "call guard <guard id> for host <host id>: <line>", stamped now,
    // for the log's thread to append; it never waits for the file.
    void write(const std::string& line);
    // Waits until every line noted is written, or until the tick count
    // `deadline` (GetTickCount); what is left then is appended without a
    // turn at the file.
    void finish(DWORD deadline);

    // What the guard and the log's thread share.
    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
    std::string m_prefix;
};

} // namespace vexlo::callguard::program
