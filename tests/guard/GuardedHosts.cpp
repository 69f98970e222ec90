/*
 * Starts host processes for the guard's tests and follows them and their guards to their end. A
 * Host runs its steps and talks to the test through two inherited events, while guardOf() polls
 * the log for the guard's id and ended() waits on its process. Each wait has a time limit, so a
 * stuck process fails a test instead of hanging it.
 */
#include "guard/GuardedHosts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "harness/GuardTexts.h"
#include "harness/Processes.h"
#include "harness/Wait.h"
#include "harness/Waiting.h"
#include "win/ProcessInformation.h"

namespace vexlo::guardtests {

namespace {

// Auto-reset and not set at first: one wait consumes one signal, so the same event serves several
// steps in turn.
vexlo::win::UniqueHandle inheritableEvent() {
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    return vexlo::win::UniqueHandle(CreateEventW(&inherited, FALSE, FALSE, nullptr));
}

// An inherited handle keeps its value in the child, so the number alone is enough on the command
// line.
std::wstring value(const vexlo::win::UniqueHandle& handle) {
    return std::to_wstring(reinterpret_cast<ULONG_PTR>(handle.get()));
}

} // namespace

Host::Host(const std::wstring& folder, const std::vector<std::string>& steps)
    : ready(inheritableEvent()), go(inheritableEvent()) {
    // The program's path is quoted but the steps are not, so a step must hold no spaces.
    std::wstring commandLine =
        L"\"" + folder + L"\\" + kHostName + L"\" " + value(ready) + L" " + value(go);
    for (const std::string& step : steps)
        commandLine += L" " + std::wstring(step.begin(), step.end());
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    vexlo::win::ProcessInformation started;
    // Handles must be inherited here, or the two numbers would mean nothing in the host. If the
    // start fails, process stays empty, which the tests check.
    if (CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, started.receive())) {
        id = started.processId();
        process = vexlo::harness::ChildProcess(started.takeProcess());
    }
}

bool Host::signalled() {
    const vexlo::harness::WaitingFor waiting("the host's signal");
    // Waiting on the process too ends the wait early when the host dies. If both are set, the
    // lower index wins and the signal still counts.
    const HANDLE either[] = {ready.get(), process.get()};
    return WaitForMultipleObjects(2, either, FALSE, kGenerousMs) == WAIT_OBJECT_0;
}

// Passing the id of an earlier guard as except skips it, for a host that loads the library twice.
// The id stays 0 if the wait runs out.
Guard guardOf(const GuardLogFile& log, DWORD hostId, DWORD except) {
    const std::regex started("^.{24}call guard ([0-9]+) for host " + std::to_string(hostId) +
                             ": started$");
    Guard guard;
    const vexlo::harness::WaitingFor waiting("the guard's first line");
    vexlo::harness::waitUntil(
        [&] {
            for (const std::string& line : log.allLines()) {
                std::smatch match;
                if (std::regex_match(line, match, started) && std::stoul(match[1]) != except)
                    guard.id = std::stoul(match[1]);
            }
            return guard.id != 0;
        },
        kGenerousMs, 20);
    // SYNCHRONIZE is for the wait in ended(), PROCESS_TERMINATE for tests that kill the guard.
    if (guard.id != 0)
        guard.process.reset(OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, guard.id));
    return guard;
}

bool ended(const Guard& guard) {
    const vexlo::harness::WaitingFor waiting("the guard's end");
    // No handle counts as ended, so callers that need a guard check its id first.
    return !guard.process || WaitForSingleObject(guard.process.get(), kGenerousMs) == WAIT_OBJECT_0;
}

// Adds to the caller's list, so a second call returns the earlier events too.
const std::vector<std::string>& eventsOf(vexlo::harness::StandinPlayer& player,
                                         std::vector<std::string>& events) {
    Sleep(500); // long enough for anything posted to arrive
    for (const std::string& event : player.newEvents()) {
        if (event.compare(0, 6, "ready ") != 0)
            events.push_back(event);
    }
    return events;
}

void expectNothingLeftRunning() {
    using vexlo::harness::processesNamed;
    EXPECT_THAT(processesNamed(kHostName), testing::IsEmpty());
    EXPECT_THAT(processesNamed(vexlo::harness::kGuardName), testing::IsEmpty())
        << "a guard was left running";
    EXPECT_THAT(processesNamed(L"standin_player.exe"), testing::IsEmpty());
}

} // namespace vexlo::guardtests
