#pragma once

// The adapter tests' own CCommonUtilities::getExecutablePath: the folder that
// the test sets, by default the test program's own, as the real one yields it.

#include <string>

namespace vexlo::adaptertest {

void setExecutablePath(const std::string& folder);

} // namespace vexlo::adaptertest
