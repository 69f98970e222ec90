#pragma once

// The folder of this process's executable, as getExecutablePath yields it,
// with the size of the first buffer asked for left to the caller: names
// longer than the buffer are cut off without a word, so the buffer grows
// until the whole name fits. A test starts it small, as no host under Wine
// can be started from a path as long as MAX_PATH.

#include <cstddef>
#include <string>

namespace vexlo::sdk {

std::string executableFolder(std::size_t firstBufferChars);

} // namespace vexlo::sdk
