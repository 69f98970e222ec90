/*
 * Words the outcome of a resume as log lines, each handed to the callback given at construction.
 * Ids are escaped while still wide and only then narrowed to the log's code page.
 */
#include "sessions/ResumeLines.h"

#include "win/LogText.h"
#include "win/TextConversion.h"

namespace vexlo::sessions {

void ResumeLines::sessionsOfIdChanged(const std::wstring& id) {
    write("Media sessions of " + vexlo::win::narrow(vexlo::win::escapedForLog(id), m_codePage) +
          " changed during the call: none resumed");
}

void ResumeLines::moved(const std::wstring& id, const std::string& how) {
    write(session(id) + " " + how + " during the call: not resumed");
}

// An empty `why` means success; "timed out" gives "Media session <id> did not resume: timed out".
void ResumeLines::resumed(const std::wstring& id, const std::string& why) {
    write(why.empty() ? "Resumed media session " +
                            vexlo::win::narrow(vexlo::win::escapedForLog(id), m_codePage)
                      : session(id) + " did not resume: " + why);
}

std::string ResumeLines::session(const std::wstring& id) const {
    return "Media session " + vexlo::win::narrow(vexlo::win::escapedForLog(id), m_codePage);
}

} // namespace vexlo::sessions
