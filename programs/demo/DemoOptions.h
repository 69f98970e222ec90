#pragma once

// The demonstration's command line: the players' states at the start, the
// folder the remoting program starts from, the calls and what the user does
// during them.

#include <string>
#include <vector>

namespace vexlo::demo {

struct Options {
    int isExternal = 0;
    int calls = 1;
    int callSeconds = 3;
    std::string player = "playing";
    std::vector<std::string> sessions{"playing"};
    // What the user does during each call with every player paused for it:
    // nothing, played, played-and-paused, sought or next-item.
    std::string user = "nothing";
    // One call, in a host that is ended in the middle of it.
    bool hostDies = false;
};

// The options of `argv`; throws vexlo::programs::UsageError naming a fault.
Options parse(int argc, char** argv);

} // namespace vexlo::demo
