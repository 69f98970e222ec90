#include "CMediaPolicy.h"

#include <cstring>
#include <mutex>

#include "policy/AppName.h"
#include "policy/PolicyTable.h"

namespace VexloMediaPolicy {

namespace {

using vexlo::policy::PolicyRule;
using vexlo::policy::PolicyTable;

static_assert(kMaxAppName + 1 == vexlo::policy::kNameRoom, "a rule holds the longest name");
static_assert(kMaxApps == vexlo::policy::kRuleRoom, "the table holds every app");

// Zero: every app paused, no rule.
std::mutex s_lock;
PolicyTable s_table;

PolicyResult checkAction(MediaAction action, int level) {
    if (action != Pause && action != Lower && action != Mute && action != LeaveAlone)
        return PolicyUnknownAction;
    if (level < 0 || level > 100)
        return PolicyBadLevel;
    return PolicySet;
}

// The rule of `name`, or null; s_lock held.
PolicyRule* ruleOf(const std::wstring& name) {
    for (std::uint32_t i = 0; i < s_table.ruleCount; ++i) {
        if (vexlo::policy::sameAppName(s_table.rules[i].name, name))
            return &s_table.rules[i];
    }
    return nullptr;
}

} // namespace

PolicyResult CMediaPolicy::setDefaultAction(MediaAction action, int level) {
    const PolicyResult checked = checkAction(action, level);
    if (checked != PolicySet)
        return checked;
    const std::lock_guard<std::mutex> hold(s_lock);
    s_table.defaultAction = std::uint32_t(action);
    s_table.defaultLevel = std::uint32_t(level);
    return PolicySet;
}

PolicyResult CMediaPolicy::setAppAction(const std::wstring& executableName, MediaAction action,
                                        int level) {
    const PolicyResult checked = checkAction(action, level);
    if (checked != PolicySet)
        return checked;
    if (!vexlo::policy::isAppName(executableName))
        return PolicyBadAppName;
    const std::lock_guard<std::mutex> hold(s_lock);
    PolicyRule* rule = ruleOf(executableName);
    if (!rule) {
        if (s_table.ruleCount == kMaxApps)
            return PolicyTooManyApps;
        rule = &s_table.rules[s_table.ruleCount++];
        std::memset(rule->name, 0, sizeof(rule->name));
        executableName.copy(rule->name, executableName.size());
    }
    rule->action = std::uint32_t(action);
    rule->level = std::uint32_t(level);
    return PolicySet;
}

PolicyResult CMediaPolicy::removeAppAction(const std::wstring& executableName) {
    if (!vexlo::policy::isAppName(executableName))
        return PolicyBadAppName;
    const std::lock_guard<std::mutex> hold(s_lock);
    PolicyRule* rule = ruleOf(executableName);
    if (!rule)
        return PolicyAppNotFound;
    *rule = s_table.rules[--s_table.ruleCount];
    return PolicySet;
}

void CMediaPolicy::resetPolicy() {
    const std::lock_guard<std::mutex> hold(s_lock);
    s_table = PolicyTable();
}

PolicyResult CMediaPolicy::parseAction(const std::string& text, MediaAction& action, int& level) {
    if (text == "pause" || text == "mute" || text == "leave") {
        action = text == "pause" ? Pause : text == "mute" ? Mute : LeaveAlone;
        level = 0;
        return PolicySet;
    }
    const std::string lower = "lower:";
    if (text.compare(0, lower.size(), lower) != 0)
        return PolicyUnknownAction;
    const std::string digits = text.substr(lower.size());
    if (digits.empty() || digits.size() > 3 ||
        digits.find_first_not_of("0123456789") != std::string::npos || std::stoi(digits) > 100)
        return PolicyBadLevel;
    action = Lower;
    level = std::stoi(digits);
    return PolicySet;
}

const char* CMediaPolicy::describe(PolicyResult result) {
    switch (result) {
    case PolicySet:
        return "the policy was set";
    case PolicyUnknownAction:
        return "unknown action: use Pause, Lower, Mute or LeaveAlone";
    case PolicyBadAppName:
        return "bad app name: give an executable's file name of 1 to 127 characters, "
               "without a folder";
    case PolicyBadLevel:
        return "bad level: give a percentage from 0 to 100";
    case PolicyTooManyApps:
        return "too many apps: at most 64 may have an action of their own";
    case PolicyAppNotFound:
        return "the app has no action of its own";
    }
    return "unknown result";
}

} // namespace VexloMediaPolicy

// The manager's way in: a copy of the whole policy, taken under the lock.
extern "C" __declspec(dllexport) BOOL
    __cdecl vexloCopyMediaPolicy(vexlo::policy::PolicyTable* table, DWORD bytes) {
    if (!table || bytes != sizeof(*table))
        return FALSE;
    const std::lock_guard<std::mutex> hold(VexloMediaPolicy::s_lock);
    *table = VexloMediaPolicy::s_table;
    return TRUE;
}
