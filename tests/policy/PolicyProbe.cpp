// policy_probe.exe OUT [TEXT]: a process that loads VexloMediaPolicy.dll,
// sets TEXT through setPolicyText as a host's own setting ("reset" resets
// the policy instead), and writes the policy it then holds to OUT: a line
// "default ACTION LEVEL", then "rule NAME ACTION LEVEL" for each app.

#include <windows.h>

#include <cstdio>
#include <string>

#include "CMediaPolicy.h"
#include "policy/PolicyTable.h"

int wmain(int argc, wchar_t** argv) {
    using VexloMediaPolicy::CMediaPolicy;
    if (argc < 2)
        return 2;
    if (argc > 2 && std::wstring(argv[2]) == L"reset")
        CMediaPolicy::resetPolicy();
    else if (argc > 2 && CMediaPolicy::setPolicyText(argv[2]) != VexloMediaPolicy::PolicySet)
        return 3;
    const auto copy =
        reinterpret_cast<vexlo::policy::CopyPolicy>(reinterpret_cast<void*>(GetProcAddress(
            GetModuleHandleW(vexlo::policy::kPolicyLibrary), vexlo::policy::kCopyExport)));
    vexlo::policy::PolicyTable table;
    if (!copy || !copy(&table, sizeof(table)))
        return 4;
    FILE* out = _wfopen(argv[1], L"wb");
    if (!out)
        return 5;
    std::fprintf(out, "default %u %u\n", table.defaultAction, table.defaultLevel);
    for (std::uint32_t i = 0; i < table.ruleCount; ++i)
        std::fprintf(out, "rule %ls %u %u\n", table.rules[i].name, table.rules[i].action,
                     table.rules[i].level);
    std::fclose(out);
    return 0;
}
