#pragma once

// A copy of the test remoting program under another name or in another
// folder, for the connection's tests.

#include <windows.h>

#include <string>

#include "adapters/wmp/AdapterFixture.h"

namespace vexlo::adaptertest {

// A copy of the test remoting program under another name or in another
// folder, removed with its folder at the end of the test.
class ProgramCopy {
public:
    ProgramCopy(const std::wstring& folder, const std::wstring& name)
        : m_folder(programFolder() + L"\\" + folder), m_path(m_folder + L"\\" + name) {
        CreateDirectoryW(m_folder.c_str(), nullptr);
        m_created = CopyFileW(recorderPath(kMediaInterfaceFolderW).c_str(), m_path.c_str(), FALSE);
    }
    ~ProgramCopy() {
        DeleteFileW(m_path.c_str());
        RemoveDirectoryW(m_folder.c_str());
    }
    bool created() const { return m_created; }
    const std::wstring& path() const { return m_path; }

private:
    std::wstring m_folder, m_path;
    bool m_created = false;
};

} // namespace vexlo::adaptertest
