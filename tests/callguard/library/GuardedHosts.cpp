#include "callguard/library/GuardedHosts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "harness/Bounds.h"
#include "harness/GuardTexts.h"
#include "harness/Processes.h"
#include "harness/Waiting.h"

namespace vexlo::callguardtest {

Guard guardOf(const GuardLogFile& log, DWORD hostId, DWORD except) {
    // The back-reference \1 demands the same id in the brackets and in the text, so a line matches
    // only when its writer names itself.
    const std::regex started("^.{24}\\[([0-9]+)\\] call guard \\1 for host " +
                             std::to_string(hostId) + ": started$");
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
        vexlo::harness::kHostRequestMs, 20);
    // An id of 0 means no matching line came in time. An id with an empty handle means the process
    // could not be opened, which ended counts as gone.
    if (guard.id != 0)
        guard.process.reset(OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, guard.id));
    return guard;
}

bool ended(const Guard& guard) {
    const vexlo::harness::WaitingFor waiting("the guard's end");
    return !guard.process || WaitForSingleObject(guard.process.get(),
                                                 vexlo::harness::kHostRequestMs) == WAIT_OBJECT_0;
}

const std::vector<std::string>& eventsOf(vexlo::harness::StandinPlayer& player,
                                         std::vector<std::string>& events) {
    Sleep(vexlo::harness::kQuietMs); // anything posted has arrived by now
    for (const std::string& event : player.newEvents()) {
        if (event.compare(0, 6, "ready ") != 0)
            events.push_back(event);
    }
    return events;
}

void expectNothingLeftRunning() {
    using vexlo::harness::processesNamed;
    EXPECT_THAT(processesNamed(vexlo::harness::kStandinHostName), testing::IsEmpty());
    EXPECT_THAT(processesNamed(vexlo::harness::kGuardName), testing::IsEmpty())
        << "a guard was left running";
    EXPECT_THAT(processesNamed(L"standin_player.exe"), testing::IsEmpty());
}

} // namespace vexlo::callguardtest
