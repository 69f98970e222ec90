#pragma once

// The policy as VexloMediaPolicy.dll hands it to the media player manager:
// a plain copy of fixed layout, filled by the library's one C export, which
// the manager finds with GetProcAddress in a host that loaded the library.
// The manager names the size it expects, so a library of another layout is
// refused and the default applies.

#include <windows.h>

#include <cstdint>

namespace vexlo::policy {

// The export's name, and its type: fills `table` when `bytes` is its size.
const char kCopyExport[] = "vexloCopyMediaPolicy";
const wchar_t kPolicyLibrary[] = L"VexloMediaPolicy.dll";

constexpr std::uint32_t kNameRoom = 128; // kMaxAppName and the terminating zero
constexpr std::uint32_t kRuleRoom = 64;  // kMaxApps

struct PolicyRule {
    wchar_t name[kNameRoom]; // zero-terminated
    std::uint32_t action;    // VexloMediaPolicy::MediaAction
    std::uint32_t level;     // 0 to 100
};

struct PolicyTable {
    std::uint32_t defaultAction;
    std::uint32_t defaultLevel;
    std::uint32_t ruleCount;
    PolicyRule rules[kRuleRoom];
};

using CopyPolicy = BOOL(__cdecl*)(PolicyTable* table, DWORD bytes);

} // namespace vexlo::policy
