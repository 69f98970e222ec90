#pragma once

// What the stand-ins share: their per-run settings, read from the user's
// registry, and the record files they append their calls to.

#include <string>

namespace vexlo::standins {

// The REG_SZ value `name` of HKEY_CURRENT_USER\`key`, or empty when unset.
std::wstring userSetting(const wchar_t* key, const wchar_t* name);

// Appends `line` and a line end to the file at `path`, made if missing;
// nothing when the file cannot be opened. Writers of one file, in this
// process or others, take turns: no line is lost to another.
void appendLine(const std::wstring& path, const std::string& line);

} // namespace vexlo::standins
