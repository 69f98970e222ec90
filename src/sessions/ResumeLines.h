#pragma once

// The resume's report as the lines of a log, in one wording for the
// adapter's log and the call guard's: a session that is no longer paused is
// left alone without a line.

#include <windows.h>

#include <functional>
#include <string>
#include <utility>

#include "sessions/SessionResume.h"

namespace vexlo::sessions {

class ResumeLines : public ResumeReport {
public:
    // Each line goes to `write`, with the sessions' ids, which come from their
    // apps, escaped and in `codePage`, the log's own.
    ResumeLines(UINT codePage, std::function<void(const std::string&)> write)
        : m_codePage(codePage), m_write(std::move(write)) {}

    void sessionsOfIdChanged(const std::wstring& id) override;
    void notPaused(const std::wstring&) override {}
    void moved(const std::wstring& id, const std::string& how) override;
    void resumed(const std::wstring& id, const std::string& why) override;

protected:
    // "Media session <id>".
    std::string session(const std::wstring& id) const;
    void write(const std::string& line) const { m_write(line); }

private:
    UINT m_codePage;
    std::function<void(const std::string&)> m_write;
};

} // namespace vexlo::sessions
