#pragma once

namespace MediaPlayerInterface {

// A desktop media player as the media player manager drives it, without
// knowing which player it is.
//
// Lifecycle: the manager obtains each player while it is constructed and keeps
// a raw pointer to it. Before every request it asks isMediaPlayerOpen() anew
// and forwards pauseMedia or playMedia only when that yields true.
// endConnectionWithMediaPlayers deletes each player once, through this
// interface, and nothing reaches the player afterwards.
//
// Every operation runs on the caller's thread and may block it. Calls come one
// at a time.
class IMediaPlayerFunctions {
public:
    virtual ~IMediaPlayerFunctions() = default;

    // Asks the player to pause its playback. The implementation decides whether
    // the request takes effect. isExternal comes from the host unchanged.
    virtual void pauseMedia(int isExternal) = 0;
    // Asks the player to resume the playback that this implementation paused.
    virtual void playMedia(int isExternal) = 0;
    // True when the media player is open; no other effect.
    virtual bool isMediaPlayerOpen() = 0;
};

} // namespace MediaPlayerInterface
