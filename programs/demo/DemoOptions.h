#pragma once

// The demonstration's command line: the players' states at the start, the
// folder the remoting program starts from, and the calls.

#include <string>
#include <vector>

namespace vexlo::demo {

struct Options {
    int isExternal = 0;
    int calls = 1;
    int callSeconds = 3;
    std::string player = "playing";
    std::vector<std::string> sessions{"playing"};
};

extern const char kUsage[];

// The options of `argv`; throws vexlo::programs::UsageError naming a fault.
Options parse(int argc, char** argv);

} // namespace vexlo::demo
