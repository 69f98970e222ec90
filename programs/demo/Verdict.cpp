/*
 * Compares what a player did in one call with what the policy and the user's action call for, and
 * turns the collected mismatches into the closing report. judgeCall only appends to the caller's
 * list, so the faults of several calls and players can gather there before reportVerdict reads it.
 * An empty list alone selects the success text, which is composed from the options and not from
 * what was measured. Both use stateAfterUser, so the check and the report name the same state
 * after a user's action.
 */
#include "demo/Verdict.h"

#include <cstdio>

#include "CMediaPolicy.h"

#include "standins/common/StandinProtocol.h"

namespace vexlo::demo {

const char* stateName(LRESULT state) {
    // A player that does not answer its message yields 0, no state.
    const char* name = vexlo::standins::standinStateName(state);
    return name ? name : "not answering";
}

const char* stateAfterUser(const std::string& user) {
    return user == "played" ? "playing" : "paused";
}

// For a playing player that the policy pauses, user "nothing" expects paused, then playing, with
// one command at each end. User "played" also expects playing afterwards, but no command at the
// resume, since the user has taken over. A player that starts as "paused" must stay so and receive
// no command.
void judgeCall(const std::string& name, const std::string& initial, bool policyPauses,
               const std::string& user, const std::vector<std::string>& atPause, LRESULT during,
               const std::vector<std::string>& atResume, LRESULT after,
               std::vector<std::string>& faults) {
    const bool pausedForTheCall = policyPauses && initial == "playing";
    const bool takenOver = pausedForTheCall && user != "nothing";
    const std::string expectedDuring = pausedForTheCall ? "paused" : initial;
    const std::string expectedAfter = takenOver ? stateAfterUser(user) : initial;
    // Compared as text, so a player that does not answer fails here as "not answering" instead of
    // passing for some state.
    if (stateName(during) != expectedDuring)
        faults.push_back(name + " was " + stateName(during) + " during the call, not " +
                         expectedDuring);
    if (stateName(after) != expectedAfter)
        faults.push_back(name + " was " + stateName(after) + " after the call, not " +
                         expectedAfter);
    const size_t atPauseExpected = pausedForTheCall ? 1 : 0;
    const size_t atResumeExpected = pausedForTheCall && !takenOver ? 1 : 0;
    if (atPause.size() != atPauseExpected)
        faults.push_back(name + " received " + std::to_string(atPause.size()) +
                         " command(s) at the pause instead of " + std::to_string(atPauseExpected));
    if (atResume.size() != atResumeExpected)
        faults.push_back(name + " received " + std::to_string(atResume.size()) +
                         " command(s) at the resume instead of " +
                         std::to_string(atResumeExpected));
}

int reportVerdict(const Options& options, const std::vector<std::string>& faults) {
    if (!faults.empty()) {
        for (const std::string& fault : faults)
            std::fprintf(stderr, "call_demo: %s\n", fault.c_str());
        return 1;
    }
    // hostDies is tested first, so its wording wins whatever the user's action is.
    const std::string pausedForTheCall =
        options.hostDies ? std::string("paused, then resumed by the call guard after the host "
                                       "was ended mid-call")
        : options.user == "nothing"
            ? std::string("paused and resumed exactly once")
            : "paused once, then left " + std::string(stateAfterUser(options.user)) +
                  " as the user left it (" + options.user + ")";
    const bool pauses = pausesPlayers(options);
    // The temporary string behind c_str() lives until the end of the whole printf statement, so
    // the pointer stays valid while it is printed.
    std::printf("\nThe promise was kept in each of %d call(s)%s:\n", options.calls,
                options.policySet ? (", the host's default action " + options.policy).c_str() : "");
    std::printf("  Windows Media Player, %s: %s\n", options.player.c_str(),
                options.player == "playing" && pauses ? pausedForTheCall.c_str()
                                                      : ("left " + options.player).c_str());
    for (size_t i = 0; i < options.sessions.size(); ++i)
        std::printf("  MusicApp%zu.exe, %s: %s\n", i + 1, options.sessions[i].c_str(),
                    options.sessions[i] == "playing" && pauses
                        ? pausedForTheCall.c_str()
                        : ("left " + options.sessions[i]).c_str());
    if (!options.silentApp.empty()) {
        // Without a media session the app can only have its volume changed, and that is reported
        // only if it was playing and a policy of Lower or Mute was set explicitly; otherwise it
        // reads "left as it was".
        const bool changes = options.silentApp == "playing" && options.policySet &&
                             (options.policyAction == VexloMediaPolicy::Lower ||
                              options.policyAction == VexloMediaPolicy::Mute);
        std::printf("  SilentApp.exe (no media session), %s: %s\n", options.silentApp.c_str(),
                    changes ? (options.policyAction == VexloMediaPolicy::Lower
                                   ? "lowered to " + std::to_string(options.policyLevel) +
                                         "% of its volume, then restored"
                                   : std::string("muted, then unmuted"))
                                  .c_str()
                            : "left as it was");
    }
    return 0;
}

} // namespace vexlo::demo
