#include "sdk/commonutilities/ExecutableFolder.h"

#include <windows.h>

#include <vector>

namespace vexlo::sdk {

std::string executableFolder(std::size_t firstBufferChars) {
    // GetModuleFileNameA truncates silently: a name that fills the buffer
    // may have been cut, so grow until it leaves room.
    std::vector<char> name(firstBufferChars ? firstBufferChars : 1);
    for (;;) {
        const DWORD length = GetModuleFileNameA(nullptr, name.data(), name.size());
        if (length == 0)
            return std::string();
        if (length < name.size()) {
            std::string path(name.data(), length);
            const std::string::size_type slash = path.find_last_of("\\/");
            return slash == std::string::npos ? std::string() : path.substr(0, slash);
        }
        name.resize(name.size() * 2);
    }
}

} // namespace vexlo::sdk
