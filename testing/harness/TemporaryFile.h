#pragma once

// A file of its own in the temporary folder, deleted with its owner.

#include <string>

namespace vexlo::harness {

class TemporaryFile {
public:
    // Creates an empty file whose name starts with `prefix` (three letters at
    // most); throws std::runtime_error when it cannot.
    explicit TemporaryFile(const wchar_t* prefix);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::wstring& path() const { return m_path; }

private:
    std::wstring m_path;
};

} // namespace vexlo::harness
