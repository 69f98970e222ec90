#pragma once

// The stand-in sessions provider's record for one test: named in the
// provider's settings while the owner lives, then removed.

#include <windows.h>

#include <string>
#include <utility>

#include "harness/Bounds.h"
#include "harness/FileLines.h"
#include "harness/TemporaryFile.h"
#include "harness/Waiting.h"
#include "standins/common/StandinProtocol.h"

class ProviderRecord {
public:
    ProviderRecord() {
        const std::wstring path = m_file.path();
        RegSetKeyValueW(HKEY_CURRENT_USER, vexlo::standins::kSessionsSettings, L"Record", REG_SZ,
                        path.c_str(), DWORD((path.size() + 1) * sizeof(wchar_t)));
    }
    ~ProviderRecord() { RegDeleteTreeW(HKEY_CURRENT_USER, vexlo::standins::kSessionsSettings); }
    ProviderRecord(const ProviderRecord&) = delete;
    ProviderRecord& operator=(const ProviderRecord&) = delete;

    // How often `line` was recorded, or the lines ending so, with `atEnd`.
    int count(const std::string& text, bool atEnd = false) const {
        int found = 0;
        for (const std::string& line : vexlo::harness::linesOf(m_file.path()))
            found += atEnd ? endsWith(line, text) : line == text;
        return found;
    }

    // How many lines begin with `text`.
    int countStartingWith(const std::string& text) const {
        int found = 0;
        for (const std::string& line : vexlo::harness::linesOf(m_file.path()))
            found += line.compare(0, text.size(), text) == 0;
        return found;
    }

    // The provider's objects made and released, once every one made is
    // released, or at the bound: the last reference to an operation is its
    // completing thread's, let go just after the operation completed.
    std::pair<int, int> objects() const {
        std::pair<int, int> counted;
        vexlo::harness::waitUntil(
            [&] {
                counted = madeAndReleased();
                return counted.first == counted.second;
            },
            vexlo::harness::kLastReleaseMs);
        return counted;
    }

private:
    static bool endsWith(const std::string& line, const std::string& end) {
        return line.size() >= end.size() &&
               line.compare(line.size() - end.size(), end.size(), end) == 0;
    }

    // Both from one read of the file, which the provider's threads append to.
    std::pair<int, int> madeAndReleased() const {
        std::pair<int, int> counted;
        for (const std::string& line : vexlo::harness::linesOf(m_file.path())) {
            counted.first += endsWith(line, " made");
            counted.second += endsWith(line, " released");
        }
        return counted;
    }

    vexlo::harness::TemporaryFile m_file{L"prv"};
};
