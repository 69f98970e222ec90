/*
 * Turns the host's policy table into an immutable CallPolicy and keeps the one that the current
 * call follows. readFromHost fetches the table through the policy library's export, the
 * constructor checks and unpacks it, beginCall installs the result, and players then ask
 * currentCall for decisions. Whatever cannot be read falls back to pausing.
 */
#include "policy/CallPolicy.h"

#include <windows.h>

#include "policy/AppName.h"
#include "policy/PolicyTable.h"

namespace vexlo::policy {

namespace {

// An unknown action or a level above 100 drops both values, giving Pause with level 0.
Decision decisionOf(std::uint32_t action, std::uint32_t level) {
    Decision decision;
    if (action <= std::uint32_t(Action::LeaveAlone) && level <= 100) {
        decision.action = Action(action);
        decision.level = level;
    }
    return decision;
}

// Empty until the first call: the default.
std::shared_ptr<const CallPolicy> s_call;

} // namespace

CallPolicy::CallPolicy(const PolicyTable& table)
    : m_default(decisionOf(table.defaultAction, table.defaultLevel)) {
    // The count comes from another module, so it is also bounded by the array's size.
    for (std::uint32_t i = 0; i < table.ruleCount && i < kRuleRoom; ++i) {
        const PolicyRule& rule = table.rules[i];
        std::uint32_t length = 0;
        // Stops at the array's end even when no terminating zero is found.
        while (length < kNameRoom && rule.name[length])
            ++length;
        const std::wstring name(rule.name, length);
        if (isAppName(name))
            m_rules.emplace_back(name, decisionOf(rule.action, rule.level));
    }
}

std::shared_ptr<const CallPolicy> CallPolicy::readFromHost() {
    // Found only when the host loaded it; its count is not raised, as the
    // host owns it, and the copy is taken in one call.
    const HMODULE library = GetModuleHandleW(kPolicyLibrary);
    if (!library)
        return std::make_shared<CallPolicy>();
    const auto copy =
        reinterpret_cast<CopyPolicy>(reinterpret_cast<void*>(GetProcAddress(library, kCopyExport)));
    // On the heap because the table takes about 17 KB.
    auto table = std::make_unique<PolicyTable>();
    if (!copy || !copy(table.get(), sizeof(*table)))
        return std::make_shared<CallPolicy>();
    return std::make_shared<CallPolicy>(*table);
}

Decision CallPolicy::decisionFor(const std::wstring& app) const {
    for (const auto& rule : m_rules) {
        if (sameAppName(rule.first, app))
            return rule.second;
    }
    return m_default;
}

bool CallPolicy::lowersOrMutes() const {
    // The level is not looked at, so Lower at 100 percent counts too.
    const auto changesVolume = [](const Decision& d) {
        return d.action == Action::Lower || d.action == Action::Mute;
    };
    if (changesVolume(m_default))
        return true;
    for (const auto& rule : m_rules) {
        if (changesVolume(rule.second))
            return true;
    }
    return false;
}

std::string notPausedBecause(const Decision& decision) {
    switch (decision.action) {
    case Action::Lower:
        return "the host's policy lowers it to " + std::to_string(decision.level) + "%";
    case Action::Mute:
        return "the host's policy mutes it";
    default:
        return "the host's policy leaves it alone";
    }
}

void beginCall(std::shared_ptr<const CallPolicy> policy) {
    s_call = std::move(policy);
}

// The reference stays good only while that policy is installed; the next beginCall may destroy it.
const CallPolicy& currentCall() {
    if (!s_call)
        s_call = std::make_shared<CallPolicy>();
    return *s_call;
}

} // namespace vexlo::policy
