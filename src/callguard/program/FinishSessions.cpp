#include "callguard/program/FinishSessions.h"

#include "sessions/Combase.h"
#include "sessions/RequestDeadline.h"
#include "sessions/SessionList.h"
#include "sessions/SessionResume.h"
#include "sessions/WinRtApartment.h"
#include "win/TextConversion.h"

namespace vexlo::callguard::program {

namespace {

using vexlo::win::narrow;

class ResumeLines : public vexlo::sessions::ResumeReport {
public:
    void sessionsOfIdChanged(const std::wstring& id) override {
        lines.push_back("media sessions of " + narrow(id, CP_UTF8) +
                        " changed during the call: none resumed");
    }
    void notPaused(const std::wstring& id) override {
        lines.push_back("media session " + narrow(id, CP_UTF8) +
                        " is no longer paused: left alone");
    }
    void moved(const std::wstring& id, const std::string& how) override {
        lines.push_back("media session " + narrow(id, CP_UTF8) + " " + how +
                        " during the call: left alone");
    }
    void resumed(const std::wstring& id, const std::string& why) override {
        lines.push_back(why.empty()
                            ? "media session " + narrow(id, CP_UTF8) + " resumed"
                            : "media session " + narrow(id, CP_UTF8) + " did not resume: " + why);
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
    ResumeLines report;
    vexlo::sessions::resumePausedSessions(
        runtime, paused,
        vexlo::sessions::listSessions(runtime, vexlo::sessions::deadlineFor(start)), start, report);
    return report.lines;
}

} // namespace vexlo::callguard::program
