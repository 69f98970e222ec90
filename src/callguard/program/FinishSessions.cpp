#include "callguard/program/FinishSessions.h"

#include "sessions/Combase.h"
#include "sessions/RequestDeadline.h"
#include "sessions/SessionList.h"
#include "sessions/ResumeLines.h"
#include "sessions/SessionResume.h"
#include "sessions/WinRtApartment.h"

namespace vexlo::callguard::program {

namespace {

// The guard's lines also name a session it leaves alone because it is no
// longer paused.
class GuardResumeLines : public vexlo::sessions::ResumeLines {
public:
    GuardResumeLines()
        : ResumeLines(CP_UTF8, [this](const std::string& line) { lines.push_back(line); }) {}

    void notPaused(const std::wstring& id) override {
        write(session(id) + " is no longer paused: left alone");
    }

    std::vector<std::string> lines;
};

} // namespace

std::vector<std::string> finishSessions(const std::vector<vexlo::sessions::PausedSession>& paused) {
    const vexlo::sessions::Combase runtime;
    if (!runtime.available())
        return {"media sessions: no sessions service, none resumed"};
    const DWORD start = GetTickCount();
    const vexlo::sessions::WinRtApartment apartment(runtime);
    GuardResumeLines report;
    vexlo::sessions::resumePausedSessions(
        runtime, paused,
        vexlo::sessions::listSessions(runtime, vexlo::sessions::deadlineFor(start)), start, report);
    return report.lines;
}

} // namespace vexlo::callguard::program
