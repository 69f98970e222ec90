#include "adapters/wmp/ApplicationName.h"

#include <windows.h>

#include <vector>

#include "CommonUtilities.h"

namespace MediaPlayerAdapter {

namespace {

// The folder of the host's executable in 16-bit text, without a trailing
// backslash, or nothing when the system does not say.
std::wstring hostFolder() {
    // GetModuleFileNameW truncates silently: grow until the whole name fits.
    std::vector<wchar_t> name(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), DWORD(name.size()));
        if (length == 0)
            return std::wstring();
        if (length < name.size()) {
            const std::wstring path(name.data(), length);
            const std::wstring::size_type slash = path.find_last_of(L"\\/");
            return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
        }
        name.resize(name.size() * 2);
    }
}

} // namespace

std::wstring remotingApplicationName(const std::string& path) {
    const std::string folder = CCommonUtilities::getExecutablePath();
    const std::wstring wide = hostFolder();
    const std::string ansi = vexlo::win::narrow(wide);
    const bool lossy = vexlo::win::widen(ansi) != wide;
    if (wide.empty() || !lossy || folder != ansi || path.compare(0, folder.size(), folder) != 0)
        return vexlo::win::widen(path);
    return wide + vexlo::win::widen(path.substr(folder.size()));
}

} // namespace MediaPlayerAdapter
