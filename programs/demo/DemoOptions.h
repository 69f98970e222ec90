#pragma once

// The demonstration's command line: the players' states at the start, the
// folder the remoting program starts from, the calls, what the user does
// during them, an app with no media session and the host's policy.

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
    // An app with no media session, in this state; empty: none.
    std::string silentApp;
    // The default action the host sets (VexloMediaPolicy::MediaAction and
    // its level), when it sets one.
    bool policySet = false;
    int policyAction = 0;
    int policyLevel = 0;
    std::string policy; // as written
};

// Whether the call pauses the players that have a media session or are the
// classic player: with no policy set, or one whose default is pause.
bool pausesPlayers(const Options& options);

// The options of `argv`; throws vexlo::programs::UsageError naming a fault.
Options parse(int argc, char** argv);

} // namespace vexlo::demo
