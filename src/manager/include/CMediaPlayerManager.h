#pragma once

// The media player manager: pauses the desktop media player while the host's
// call needs the audio and resumes it afterwards, but only playback that it
// paused itself.
//
// Calling order: getInstance first; then pauseMedia when the call starts and
// playMedia when it ends, as often as needed; endConnectionWithMediaPlayers
// once at shutdown; then release every handle before the library is unloaded.
// Calls may come from any thread; they are served one at a time.
//
// Every request blocks its caller: a pause about 50 ms, up to 550 ms when the
// remoting program must be started or does not answer; a resume that posts
// the play message more than 800 ms (a 700 ms pause for the player plus a
// second look for the remoting program). The system's media sessions add
// their operations, each given at most 1 s and all of one request 2 s; the
// first request also loads combase once (tens of milliseconds).

#include <list>
#include <memory>

#include "CLogManager.h"

// The SDK's version, which the DLL's version resource and the CMake package
// also carry: a host can compare it at compile time.
#define VEXLO_MEDIAPLAYERMANAGER_VERSION_MAJOR 1
#define VEXLO_MEDIAPLAYERMANAGER_VERSION_MINOR 0
#define VEXLO_MEDIAPLAYERMANAGER_VERSION_PATCH 0
#define VEXLO_MEDIAPLAYERMANAGER_VERSION "1.0.0"

#ifdef VEXLO_MEDIAPLAYERMANAGER_BUILD
#define VEXLO_MEDIAPLAYERMANAGER_API __declspec(dllexport)
#else
#define VEXLO_MEDIAPLAYERMANAGER_API __declspec(dllimport)
#endif

namespace MediaPlayerInterface {
class IMediaPlayerFunctions;
}

namespace VexloMediaPlayerManager {

class CMediaPlayerManager {
public:
    // The one manager of the process, created by the first call, which may
    // throw std::bad_alloc (a later call tries again). The manager logs to the
    // first call's log manager for its whole life; later arguments are
    // ignored. An empty log manager means no log at all.
    VEXLO_MEDIAPLAYERMANAGER_API static std::shared_ptr<CMediaPlayerManager>
    getInstance(std::shared_ptr<VexloLogManager::CLogManager> logManager);

    // Pauses every open media player. isExternal non-zero: the remoting program
    // is started, if needed, from the "External" folder beside the host's
    // executable; zero: from "Media Interface".
    VEXLO_MEDIAPLAYERMANAGER_API void pauseMedia(int isExternal);
    // Resumes every open media player that this library paused.
    VEXLO_MEDIAPLAYERMANAGER_API void playMedia(int isExternal);
    // Destroys the media players; later requests only write their start line.
    VEXLO_MEDIAPLAYERMANAGER_API void endConnectionWithMediaPlayers();

    VEXLO_MEDIAPLAYERMANAGER_API ~CMediaPlayerManager();

private:
    explicit CMediaPlayerManager(std::shared_ptr<VexloLogManager::CLogManager> logManager);

    void logMessage(VexloLogManager::LogTypes type, std::string functionName, int line,
                    std::string message);

    std::shared_ptr<std::list<MediaPlayerInterface::IMediaPlayerFunctions*>> m_mediaPlayers;
    std::shared_ptr<VexloLogManager::CLogManager> m_logManager;

    static std::shared_ptr<CMediaPlayerManager> s_instance;
};

} // namespace VexloMediaPlayerManager
