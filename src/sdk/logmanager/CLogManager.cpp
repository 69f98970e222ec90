/*
 * Turns each log call into one flushed line in a file or on standard error, or keeps it as a
 * record in memory. The constructor used settles which: a null file in the sink means records.
 * Nothing changes that pointer later, so writeLog() reads it before locking; the mutex guards the
 * writing and the record list.
 */
#include "CLogManager.h"

#include <windows.h>

#include <cstdio>
#include <mutex>
#include <stdexcept>

namespace VexloLogManager {

namespace {

const char* typeName(LogTypes type) {
    switch (type) {
    case Debug:
        return "Debug";
    case Info:
        return "Info";
    case Warning:
        return "Warning";
    case Error:
        return "Error";
    }
    // Reached by a number cast to LogTypes that names none of its values.
    return "Type?";
}

// Closes the log file; standard error is never closed.
struct FileCloser {
    void operator()(FILE* file) const {
        if (file != stderr)
            fclose(file);
    }
};

} // namespace

struct CLogManager::Sink {
    std::mutex lock;
    std::unique_ptr<FILE, FileCloser> file; // null: keep records instead
    std::vector<LogRecord> records;
};

CLogManager::CLogManager(std::unique_ptr<Sink> sink) : m_sink(std::move(sink)) {}

CLogManager::CLogManager() : m_sink(new Sink) {
    m_sink->file.reset(stderr);
}

CLogManager::CLogManager(const std::string& filePath) : m_sink(new Sink) {
    m_sink->file.reset(fopen(filePath.c_str(), "a"));
    if (!m_sink->file)
        throw std::runtime_error("cannot open the log file \"" + filePath + "\"");
}

// The constructor is private, which rules out std::make_shared.
std::shared_ptr<CLogManager> CLogManager::inMemory() {
    return std::shared_ptr<CLogManager>(new CLogManager(std::unique_ptr<Sink>(new Sink)));
}

// Defined here because destroying m_sink needs the complete Sink.
CLogManager::~CLogManager() = default;

std::string CLogManager::formatLine(const LogRecord& record) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    char prefix[64];
    // With a four-digit year and a ten-digit thread id the prefix takes 44 characters, so it fits.
    snprintf(prefix, sizeof prefix, "%04u-%02u-%02u %02u:%02u:%02u.%03u [thread %lu] ", now.wYear,
             now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds,
             GetCurrentThreadId());
    return prefix + std::string(typeName(record.type)) + " " + record.functionName + ":" +
           std::to_string(record.line) + " " + record.message;
}

void CLogManager::writeLog(LogTypes type, std::string functionName, int line, std::string message) {
    LogRecord record{type, std::move(functionName), line, std::move(message)};
    if (!m_sink->file) {
        std::lock_guard<std::mutex> hold(m_sink->lock);
        m_sink->records.push_back(std::move(record));
        return;
    }
    // The text is built before locking, so other threads wait only for the write and flush.
    const std::string text = formatLine(record) + "\n";
    std::lock_guard<std::mutex> hold(m_sink->lock);
    fwrite(text.data(), 1, text.size(), m_sink->file.get());
    fflush(m_sink->file.get());
}

std::vector<LogRecord> CLogManager::takeRecords() {
    std::lock_guard<std::mutex> hold(m_sink->lock);
    std::vector<LogRecord> taken;
    // Swapping empties the kept list under the same lock, so no record is lost or returned twice.
    taken.swap(m_sink->records);
    return taken;
}

} // namespace VexloLogManager
