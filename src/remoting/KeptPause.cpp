#include "remoting/KeptPause.h"

#include <bcrypt.h>

#include <cstdlib>
#include <vector>

#include "remoting/ServingLock.h"
#include "win/UniqueHandle.h"

namespace vexlo::remoting {

namespace {

const char kHeading[] = "ZovozazeRozoZUR pause 1";
const DWORD kMostBytes = 2048; // far past what is ever kept: a larger file is not ours
const int64_t kTicksPerMs = 10000;
// A file written later than now by more than this is not trusted either.
const int64_t kClockSlackMs = 60 * 1000;

std::string hex(const unsigned char* bytes, size_t count) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0xF];
    }
    return text;
}

bool isHex(const std::string& text, size_t length) {
    if (text.size() != length)
        return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// Digits only, at most 19 of them: a number that fits.
bool readNumber(const std::string& text, uint64_t& value) {
    if (text.empty() || text.size() > 19 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::strtoull(text.c_str(), nullptr, 10);
    return true;
}

uint64_t now() {
    FILETIME time = {};
    GetSystemTimeAsFileTime(&time);
    return (uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// The line's value after "<key> ", or false when the line is another.
bool valueOf(const std::string& line, const char* key, std::string& value) {
    const std::string prefix = std::string(key) + " ";
    if (line.compare(0, prefix.size(), prefix) != 0)
        return false;
    value = line.substr(prefix.size());
    return true;
}

std::string place() {
    std::wstring name = ServingLock::name();
    std::string text;
    for (const wchar_t c : name)
        text += c >= 0x21 && c < 0x7F ? char(c) : '?';
    return text;
}

struct Parsed {
    std::string place;
    uint64_t written = 0;
    PauseMemory memory;
};

bool parse(const std::string& text, Parsed& parsed) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos)
            return false; // a line without its end: torn
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    if (lines.size() != 9 || lines[0] != kHeading || lines[8] != "end")
        return false;
    std::string value;
    if (!valueOf(lines[1], "place", parsed.place) || !valueOf(lines[2], "written", value) ||
        !readNumber(value, parsed.written))
        return false;
    PauseMemory& memory = parsed.memory;
    if (!valueOf(lines[3], "player", value))
        return false;
    const size_t first = value.find(' '), second = value.find(' ', first + 1);
    if (first == std::string::npos || second == std::string::npos)
        return false;
    const std::string window = value.substr(0, first),
                      process = value.substr(first + 1, second - first - 1),
                      started = value.substr(second + 1);
    uint64_t number = 0;
    if (!readNumber(window, number))
        return false;
    memory.player = reinterpret_cast<HWND>(UINT_PTR(number));
    if (!readNumber(process, number) || number > 0xFFFFFFFFu)
        return false;
    memory.playerProcess = DWORD(number);
    if (!readNumber(started, memory.playerStarted) || !valueOf(lines[4], "by", value) ||
        (value != "control" && value != "key"))
        return false;
    memory.how = value == "key" ? PauseMemory::How::ByKey : PauseMemory::How::ByControl;
    if (!valueOf(lines[5], "salt", memory.salt) || !isHex(memory.salt, 32) ||
        !valueOf(lines[6], "item", value))
        return false;
    memory.hasItem = value != "none";
    if (memory.hasItem && !isHex(value, 16))
        return false;
    memory.itemDigest = memory.hasItem ? value : std::string();
    if (!valueOf(lines[7], "position", value))
        return false;
    memory.hasPosition = value != "none";
    if (memory.hasPosition) {
        if (!readNumber(value, number) || number > uint64_t(INT64_MAX))
            return false;
        memory.position = int64_t(number);
    }
    return true;
}

} // namespace

void describePlayer(HWND player, PauseMemory& memory) {
    memory.player = player;
    memory.playerProcess = 0;
    memory.playerStarted = 0;
    if (!GetWindowThreadProcessId(player, &memory.playerProcess))
        return;
    const vexlo::win::UniqueHandle process(
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, memory.playerProcess));
    FILETIME created = {}, exited = {}, kernel = {}, user = {};
    if (process && GetProcessTimes(process.get(), &created, &exited, &kernel, &user))
        memory.playerStarted = (uint64_t(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

bool drawSalt(PauseMemory& memory) {
    unsigned char bytes[16] = {};
    if (!BCRYPT_SUCCESS(
            BCryptGenRandom(nullptr, bytes, sizeof bytes, BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
        return false;
    memory.salt = hex(bytes, sizeof bytes);
    return true;
}

std::string itemDigest(const vexlo::resume::Whereabouts& item, const std::string& salt) {
    BCRYPT_HASH_HANDLE hash = nullptr;
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    if (!BCRYPT_SUCCESS(
            BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0)))
        return std::string();
    unsigned char digest[32] = {};
    bool made = BCRYPT_SUCCESS(BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0));
    const auto add = [&](const void* data, size_t bytes) {
        made = made && BCRYPT_SUCCESS(BCryptHashData(
                           hash, static_cast<PUCHAR>(const_cast<void*>(data)), ULONG(bytes), 0));
    };
    add(salt.data(), salt.size());
    for (const std::wstring& name : item.item) {
        const wchar_t separator = L'\0'; // names end: "ab"+"c" is not "a"+"bc"
        add(name.data(), name.size() * sizeof(wchar_t));
        add(&separator, sizeof separator);
    }
    made = made && BCRYPT_SUCCESS(BCryptFinishHash(hash, digest, sizeof digest, 0));
    if (hash)
        BCryptDestroyHash(hash);
    BCryptCloseAlgorithmProvider(algorithm, 0);
    return made ? hex(digest, 8) : std::string();
}

KeptPause::KeptPause() {
    wchar_t folder[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    m_path = std::wstring(folder) + L"\\Vexlo";
    CreateDirectoryW(m_path.c_str(), nullptr); // there already, or the write below fails
    m_path += L"\\ZovozazeRozoZUR.pause";
}

void KeptPause::keep(const PauseMemory& memory) {
    if (m_path.empty())
        return;
    const std::string whole =
        std::string(kHeading) + "\r\nplace " + place() + "\r\nwritten " + std::to_string(now()) +
        "\r\nplayer " + std::to_string(UINT_PTR(memory.player)) + " " +
        std::to_string(memory.playerProcess) + " " + std::to_string(memory.playerStarted) +
        "\r\nby " + (memory.how == PauseMemory::How::ByKey ? "key" : "control") + "\r\nsalt " +
        memory.salt + "\r\nitem " + (memory.hasItem ? memory.itemDigest : "none") +
        "\r\nposition " +
        (memory.hasPosition ? std::to_string(memory.position) : std::string("none")) +
        "\r\nend\r\n";
    // Written whole beside it, then renamed over it: a program ended in the
    // middle leaves the one before, never a part.
    const std::wstring written = m_path + L".new";
    {
        const vexlo::win::UniqueFileHandle file(CreateFileW(written.c_str(), GENERIC_WRITE, 0,
                                                            nullptr, CREATE_ALWAYS,
                                                            FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD count = 0;
        if (!file || !WriteFile(file.get(), whole.data(), DWORD(whole.size()), &count, nullptr) ||
            count != whole.size() || !FlushFileBuffers(file.get()))
            return;
    }
    MoveFileExW(written.c_str(), m_path.c_str(),
                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

void KeptPause::clear() {
    if (!m_path.empty())
        DeleteFileW(m_path.c_str());
}

KeptPause::Found KeptPause::find(PauseMemory& memory, std::string& why) const {
    if (m_path.empty())
        return Found::Nothing;
    const vexlo::win::UniqueFileHandle file(
        CreateFileW(m_path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND
                   ? Found::Nothing
                   : (why = "cannot be opened (error " + std::to_string(GetLastError()) + ")",
                      Found::Refused);
    std::string text(kMostBytes + 1, '\0');
    DWORD read = 0;
    if (!ReadFile(file.get(), &text[0], DWORD(text.size()), &read, nullptr))
        read = 0;
    text.resize(read);
    Parsed parsed;
    if (read > kMostBytes || !parse(text, parsed)) {
        why = "cannot be read: torn or not ours";
        return Found::Refused;
    }
    const uint64_t at = now();
    if (parsed.place != place()) {
        why = "is of another session or desktop";
        return Found::Refused;
    }
    if (parsed.written > at + uint64_t(kClockSlackMs * kTicksPerMs)) {
        why = "was written later than now";
        return Found::Refused;
    }
    if (parsed.written < at && at - parsed.written > uint64_t(kTrustedMs * kTicksPerMs)) {
        why = "is older than " + std::to_string(kTrustedMs / 3600000) + " hours";
        return Found::Refused;
    }
    memory = parsed.memory;
    return Found::Trusted;
}

} // namespace vexlo::remoting
