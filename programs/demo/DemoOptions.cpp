/*
 * Turns the demonstration's argv into one Options value. parse walks the arguments once and hands
 * each value to a helper that either returns it checked or throws UsageError, so a caller sees
 * complete options or none. Rules that span several options wait until the walk is over, which
 * makes the order on the command line irrelevant to them. The policy text is judged by the
 * library's own parser, and pausesPlayers later reads the outcome.
 */
#include "demo/DemoOptions.h"

#include "CMediaPolicy.h"
#include "common/CommandLine.h"

namespace vexlo::demo {

namespace {

std::string playerState(const std::string& state, const std::string& option) {
    if (state != "playing" && state != "paused" && state != "stopped")
        throw vexlo::programs::UsageError(option + " takes playing, paused or stopped, not '" +
                                          state + "'");
    return state;
}

// "none" counts only as the whole list; within a list it is refused like any unknown state. An
// empty item, as in "playing," or an empty list, is refused too.
std::vector<std::string> sessionStates(const std::string& list) {
    std::vector<std::string> states;
    if (list == "none")
        return states;
    size_t start = 0;
    for (;;) {
        const size_t comma = list.find(',', start);
        // For "playing,paused" the first comma is at 7, so 7 characters are taken and the next
        // item starts at 8. On the last item comma is npos, and the huge count makes substr take
        // the rest.
        states.push_back(playerState(list.substr(start, comma - start), "--sessions"));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (states.size() > 10)
        throw vexlo::programs::UsageError("--sessions takes at most 10 states");
    return states;
}

std::string userAction(const std::string& action) {
    for (const char* known : {"nothing", "played", "played-and-paused", "sought", "next-item"}) {
        if (action == known)
            return action;
    }
    throw vexlo::programs::UsageError("--user takes nothing, played, played-and-paused, sought "
                                      "or next-item, not '" +
                                      action + "'");
}

// options is written only once the text has parsed, all four fields together, so policySet vouches
// for the action and level beside it.
void parsePolicy(const std::string& text, Options& options) {
    VexloMediaPolicy::MediaAction action = VexloMediaPolicy::Pause;
    int level = 0;
    if (VexloMediaPolicy::CMediaPolicy::parseAction(text, action, level) !=
        VexloMediaPolicy::PolicySet)
        throw vexlo::programs::UsageError(
            "--policy takes pause, lower:LEVEL (0 to 100), mute or leave, not '" + text + "'");
    options.policySet = true;
    options.policyAction = action;
    options.policyLevel = level;
    options.policy = text;
}

} // namespace

// policyAction means nothing until policySet is true, so policySet has to be tested first.
bool pausesPlayers(const Options& options) {
    return !options.policySet || options.policyAction == VexloMediaPolicy::Pause;
}

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        // A copy of the name, because valueAfter moves i onto the value while the messages still
        // have to name the option.
        const std::string option = argv[i];
        if (option == "--player")
            options.player = playerState(vexlo::programs::valueAfter(argc, argv, i), option);
        else if (option == "--sessions")
            options.sessions = sessionStates(vexlo::programs::valueAfter(argc, argv, i));
        else if (option == "--user")
            options.user = userAction(vexlo::programs::valueAfter(argc, argv, i));
        else if (option == "--silent-app")
            options.silentApp = playerState(vexlo::programs::valueAfter(argc, argv, i), option);
        else if (option == "--policy")
            parsePolicy(vexlo::programs::valueAfter(argc, argv, i), options);
        else if (option == "--host-dies")
            options.hostDies = true;
        else if (option == "--external")
            options.isExternal = 1;
        else if (option == "--calls")
            options.calls = vexlo::programs::numberIn(vexlo::programs::valueAfter(argc, argv, i),
                                                      option, 1, 1000);
        else if (option == "--call-seconds")
            options.callSeconds = vexlo::programs::numberIn(
                vexlo::programs::valueAfter(argc, argv, i), option, 1, 1000);
        else
            throw vexlo::programs::UsageError("unknown option " + option);
    }
    // The values are compared, not whether an option was written: "--calls 1" or "--user nothing"
    // passes beside --host-dies, but any --policy, even pause, is refused.
    if (options.hostDies &&
        (options.calls != 1 || options.user != "nothing" || options.isExternal != 0 ||
         options.policySet || !options.silentApp.empty()))
        throw vexlo::programs::UsageError("--host-dies takes one call from \"Media Interface\", "
                                          "without --user, --policy or --silent-app");
    return options;
}

} // namespace vexlo::demo
