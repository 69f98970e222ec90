#pragma once

// The Windows Media Player adapter. It never drives the player itself: it
// judges that the player is open from its main window, and asks the remoting
// program ZovozazeRozoZUR.exe, found or started beside the host's executable,
// to pause or resume by posting its window one of two messages. It resumes
// only playback that it paused itself.
//
// The paused-by-us record (s_mediaPausedByUs) means "a pause message of ours
// was delivered and no play since". A post that fails, as when the remoting
// window closes between its look-up and the post, ends the request as if no
// window had been found: the record stays as it was and no line is written,
// so the next request posts again.

#include <windows.h>

#include <memory>
#include <string>

#include "CLogManager.h"
#include "interfaces/IMediaPlayerFunctions.h"

namespace MediaPlayerAdapter {

class WMPImpl : public MediaPlayerInterface::IMediaPlayerFunctions {
public:
    // The one adapter, created by the first call with that call's log manager;
    // later arguments are ignored. After the adapter is deleted the next call
    // creates a fresh one.
    static WMPImpl* getInstance(std::shared_ptr<VexloLogManager::CLogManager> logManager);

    ~WMPImpl() override;

    // Posts one pause while Windows Media Player is open and no pause of ours
    // is pending; about 50 ms, up to 550 ms when the remoting program must be
    // started.
    void pauseMedia(int isExternal) override;
    // Posts play after a pause of ours, then waits 700 ms and connects again,
    // so that a remoting program that ended meanwhile is started anew.
    void playMedia(int isExternal) override;
    // True when a top-level "WMPlayerApp" window titled "Windows Media Player"
    // exists.
    bool isMediaPlayerOpen() override;

    // True when the call under way pauses the classic player ("wmplayer.exe"
    // in the host's policy); otherwise pauseMedia leaves it as it is.
    static bool pausesThisCall();
    // Told on the request's thread around the adapter's posts: just before a
    // pause message is posted, and after each post, delivered or not, with
    // the paused-by-us record it left. It writes nothing to the log.
    class PauseObserver {
    public:
        virtual void aboutToPostPause() = 0;
        virtual void pausedByUsChanged(bool pausedByUs) = 0;

    protected:
        ~PauseObserver() = default;
    };
    // One observer at most, null for none; it outlives every request.
    void observePauses(PauseObserver* observer) { m_observer = observer; }

private:
    explicit WMPImpl(std::shared_ptr<VexloLogManager::CLogManager> logManager);

    // Finds the remoting program among the running processes or starts it,
    // then looks for its window for up to 550 ms. Leaves the window, or null,
    // in m_remotingWindow and yields whether one was found.
    bool connectToWMPRemotingProcess(int isExternal);
    // The remoting executable in the "External" (isExternal non-zero) or the
    // "Media Interface" folder beside the host's executable; logs it.
    std::string getRemotingProcessPath(int isExternal);
    // True when some process that this user may inspect runs an executable
    // named exactly "ZovozazeRozoZUR.exe".
    static bool isRemotingProcessRunning();

    void logMessage(VexloLogManager::LogTypes type, std::string functionName, int line,
                    std::string message);

    HWND m_remotingWindow;
    std::shared_ptr<VexloLogManager::CLogManager> m_logManager;
    PauseObserver* m_observer = nullptr;

    // A pause message of ours is pending: posted, and no play posted since.
    static bool s_mediaPausedByUs;
    static WMPImpl* s_instance;

    friend struct WMPImplTestAccess;
};

} // namespace MediaPlayerAdapter
