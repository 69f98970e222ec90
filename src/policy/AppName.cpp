/*
 * Checks, compares and extracts the app names that policy rules are keyed by. A name is kept as
 * given; case is ignored only when two are compared.
 */
#include "policy/AppName.h"

#include <windows.h>

#include "CMediaPolicy.h"

namespace vexlo::policy {

namespace {

// Characters no file name holds, besides the control characters.
const wchar_t kNotInNames[] = L"\\/:*?\"<>|";

bool isDots(const std::wstring& name) {
    for (const wchar_t unit : name) {
        if (unit != L'.')
            return false;
    }
    // True for "", "." and ".."; three dots or more pass as a name.
    return name.size() <= 2;
}

} // namespace

bool isAppName(const std::wstring& name) {
    if (name.empty() || name.size() > VexloMediaPolicy::kMaxAppName || isDots(name))
        return false;
    for (const wchar_t unit : name) {
        if (unit < 0x20)
            return false;
        for (const wchar_t refused : kNotInNames) {
            // The array's own terminating zero is skipped.
            if (refused && unit == refused)
                return false;
        }
    }
    return true;
}

bool sameAppName(const std::wstring& a, const std::wstring& b) {
    // An empty name matches nothing, not even another empty one.
    return !a.empty() && CompareStringOrdinal(a.c_str(), int(a.size()), b.c_str(), int(b.size()),
                                              TRUE) == CSTR_EQUAL;
}

std::wstring appNameOf(const std::wstring& text) {
    const std::wstring::size_type slash = text.find_last_of(L"\\/");
    // "C:\Apps\player.exe" gives "player.exe"; a path ending in a separator gives an empty name.
    return slash == std::wstring::npos ? text : text.substr(slash + 1);
}

} // namespace vexlo::policy
