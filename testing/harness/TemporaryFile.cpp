/*
 * Reserves a uniquely named file in the temporary folder on construction and deletes it on
 * destruction.
 */
#include "harness/TemporaryFile.h"

#include <windows.h>

#include <stdexcept>

namespace vexlo::harness {

TemporaryFile::TemporaryFile(const wchar_t* prefix) {
    wchar_t folder[MAX_PATH + 1] = {};
    wchar_t name[MAX_PATH + 1] = {};
    // Given 0 as the number, GetTempFileNameW picks an unused name and creates the file.
    if (!GetTempPathW(MAX_PATH, folder) || !GetTempFileNameW(folder, prefix, 0, name))
        throw std::runtime_error("cannot make a temporary file (error " +
                                 std::to_string(GetLastError()) + ")");
    m_path = name;
}

TemporaryFile::~TemporaryFile() {
    DeleteFileW(m_path.c_str());
}

} // namespace vexlo::harness
