#pragma once

// The policy one call follows, inside the media player manager: an
// immutable copy of what the host set in VexloMediaPolicy.dll, read at the
// start of each pauseMedia, or the default (pause every app, lower and mute
// none) when the host has not loaded that library. The library is looked
// for among the host's loaded modules only, never loaded: the manager's
// imports stay as they are.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vexlo::policy {

struct PolicyTable;

// VexloMediaPolicy::MediaAction's values.
enum class Action : std::uint32_t { Pause = 0, Lower = 1, Mute = 2, LeaveAlone = 3 };

struct Decision {
    Action action = Action::Pause;
    std::uint32_t level = 0; // Lower's percentage of the app's volume
};

// The classic Windows Media Player's name in the policy.
const wchar_t kClassicPlayerName[] = L"wmplayer.exe";

class CallPolicy {
public:
    // The default policy.
    CallPolicy() = default;
    // The policy `table` holds; an action it does not know is Pause.
    explicit CallPolicy(const PolicyTable& table);

    // The policy the host has set now, or the default when the host has not
    // loaded VexloMediaPolicy.dll or it answers no table of this layout.
    static std::shared_ptr<const CallPolicy> readFromHost();

    // What the call does to the app named `app` (an executable's file name).
    Decision decisionFor(const std::wstring& app) const;
    // True when some app, or the default, is lowered or muted.
    bool lowersOrMutes() const;

private:
    Decision m_default;
    std::vector<std::pair<std::wstring, Decision>> m_rules;
};

// Why an app with `decision` is not paused, for a log line: "the host's
// policy lowers it to 20%", "... mutes it", "... leaves it alone".
std::string notPausedBecause(const Decision& decision);

// The policy of the call under way: the manager sets it at the start of
// each pauseMedia, under its lock; the players read it during their
// requests. The default until the first pauseMedia.
void beginCall(std::shared_ptr<const CallPolicy> policy);
const CallPolicy& currentCall();

} // namespace vexlo::policy
