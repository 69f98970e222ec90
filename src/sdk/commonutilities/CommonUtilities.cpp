#include "CommonUtilities.h"

#include <windows.h>

#include <vector>

std::string CCommonUtilities::getExecutablePath() {
    // GetModuleFileNameA truncates silently: grow until the whole name fits.
    std::vector<char> name(MAX_PATH);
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
