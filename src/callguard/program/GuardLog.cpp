#include "callguard/program/GuardLog.h"

namespace vexlo::callguard::program {

GuardLog::GuardLog(DWORD hostId)
    : m_prefix("call guard " + std::to_string(GetCurrentProcessId()) + " for host " +
               std::to_string(hostId) + ": ") {}

void GuardLog::write(const std::string& line) {
    m_log.write(m_prefix + line);
}

} // namespace vexlo::callguard::program
