/*
 * Keeps the list of unrestored changes as UTF-16 text, one line of six tab-separated fields per
 * change. The constructor settles the path once; if a file call or the folder is not found, the
 * path stays empty, and then exists() and write() return false and read() returns nothing. write()
 * turns levels into thousandths, and read() checks every field before it accepts a line. The two
 * must agree on field order and number format, so change them together.
 */
#include "coreaudio/KeptChanges.h"

#include <cmath>

#include "win/UniqueHandle.h"

namespace vexlo::coreaudio {

namespace {

// kernel32's file calls, found at run time.
struct FileCalls {
    using Create = HANDLE(WINAPI*)(LPCWSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD,
                                   HANDLE);
    using Write = BOOL(WINAPI*)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);
    using Read = BOOL(WINAPI*)(HANDLE, LPVOID, DWORD, LPDWORD, LPOVERLAPPED);
    using Delete = BOOL(WINAPI*)(LPCWSTR);
    using MakeFolder = BOOL(WINAPI*)(LPCWSTR, LPSECURITY_ATTRIBUTES);
    using Attributes = DWORD(WINAPI*)(LPCWSTR);
    using Environment = DWORD(WINAPI*)(LPCWSTR, LPWSTR, DWORD);

    // GetModuleHandleW takes no reference; none is needed, as kernel32 stays loaded for the life
    // of the process.
    FileCalls() noexcept {
        const HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
        create = find<Create>(kernel32, "CreateFileW");
        write = find<Write>(kernel32, "WriteFile");
        read = find<Read>(kernel32, "ReadFile");
        remove = find<Delete>(kernel32, "DeleteFileW");
        makeFolder = find<MakeFolder>(kernel32, "CreateDirectoryW");
        attributes = find<Attributes>(kernel32, "GetFileAttributesW");
        environment = find<Environment>(kernel32, "GetEnvironmentVariableW");
    }
    bool complete() const {
        return create && write && read && remove && makeFolder && attributes && environment;
    }

    // The cast goes through void* because compilers may warn about a direct cast between unlike
    // function types. A null result makes complete() false.
    template <typename Call> static Call find(HMODULE module, const char* name) {
        return module
                   ? reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                   : nullptr;
    }

    Create create;
    Write write;
    Read read;
    Delete remove;
    MakeFolder makeFolder;
    Attributes attributes;
    Environment environment;
};

const FileCalls& calls() {
    // Resolved on first use, once, even when several threads arrive together.
    static const FileCalls s_calls;
    return s_calls;
}

// A level as thousandths: "800 0" for 80%, unmuted.
std::wstring textOf(const Level& level) {
    // Whole thousandths avoid a decimal separator, which can vary by locale. 0.3337 becomes 333.7
    // and is rounded to 334.
    return std::to_wstring(long(std::lround(level.volume * 1000.0f))) + L"\t" +
           (level.muted ? L"1" : L"0");
}

// Four digits at most keep the value below 10000, so `long` cannot overflow. "800" builds up as 8,
// 80, 800; a sign or a space is refused. The range is left to levelOf.
bool numberOf(const std::wstring& text, long& number) {
    if (text.empty() || text.size() > 4)
        return false;
    number = 0;
    for (const wchar_t unit : text) {
        if (unit < L'0' || unit > L'9')
            return false;
        number = number * 10 + (unit - L'0');
    }
    return true;
}

// The tab-separated fields of the `length` units at `line`.
std::vector<std::wstring> fieldsOf(const wchar_t* line, size_t length) {
    std::vector<std::wstring> fields;
    size_t start = 0;
    // Runs one step past the last unit so that the final field is closed too; the test of `at`
    // comes first, so line[length] is not read. Empty fields are kept: "a", tab, tab, "b" gives
    // "a", "" and "b".
    for (size_t at = 0; at <= length; ++at) {
        if (at == length || line[at] == L'\t') {
            fields.emplace_back(line + start, at - start);
            start = at + 1;
        }
    }
    return fields;
}

bool levelOf(const std::wstring& volume, const std::wstring& muted, Level& level) {
    long thousandths = 0;
    // 1000 is full volume, so an accepted level lies between 0.0 and 1.0.
    if (!numberOf(volume, thousandths) || thousandths > 1000 || muted.size() != 1 ||
        (muted[0] != L'0' && muted[0] != L'1'))
        return false;
    level.volume = float(thousandths) / 1000.0f;
    level.muted = muted[0] == L'1';
    return true;
}

} // namespace

KeptChanges::KeptChanges() {
    wchar_t folder[MAX_PATH] = {};
    if (!calls().complete())
        return;
    const DWORD length = calls().environment(L"LOCALAPPDATA", folder, MAX_PATH);
    // 0 means the variable is unset or empty. When the buffer is too small, the call returns the
    // size it needs, so a length of MAX_PATH or more means `folder` holds no usable path.
    if (length == 0 || length >= MAX_PATH)
        return;
    m_folder = std::wstring(folder) + L"\\Vexlo";
    m_path = m_folder + L"\\VexloAudioChanges.dat";
}

bool KeptChanges::exists() const {
    return !m_path.empty() && calls().attributes(m_path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<KeptChange> KeptChanges::read() const {
    std::vector<KeptChange> changes;
    if (m_path.empty())
        return changes;
    const vexlo::win::UniqueFileHandle file(calls().create(m_path.c_str(), GENERIC_READ,
                                                           FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                                           FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return changes;
    // A file the adapter wrote is small; a larger one is not its own.
    std::vector<wchar_t> text(8192);
    DWORD bytes = 0;
    if (!calls().read(file.get(), text.data(), DWORD(text.size() * sizeof(wchar_t)), &bytes,
                      nullptr))
        return changes;
    const size_t units = bytes / sizeof(wchar_t);
    size_t start = 0;
    // A line counts only once its newline is found, so an unfinished last line is dropped.
    for (size_t at = 0; at < units; ++at) {
        if (text[at] != L'\n')
            continue;
        const std::vector<std::wstring> fields = fieldsOf(text.data() + start, at - start);
        // Moved on before the checks, so that a rejected line does not run into the next one.
        start = at + 1;
        KeptChange change;
        // The count is tested first, which makes the indexing below it valid. processId is not set
        // here and stays 0.
        if (fields.size() != 6 || fields[0].empty() || fields[1].empty() ||
            !levelOf(fields[2], fields[3], change.before) ||
            !levelOf(fields[4], fields[5], change.set))
            continue;
        change.app = fields[0];
        change.endpoint = fields[1];
        changes.push_back(change);
    }
    return changes;
}

bool KeptChanges::write(const std::vector<KeptChange>& changes) const {
    if (m_path.empty())
        return false;
    // A file that is already gone counts as removed, so clearing twice succeeds.
    if (changes.empty())
        return calls().remove(m_path.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND;
    std::wstring text;
    // A change from 0.8 to 0.2, both unmuted, ends in the fields 800, 0, 200, 0.
    for (const KeptChange& change : changes)
        text += change.app + L"\t" + change.endpoint + L"\t" + textOf(change.before) + L"\t" +
                textOf(change.set) + L"\n";
    calls().makeFolder(m_folder.c_str(), nullptr); // there already, or the open below fails
    // CREATE_ALWAYS discards the old contents, so `changes` must be the full list and not an
    // addition. Sharing is 0, so nobody else can open the file while it is being written.
    const vexlo::win::UniqueFileHandle file(calls().create(
        m_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    const DWORD bytes = DWORD(text.size() * sizeof(wchar_t));
    // A short write counts as a failure too.
    return file && calls().write(file.get(), text.data(), bytes, &written, nullptr) &&
           written == bytes;
}

} // namespace vexlo::coreaudio
