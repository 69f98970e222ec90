#pragma once

// App names as the policy takes them: an executable's bare file name,
// compared without regard to case.

#include <string>

namespace vexlo::policy {

// True for a name of 1 to VexloMediaPolicy::kMaxAppName units that names a
// file and no path: no folder separator, drive, control character or
// character a file name cannot hold, and neither "." nor "..".
bool isAppName(const std::wstring& name);

// True when `a` and `b` are the same app name, compared as the file system
// compares names.
bool sameAppName(const std::wstring& a, const std::wstring& b);

// The app name within `text`: `text` itself, or the part after its last
// folder separator when it is a path.
std::wstring appNameOf(const std::wstring& text);

} // namespace vexlo::policy
