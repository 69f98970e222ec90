/*
 * Starts a child program that shares two events with this process by handle inheritance, their
 * values being passed as the first two arguments, followed by the steps. A caller then waits with
 * signalled().
 */
#include "harness/StandinHost.h"

#include "harness/Waiting.h"
#include "win/ProcessInformation.h"

namespace vexlo::harness {

namespace {

vexlo::win::UniqueHandle inheritableEvent() {
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    // Auto-reset: one satisfied wait consumes the signal, so the events can be used again for a
    // later step.
    return vexlo::win::UniqueHandle(CreateEventW(&inherited, FALSE, FALSE, nullptr));
}

std::wstring value(const vexlo::win::UniqueHandle& handle) {
    // An inherited handle has the same value in the child, so the number alone is enough there.
    return std::to_wstring(reinterpret_cast<ULONG_PTR>(handle.get()));
}

} // namespace

StandinHost::StandinHost(const std::wstring& folder, const std::vector<std::string>& steps)
    : ready(inheritableEvent()), go(inheritableEvent()) {
    std::wstring commandLine =
        L"\"" + folder + L"\\" + kStandinHostName + L"\" " + value(ready) + L" " + value(go);
    for (const std::string& step : steps)
        commandLine += L" " + std::wstring(step.begin(), step.end());
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    vexlo::win::ProcessInformation started;
    // CreateProcessW may write into the command line, so it gets a modifiable buffer; TRUE lets
    // the child inherit the events.
    if (CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, started.receive())) {
        id = started.processId();
        process = ChildProcess(started.takeProcess());
    }
}

bool StandinHost::signalled(DWORD timeoutMs) {
    const WaitingFor waiting("the stand-in host's signal");
    const HANDLE either[] = {ready.get(), process.get()};
    // With both signalled the lowest index is reported, so a host that signalled and then ended
    // still counts as having signalled.
    return WaitForMultipleObjects(2, either, FALSE, timeoutMs) == WAIT_OBJECT_0;
}

} // namespace vexlo::harness
