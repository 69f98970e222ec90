#pragma once

// The stand-in sessions provider's record for one test: named in the
// provider's settings while the owner lives, then removed.

#include <windows.h>

#include <fstream>
#include <string>
#include <utility>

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
        std::ifstream in(m_file.path().c_str());
        int found = 0;
        for (std::string line; std::getline(in, line);) {
            found += atEnd ? line.size() >= text.size() &&
                                 line.compare(line.size() - text.size(), text.size(), text) == 0
                           : line == text;
        }
        return found;
    }

    // How many lines begin with `text`.
    int countStartingWith(const std::string& text) const {
        std::ifstream in(m_file.path().c_str());
        int found = 0;
        for (std::string line; std::getline(in, line);)
            found += line.compare(0, text.size(), text) == 0;
        return found;
    }

    // The provider's objects made and released, once they balance or after a
    // little while.
    std::pair<int, int> objects() const {
        const auto read = [&] {
            return std::make_pair(count(" made", true), count(" released", true));
        };
        vexlo::harness::waitUntil([&] { return read().first == read().second; }, 2000);
        return read();
    }

private:
    vexlo::harness::TemporaryFile m_file{L"prv"};
};
