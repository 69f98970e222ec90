#include "remoting/Diagnostics.h"

#include <windows.h>

#include "protocol/RemotingProtocol.h"
#include "win/LogText.h"
#include "win/TextConversion.h"

namespace vexlo::remoting {

// m_writer is declared last, so the members its thread uses exist before it starts.
Diagnostics::Diagnostics() : m_writer([this] { writeLines(); }) {}

Diagnostics::~Diagnostics() {
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_stopping = true;
    }
    m_changed.notify_one();
    m_writer.join();
}

void Diagnostics::write(const std::string& line) {
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_lines.push_back(vexlo::win::escapedForLog(line));
    }
    m_changed.notify_one();
}

void Diagnostics::writeLines() {
    std::unique_lock<std::mutex> hold(m_lock);
    for (;;) {
        m_changed.wait(hold, [this] { return m_stopping || !m_lines.empty(); });
        if (m_stopping)
            return;
        const std::string line = std::move(m_lines.front());
        m_lines.pop_front();
        // Unlocked while writing, or a slow disk would block write().
        hold.unlock();
        m_log.write(line);
        const std::wstring wide =
            vexlo::win::widen(vexlo::protocol::kDiagnosticsPrefix + line + "\n");
        OutputDebugStringW(wide.c_str());
        hold.lock();
    }
}

} // namespace vexlo::remoting
