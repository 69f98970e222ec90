#include "harness/StandinPlayer.h"

#include <cwchar>
#include <fstream>
#include <stdexcept>

#include "win/ProcessInformation.h"
#include "win/ProcessWindow.h"
#include "harness/Bounds.h"
#include "harness/ProgramFolder.h"
#include "harness/WireLiterals.h"
#include "win/TextConversion.h"

namespace vexlo::harness {

using vexlo::standins::playerWindow;

namespace {

// A name for the event the player sets once its window is open, unique to
// this start.
std::wstring readyEventName() {
    // The process id separates programs running side by side, the counter the starts within one:
    // process 1234 gets "VexloStandinReady-1234-1" first, then "-2".
    static LONG s_starts = 0;
    return L"VexloStandinReady-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(InterlockedIncrement(&s_starts));
}

} // namespace

StandinPlayer::StandinPlayer(const std::string& state) {
    // The other constructors skip this check, so they can start a player beside one that is
    // already open.
    if (playerWindow())
        throw std::runtime_error("a media player window is open already; close it first");
    start(state, L"");
}

StandinPlayer::StandinPlayer(const std::string& state, const std::string& session,
                             const std::string& sessionMode, const std::string& options) {
    // The session is quoted and may hold spaces; the options go in as they are, so one string can
    // carry several arguments.
    start(state, L" --session \"" + vexlo::win::widen(session) + L"\" --session-mode " +
                     vexlo::win::widen(sessionMode) + L" " + vexlo::win::widen(options));
}

StandinPlayer::StandinPlayer(const std::wstring& program, const std::string& state,
                             const std::wstring& options, const wchar_t* windowClass) {
    start(state, L" " + options, program, windowClass);
}

void StandinPlayer::start(const std::string& state, const std::wstring& options,
                          const std::wstring& programName, const wchar_t* windowClass) {
    if (state != "playing" && state != "paused" && state != "stopped")
        throw std::invalid_argument("a stand-in player is playing, paused or stopped, not " +
                                    state);
    const std::wstring eventName = readyEventName();
    // Made before the player starts, so that the name exists when the player looks for it. It is a
    // manual-reset event and stays set however late the wait below begins.
    const vexlo::win::UniqueHandle ready(CreateEventW(nullptr, TRUE, FALSE, eventName.c_str()));
    if (!ready)
        throw std::runtime_error("cannot make the player's ready event (error " +
                                 std::to_string(GetLastError()) + ")");

    const std::wstring program = besideThisProgram(programName);
    std::wstring commandLine =
        L"\"" + program + L"\" --record \"" + m_record.path() + L"\" --ready-event " + eventName;
    if (state != "playing")
        commandLine += L" --" + vexlo::win::widen(state);
    commandLine += options;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    vexlo::win::ProcessInformation started;
    if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, DETACHED_PROCESS,
                        nullptr, nullptr, &startup, started.receive()))
        throw std::runtime_error("cannot start " + vexlo::win::narrow(programName) + " (error " +
                                 std::to_string(GetLastError()) + ")");
    // Owned from here on: if the constructor throws below, ~StandinPlayer does not run, but this
    // member's destructor still ends the process.
    m_process = ChildProcess(started.takeProcess());
    const HANDLE either[] = {ready.get(), m_process.get()};
    // Waiting on the process as well ends the wait early when the player exits without opening its
    // window. If both are signalled, the lower index wins, so a player that got ready and then
    // ended counts as opened.
    if (WaitForMultipleObjects(2, either, FALSE, kOpenTimeoutMs) != WAIT_OBJECT_0)
        throw std::runtime_error("the stand-in player did not open its window");
    // A class given by the caller wins. Otherwise empty options mean the plain player's class and
    // others the session window's; the constructor taking a program puts a space before its
    // options, so they are never empty here.
    m_window = vexlo::win::windowOfProcess(
        GetProcessId(m_process.get()), windowClass       ? windowClass
                                       : options.empty() ? kPlayerClass
                                                         : vexlo::standins::kSessionWindowClass);
}

StandinPlayer::~StandinPlayer() {
    if (m_window)
        PostMessageW(m_window, WM_CLOSE, 0, 0);
    m_process.exited(10000); // what is still running then, the guard ends
}

void StandinPlayer::act(UserAction action) {
    switch (action) {
    case UserAction::Nothing:
        break;
    case UserAction::Plays:
        operate(vexlo::standins::kUserPlay);
        break;
    case UserAction::PlaysAndPausesAgain:
        operate(vexlo::standins::kUserPlay);
        // Keeps the two commands apart, so that the player spends some time playing before it is
        // paused; the caller is blocked meanwhile.
        Sleep(kListeningMs);
        operate(vexlo::standins::kUserPause);
        break;
    case UserAction::Seeks:
        operate(vexlo::standins::kUserSeek);
        break;
    case UserAction::SeeksBack:
        operate(vexlo::standins::kUserSeekBack);
        break;
    case UserAction::MovesOn:
        operate(vexlo::standins::kUserNext);
        break;
    }
}

std::vector<std::string> StandinPlayer::newEvents() {
    std::ifstream in(m_record.path().c_str());
    std::vector<std::string> events;
    size_t index = 0;
    // The whole file is read again and the lines already yielded are skipped by count. With m_read
    // at 1, three finished lines and a partial fourth, this yields the second and third and sets
    // m_read to 3.
    for (std::string line; std::getline(in, line) && !in.eof(); ++index) {
        // A line without its end is still being written: read it next time.
        if (index >= m_read)
            events.push_back(line);
    }
    m_read = index;
    return events;
}

} // namespace vexlo::harness
