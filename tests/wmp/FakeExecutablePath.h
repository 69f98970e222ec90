#pragma once

// The adapter tests' own CCommonUtilities::getExecutablePath: the folder that
// the test sets, by default the test program's own, as the real one yields it.

#include <string>

namespace testsupport {

void setExecutablePath(const std::string& folder);
// The test program's folder in the ANSI code page.
std::string programFolderAnsi();

} // namespace testsupport
