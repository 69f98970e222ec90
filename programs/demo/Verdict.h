#pragma once

// The demonstration's verdict: what each call's promise asks of each player,
// and the closing report.

#include <windows.h>

#include <string>
#include <vector>

#include "demo/DemoOptions.h"

namespace vexlo::demo {

// A stand-in's state as the timeline names it.
const char* stateName(LRESULT state);

// What one call's promise asks of the player: the commands it received at
// the pause and at the resume, and its state during and after the call, when
// `user` (DemoOptions.h) is what the user did with it during the call; one
// that the policy does not pause (`policyPauses` false) is left as it was.
void judgeCall(const std::string& name, const std::string& initial, bool policyPauses,
               const std::string& user, const std::vector<std::string>& atPause, LRESULT during,
               const std::vector<std::string>& atResume, LRESULT after,
               std::vector<std::string>& faults);

// What the user's action leaves a player paused for the call in: playing
// after "played", else paused.
const char* stateAfterUser(const std::string& user);

// Prints the faults (exit 1) or that the promise was kept (exit 0).
int reportVerdict(const Options& options, const std::vector<std::string>& faults);

} // namespace vexlo::demo
