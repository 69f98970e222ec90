#pragma once

// The running player, reached through its control hosted in remote mode for
// one request. The control shares the player's engine, so a control kept
// alive between requests could keep audio playing after the user closes the
// player: a RemotePlayer lives for one request and takes everything it made
// with it.

#include <windows.h>
#include <ole2.h>
#include <wmp.h>

#include "win/ComPtr.h"
#include "remoting/ControlSite.h"
#include "resume/Whereabouts.h"

namespace vexlo::remoting {

using vexlo::resume::Whereabouts;
using vexlo::win::ComPtr;

// Whether a pause now stops sound that is playing or about to play:
// Buffering, Waiting and Reconnecting are playback held up by its source,
// which goes on by itself once the data arrives; Transitioning is the player
// moving to the next item while it plays; the scan states are playback at
// another speed. Stopped, Paused, MediaEnded, Ready and Undefined make no
// sound and would not start any by themselves, so a call leaves them alone.
bool isPlayingOrAboutTo(WMPPlayState state);

// The state's name for the program's diagnostics.
const char* playStateName(WMPPlayState state);

class RemotePlayer {
public:
    // Hosts the control in `host` and reads the player's state; failure()
    // says why the player cannot be reached this way.
    explicit RemotePlayer(HWND host);
    ~RemotePlayer();
    RemotePlayer(const RemotePlayer&) = delete;
    RemotePlayer& operator=(const RemotePlayer&) = delete;

    // S_OK when the control runs in remote mode and the state was read;
    // S_FALSE when it runs, but not in remote mode; else the failing HRESULT.
    HRESULT failure() const { return m_failure; }
    WMPPlayState playState() const { return m_playState; }

    // Whether the control offers the command ("pause", "play") now.
    bool isAvailable(const wchar_t* command) const;
    HRESULT pause() const;
    HRESULT play() const;

    // After a pause: whether the player reports Paused within `timeoutMs`.
    // A player's engine may pause a moment after the command returns; the
    // thread's messages are dispatched meanwhile, and a WM_QUIT ends the wait.
    bool awaitPaused(DWORD timeoutMs);
    // The item and position the player reports now; what it cannot report
    // is left out.
    Whereabouts whereabouts() const;

private:
    HRESULT open(HWND host);

    ComPtr<IOleObject> m_control;
    ComPtr<IWMPPlayer4> m_player;
    ComPtr<IWMPControls> m_controls;
    ControlSite* m_site = nullptr;
    bool m_active = false;
    HRESULT m_failure = E_UNEXPECTED;
    WMPPlayState m_playState = wmppsUndefined;
};

} // namespace vexlo::remoting
