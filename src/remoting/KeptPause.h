#pragma once

// The remoting program's pause, kept where the next program finds it: a
// program closed, ended or killed in the middle of a call leaves the pause
// it made to the program that serves the call's resume. A small file beside
// the decision log (%LOCALAPPDATA%\Vexlo\ZovozazeRozoZUR.pause), written
// whole (a copy renamed over it) before the pause is commanded, again once
// its whereabouts are noted, and deleted after the resume. It holds the
// session and desktop it was made in, when, the player's window and process
// (its id and start time), how the pause was made, the position and, for
// the item, a digest of 16 hexadecimal digits taken with a random salt kept
// beside it: never a title or a path.
//
// A kept pause is trusted only from the same session and desktop, for the
// same player window and process, and for kTrustedMs; anything else, and a
// file that is torn or not one of ours, resumes nothing.

#include <windows.h>

#include <cstdint>
#include <string>

#include "resume/Whereabouts.h"

namespace vexlo::remoting {

struct PauseMemory {
    enum class How { ByControl, ByKey };
    How how = How::ByControl;
    HWND player = nullptr;
    DWORD playerProcess = 0;
    uint64_t playerStarted = 0; // FILETIME; 0 where it could not be read
    std::string salt;           // 32 hexadecimal digits
    bool hasItem = false;
    std::string itemDigest; // 16 hexadecimal digits
    bool hasPosition = false;
    int64_t position = 0;
};

// The player's process and its start time, as a kept pause names them.
void describePlayer(HWND player, PauseMemory& memory);
// `memory`'s salt drawn anew; false when no random bytes could be had.
bool drawSalt(PauseMemory& memory);
// The digest of `item`'s names under `salt`, or empty when it cannot be taken.
std::string itemDigest(const vexlo::resume::Whereabouts& item, const std::string& salt);

class KeptPause {
public:
    // How long a kept pause is trusted: a call longer than this is rare,
    // and a player left paused that long is the user's to resume.
    static const int64_t kTrustedMs = 4LL * 60 * 60 * 1000;

    // The file under the user's local application data folder; none when the
    // folder is not known.
    KeptPause();

    // Writes `memory`, made now, in place of what was kept.
    void keep(const PauseMemory& memory);
    // Deletes what was kept.
    void clear();

    enum class Found { Nothing, Trusted, Refused };
    // What is kept: Trusted with `memory` filled, or Refused with `why`
    // ("is older than 4 hours", "cannot be read: torn or not ours"). Whether
    // it names the player open now is the caller's to judge.
    Found find(PauseMemory& memory, std::string& why) const;

private:
    std::wstring m_path;
};

} // namespace vexlo::remoting
