#pragma once

// What the Core Audio adapter changed and has not restored, kept in
// %LOCALAPPDATA%\Vexlo\VexloAudioChanges.dat so that a lowering does not
// outlive a host that died: Windows keeps an app's session volume across
// the app's restarts. Each line names an app, an endpoint, the level before
// and the level set; no title and nothing else. It is written before each
// change and removed once everything is restored. kernel32's file calls
// are resolved at run time, as the library's imports stay as they are.

#include <windows.h>

#include <string>
#include <vector>

#include "coreaudio/AudioSessionList.h"

namespace vexlo::coreaudio {

// A change to one app's audio session on one endpoint. The file does not
// hold the process, which a later instance could not rely on: 0 there.
struct KeptChange {
    std::wstring app, endpoint;
    DWORD processId = 0;
    Level before, set;
};

class KeptChanges {
public:
    KeptChanges();

    // True when the file is there.
    bool exists() const;
    // What the file holds; lines that do not read as the adapter writes
    // them are skipped.
    std::vector<KeptChange> read() const;
    // Replaces the file with `changes`; removes it when there are none.
    // False when it could not be written.
    bool write(const std::vector<KeptChange>& changes) const;

private:
    std::wstring m_folder, m_path;
};

} // namespace vexlo::coreaudio
