/*
 * Holds the host's media policy in one table and serves changes to it and copies of it. Each
 * public operation that touches the table first goes through policyLock, which reads the
 * environment once and then takes the lock. The setters share setDefault and setApp, which check
 * their arguments before they write, while policy text is split into entries that parseAction
 * reads before they reach those same two helpers. The exported function at the end copies the
 * finished table out for the manager.
 */
#include "CMediaPolicy.h"

#include <cstring>
#include <mutex>
#include <string>

#include "policy/AppName.h"
#include "policy/PolicyTable.h"

namespace VexloMediaPolicy {

namespace {

using vexlo::policy::PolicyRule;
using vexlo::policy::PolicyTable;

// One unit more than the longest name, for the terminating zero; setApp relies on it when it
// copies a name unchecked for length.
static_assert(kMaxAppName + 1 == vexlo::policy::kNameRoom, "a rule holds the longest name");
static_assert(kMaxApps == vexlo::policy::kRuleRoom, "the table holds every app");

const wchar_t kEnvironmentVariable[] = L"VEXLO_MEDIA_POLICY";

// Zero: every app paused, no rule. Reached through policyLock() alone, so
// that the environment's policy is in before anything reads or sets it.
std::mutex s_lock;
PolicyTable s_table;
std::once_flag s_environmentRead;

PolicyResult checkAction(MediaAction action, int level) {
    if (action != Pause && action != Lower && action != Mute && action != LeaveAlone)
        return PolicyUnknownAction;
    // Checked for every action, so Mute with level 150 is refused even though Mute does not use
    // the level.
    if (level < 0 || level > 100)
        return PolicyBadLevel;
    return PolicySet;
}

// The rule of `name` in `table`, or null.
PolicyRule* ruleOf(PolicyTable& table, const std::wstring& name) {
    for (std::uint32_t i = 0; i < table.ruleCount; ++i) {
        if (vexlo::policy::sameAppName(table.rules[i].name, name))
            return &table.rules[i];
    }
    return nullptr;
}

PolicyResult setDefault(PolicyTable& table, MediaAction action, int level) {
    const PolicyResult checked = checkAction(action, level);
    if (checked != PolicySet)
        return checked;
    table.defaultAction = std::uint32_t(action);
    table.defaultLevel = std::uint32_t(level);
    return PolicySet;
}

PolicyResult setApp(PolicyTable& table, const std::wstring& name, MediaAction action, int level) {
    const PolicyResult checked = checkAction(action, level);
    if (checked != PolicySet)
        return checked;
    // Only names that pass here are stored, so a rule's name is never empty and always fits its
    // array.
    if (!vexlo::policy::isAppName(name))
        return PolicyBadAppName;
    PolicyRule* rule = ruleOf(table, name);
    if (!rule) {
        // The limit stops new apps only: with 64 rules in place, an app that already has one can
        // still be changed.
        if (table.ruleCount == kMaxApps)
            return PolicyTooManyApps;
        rule = &table.rules[table.ruleCount++];
        // A removed rule may have left a longer name in this slot, and name.copy writes no
        // terminator. Without the clearing, "a.exe" over "player.exe" would read "a.exer.exe".
        std::memset(rule->name, 0, sizeof(rule->name));
        name.copy(rule->name, name.size());
    }
    rule->action = std::uint32_t(action);
    rule->level = std::uint32_t(level);
    return PolicySet;
}

// One entry of a policy's text, "ACTION" or "APP=ACTION", set in `table`.
// The action follows the last '=', so that a name may hold one.
PolicyResult setEntry(PolicyTable& table, const std::wstring& entry) {
    // "a=b.exe=mute" splits into the app "a=b.exe" and the action "mute"; "=mute" has an empty app
    // name and yields PolicyBadAppName.
    const std::wstring::size_type equals = entry.rfind(L'=');
    const std::wstring actionText = equals == std::wstring::npos ? entry : entry.substr(equals + 1);
    std::string narrow;
    for (const wchar_t unit : actionText) {
        // The action words are plain ASCII. Refusing other units here keeps the narrowing below
        // from turning a wide character into an ASCII letter by dropping its high bits.
        if (unit >= 0x80)
            return PolicyUnknownAction;
        narrow += char(unit);
    }
    MediaAction action = Pause;
    int level = 0;
    const PolicyResult parsed = CMediaPolicy::parseAction(narrow, action, level);
    if (parsed != PolicySet)
        return parsed;
    return equals == std::wstring::npos ? setDefault(table, action, level)
                                        : setApp(table, entry.substr(0, equals), action, level);
}

// Every entry of `text` set in `table`, stopping at the first bad one.
PolicyResult setText(PolicyTable& table, const std::wstring& text) {
    std::wstring::size_type from = 0;
    for (;;) {
        const std::wstring::size_type comma = text.find(L',', from);
        // With no comma left, the count is still at least the rest of the text, so substr takes
        // all of it. Empty text, or a trailing comma, makes an empty entry, which is refused as an
        // unknown action.
        const PolicyResult result = setEntry(table, text.substr(from, comma - from));
        if (result != PolicySet || comma == std::wstring::npos)
            return result;
        from = comma + 1;
    }
}

// The environment's policy, set in a copy and taken only when it is whole.
void readEnvironment() {
    const DWORD size = GetEnvironmentVariableW(kEnvironmentVariable, nullptr, 0);
    // The size counts the terminating zero: 0 means the variable is not set, 1 that it is empty.
    if (size <= 1)
        return;
    std::wstring text(size, L'\0');
    // On success the second call returns the length without the terminating zero, so the resize
    // drops it from the text.
    text.resize(GetEnvironmentVariableW(kEnvironmentVariable, &text[0], size));
    PolicyTable read = s_table;
    if (!text.empty() && setText(read, text) == PolicySet)
        s_table = read;
}

std::unique_lock<std::mutex> policyLock() {
    // This comes before the lock is taken: readEnvironment writes s_table without s_lock, and
    // call_once makes other threads wait until it has finished.
    std::call_once(s_environmentRead, readEnvironment);
    return std::unique_lock<std::mutex>(s_lock);
}

} // namespace

PolicyResult CMediaPolicy::setDefaultAction(MediaAction action, int level) {
    const auto hold = policyLock();
    return setDefault(s_table, action, level);
}

PolicyResult CMediaPolicy::setAppAction(const std::wstring& executableName, MediaAction action,
                                        int level) {
    const auto hold = policyLock();
    return setApp(s_table, executableName, action, level);
}

PolicyResult CMediaPolicy::removeAppAction(const std::wstring& executableName) {
    if (!vexlo::policy::isAppName(executableName))
        return PolicyBadAppName;
    const auto hold = policyLock();
    // The last rule is moved into the freed slot, which keeps the rules in use packed below
    // ruleCount. Their order changes, but no lookup depends on it, since setApp allows one rule
    // per name.
    PolicyRule* rule = ruleOf(s_table, executableName);
    if (!rule)
        return PolicyAppNotFound;
    *rule = s_table.rules[--s_table.ruleCount];
    return PolicySet;
}

PolicyResult CMediaPolicy::setPolicyText(const std::wstring& text) {
    const auto hold = policyLock();
    // Entries are applied to a copy that starts from the current policy, so apps that the text
    // does not name keep their actions. The lock is held throughout, so no other change is lost
    // when the copy is stored.
    PolicyTable set = s_table;
    const PolicyResult result = setText(set, text);
    if (result == PolicySet)
        s_table = set;
    return result;
}

void CMediaPolicy::resetPolicy() {
    const auto hold = policyLock();
    s_table = PolicyTable();
}

PolicyResult CMediaPolicy::parseAction(const std::string& text, MediaAction& action, int& level) {
    // The match is exact: "Pause" or " pause" is an unknown action.
    if (text == "pause" || text == "mute" || text == "leave") {
        action = text == "pause" ? Pause : text == "mute" ? Mute : LeaveAlone;
        level = 0;
        return PolicySet;
    }
    const std::string lower = "lower:";
    if (text.compare(0, lower.size(), lower) != 0)
        return PolicyUnknownAction;
    const std::string digits = text.substr(lower.size());
    // At most three digits reach std::stoi, so it cannot overflow. "lower:020" gives 20,
    // "lower:101" and "lower:" give PolicyBadLevel, and "lower" without the colon is an unknown
    // action.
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
    // The size stands in for a layout version: a caller built with another table size gets FALSE
    // and its buffer is left untouched.
    if (!table || bytes != sizeof(*table))
        return FALSE;
    const auto hold = VexloMediaPolicy::policyLock();
    *table = VexloMediaPolicy::s_table;
    return TRUE;
}
