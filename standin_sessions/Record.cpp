/*
 * Appends lines to the file named in the registry, and tells which COM apartment the calling
 * thread is in. The path is read again on each call; without one, or when the file does not open,
 * the line is dropped silently.
 */
#include "Record.h"

#include <objbase.h>

#include "UniqueHandle.h"

namespace StandinSessions {

void record(const std::string& line) {
    wchar_t path[MAX_PATH + 1] = {};
    DWORD size = sizeof path - sizeof path[0];
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Vexlo\\StandinSessions", L"Record",
                     RRF_RT_REG_SZ, nullptr, path, &size) != ERROR_SUCCESS)
        return;
    const Win32::UniqueFileHandle file(CreateFileW(path, FILE_APPEND_DATA,
                                                   FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                   OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return;
    const std::string whole = line + "\n";
    DWORD written = 0;
    WriteFile(file.get(), whole.data(), DWORD(whole.size()), &written, nullptr);
}

// Yields -1 when the call fails, as on a thread without COM. A thread that never initialized COM
// still counts as multithreaded while another thread keeps that apartment alive.
int apartmentType() {
    APTTYPE type;
    APTTYPEQUALIFIER qualifier;
    return SUCCEEDED(CoGetApartmentType(&type, &qualifier)) ? int(type) : -1;
}

bool inApartment() {
    return apartmentType() != -1;
}

} // namespace StandinSessions
