#pragma once

// What the program's threads are waiting for, for a hang report to name.

#include <string>
#include <vector>

namespace vexlo::harness {

// Names what the calling code waits for while it lives.
class WaitingFor {
public:
    explicit WaitingFor(std::string what);
    ~WaitingFor();
    WaitingFor(const WaitingFor&) = delete;
    WaitingFor& operator=(const WaitingFor&) = delete;

private:
    unsigned m_id;
};

// Every wait still open, in the order they began.
std::vector<std::string> openWaits();

} // namespace vexlo::harness
