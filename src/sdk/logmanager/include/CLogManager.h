#pragma once

// Stand-in for the SDK's logging library, VexloLogManager.dll. A host that has
// the SDK's own logging library puts it in place of this one: the media player
// manager calls nothing but CLogManager::writeLog.

#include <memory>
#include <string>
#include <vector>

#ifdef VEXLO_LOGMANAGER_BUILD
#define VEXLO_LOGMANAGER_API __declspec(dllexport)
#else
#define VEXLO_LOGMANAGER_API __declspec(dllimport)
#endif

namespace VexloLogManager {

// Severity of a line. The media player manager writes every line as Info.
enum LogTypes { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// The four values of one writeLog call.
struct LogRecord {
    LogTypes type;
    std::string functionName;
    int line;
    std::string message;
};

// The host's log. Every writeLog call becomes one line, written and flushed
// before the call returns:
//   2026-12-22 17:40:01.123 [thread 420] Info Namespace::Class::operation:57 message
// Any number of threads may write at once; their lines never interleave.
class VEXLO_LOGMANAGER_API CLogManager {
public:
    // Writes to standard error.
    CLogManager();
    // Appends to the file at filePath (8-bit, ANSI code page); throws
    // std::runtime_error naming the file when it cannot be opened.
    explicit CLogManager(const std::string& filePath);
    // Writes no text: keeps every call's values for takeRecords().
    static std::shared_ptr<CLogManager> inMemory();

    ~CLogManager();
    CLogManager(const CLogManager&) = delete;
    CLogManager& operator=(const CLogManager&) = delete;

    void writeLog(LogTypes type, std::string functionName, int line, std::string message);

    // The calls kept since the last takeRecords(), in call order; empty unless
    // made by inMemory().
    std::vector<LogRecord> takeRecords();

    // The text form of a line, without its end of line.
    static std::string formatLine(const LogRecord& record);

private:
    struct Sink;
    explicit CLogManager(std::unique_ptr<Sink> sink);
    std::unique_ptr<Sink> m_sink;
};

} // namespace VexloLogManager
