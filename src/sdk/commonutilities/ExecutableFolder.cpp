#include "sdk/commonutilities/ExecutableFolder.h"

#include <windows.h>

#include <vector>

#include "win/PathParts.h"

namespace vexlo::sdk {

std::string executableFolder(std::size_t firstBufferChars) {
    // GetModuleFileNameA truncates silently: a name that fills the buffer
    // may have been cut, so grow until it leaves room.
    std::vector<char> name(firstBufferChars ? firstBufferChars : 1);
    for (;;) {
        const DWORD length = GetModuleFileNameA(nullptr, name.data(), name.size());
        if (length == 0)
            return std::string();
        if (length < name.size())
            return vexlo::win::folderOf(std::string(name.data(), length));
        name.resize(name.size() * 2);
    }
}

} // namespace vexlo::sdk
