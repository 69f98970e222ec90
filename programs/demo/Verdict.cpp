#include "Verdict.h"

#include <cstdio>

#include "StandinProtocol.h"

namespace vexlo::demo {

const char* stateName(LRESULT state) {
    switch (state) {
    case vexlo::standins::kPlaying:
        return "playing";
    case vexlo::standins::kPaused:
        return "paused";
    case vexlo::standins::kStopped:
        return "stopped";
    default:
        return "not answering";
    }
}

// What one call's promise asks of the player: the commands it received at
// the pause and at the resume, and its state during and after the call.
void judgeCall(const std::string& name, const std::string& initial,
               const std::vector<std::string>& atPause, LRESULT during,
               const std::vector<std::string>& atResume, LRESULT after,
               std::vector<std::string>& faults) {
    const std::string expected = initial == "playing" ? "paused" : initial;
    if (stateName(during) != expected)
        faults.push_back(name + " was " + stateName(during) + " during the call, not " + expected);
    if (stateName(after) != initial)
        faults.push_back(name + " was " + stateName(after) + " after the call, not " + initial);
    const size_t commands = initial == "playing" ? 1 : 0;
    if (atPause.size() != commands)
        faults.push_back(name + " received " + std::to_string(atPause.size()) +
                         " command(s) at the pause instead of " + std::to_string(commands));
    if (atResume.size() != commands)
        faults.push_back(name + " received " + std::to_string(atResume.size()) +
                         " command(s) at the resume instead of " + std::to_string(commands));
}

int reportVerdict(const Options& options, const std::vector<std::string>& faults) {
    if (!faults.empty()) {
        for (const std::string& fault : faults)
            std::fprintf(stderr, "call_demo: %s\n", fault.c_str());
        return 1;
    }
    std::printf("\nThe promise was kept in each of %d call(s):\n", options.calls);
    std::printf("  Windows Media Player, %s: %s\n", options.player.c_str(),
                options.player == "playing" ? "paused and resumed exactly once"
                                            : ("left " + options.player).c_str());
    for (size_t i = 0; i < options.sessions.size(); ++i)
        std::printf("  MusicApp%zu.exe, %s: %s\n", i + 1, options.sessions[i].c_str(),
                    options.sessions[i] == "playing" ? "paused and resumed exactly once"
                                                     : ("left " + options.sessions[i]).c_str());
    return 0;
}

} // namespace vexlo::demo
