#pragma once

// Where this program's executable lies: the tests' and tools' programs sit
// beside the ones they start.

#include <string>

namespace vexlo::harness {

// The folder that holds this program's executable, without a trailing
// backslash.
std::wstring programFolder();
// The same in the ANSI code page, as the SDK's utilities yield it.
std::string programFolderAnsi();
// The path of `name` in that folder.
std::wstring besideThisProgram(const std::wstring& name);

} // namespace vexlo::harness
