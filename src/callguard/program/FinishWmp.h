#pragma once

// Finishing a call for Windows Media Player as playMedia would: the remoting
// program's window is looked for as the library looks for it, and posted
// the play request with wParam 0 and lParam 0. The program is never started:
// one that is not running paused nothing that it could resume.

#include <string>

namespace vexlo::callguard::program {

// Yields the line that says what was done.
std::string finishWmp();

} // namespace vexlo::callguard::program
