#pragma once

// What the remoting program does with each request of the library: it reads
// the player's state through its remote control and pauses only playback,
// then resumes only a pause of its own. Where the control cannot be had, it
// falls back to the media keys, but only where a key cannot undo a user's
// pause: the play key follows only a pause that this program sent as a key.
// A pause made through the control is resumed only while the player is on
// the item and at the position noted once that pause took effect: a user who
// played and paused again, sought or moved on during the call keeps the
// player as they left it. Each pause is kept too (KeptPause.h) before it is
// commanded, so that a program that did not pause it, started after this
// one ended, resumes it under the same rule; every play clears it.

#include <windows.h>

#include <functional>
#include <string>

#include "remoting/KeptPause.h"
#include "resume/Whereabouts.h"

namespace vexlo::remoting {

class PlayerRequests {
public:
    // How long a pause is given to take effect before the player's
    // whereabouts are noted; a player not paused by then has none noted.
    static const DWORD kPauseEffectMs = 2000;

    // `host`: the hidden window the control is hosted in; `note`: one line
    // per request for the diagnostics.
    PlayerRequests(HWND host, std::function<void(const std::string&)> note);

    void pause();
    void play();

private:
    // The pause this program made and has not yet resumed, and the player
    // window it made it in: a player reopened since is another player.
    enum class Paused { Nothing, ByControl, ByKey };

    void pauseByKey(HWND player, HRESULT why);
    void keep(PauseMemory::How how, HWND player, const vexlo::resume::Whereabouts& at);
    // The pause an earlier program kept, taken up as this program's own
    // where it is trusted and names the player open now.
    void takeUpKept(HWND player);
    void resume();
    void resumeByControl(const vexlo::resume::Whereabouts& pausedAt);

    HWND m_host;
    std::function<void(const std::string&)> m_note;
    Paused m_paused = Paused::Nothing;
    HWND m_pausedPlayer = nullptr;
    vexlo::resume::Whereabouts m_pausedAt; // by the control only
    // Taken up from an earlier program: its item as a digest under `salt`.
    std::string m_keptItem, m_keptSalt;
    KeptPause m_kept;
};

} // namespace vexlo::remoting
