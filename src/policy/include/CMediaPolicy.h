#pragma once

// What a call does to each app the user hears, as the host chooses: pause
// it, lower it to a share of its own volume, mute it, or leave it alone.
// An app is named by its executable's file name ("someplayer.exe"),
// compared without regard to case; the classic Windows Media Player is
// "wmplayer.exe". Apps without an action of their own take the default.
//
// The media player manager reads the policy at the start of each
// pauseMedia, once: a call keeps the policy it started with, and a change
// takes effect at the next call. Without this library loaded in the host,
// or with nothing set, every app is paused where it can be and nothing is
// lowered or muted. The host's own process is never touched.
//
// A process whose environment holds VEXLO_MEDIA_POLICY starts with the
// policy it names, in setPolicyText's words ("lower:20,game.exe=leave"), as
// though the host had set that first: the host's own settings change it as
// they would change any other. A text that setPolicyText refuses is not used
// at all. This lets a host be tried with a policy without being rebuilt.
//
// Every operation is safe from any thread. An operation that fails changes
// nothing and says why in its result.

#include <string>

#ifdef VEXLO_MEDIAPOLICY_BUILD
#define VEXLO_MEDIAPOLICY_API __declspec(dllexport)
#else
#define VEXLO_MEDIAPOLICY_API __declspec(dllimport)
#endif

namespace VexloMediaPolicy {

enum MediaAction {
    Pause = 0,      // paused through its media session, or the classic player's remote control
    Lower = 1,      // its audio sessions set to `level` percent of their volume
    Mute = 2,       // its audio sessions muted
    LeaveAlone = 3, // not touched
};

enum PolicyResult {
    PolicySet = 0,
    PolicyUnknownAction, // not one of MediaAction's values
    PolicyBadAppName,    // empty, longer than kMaxAppName, or not a bare file name
    PolicyBadLevel,      // outside 0 to 100
    PolicyTooManyApps,   // kMaxApps apps have actions of their own already
    PolicyAppNotFound,   // removeAppAction: the app has no action of its own
};

// The longest app name, in UTF-16 units, and how many apps may have an
// action of their own.
const unsigned kMaxAppName = 127;
const unsigned kMaxApps = 64;

class CMediaPolicy {
public:
    // The action for apps without one of their own. `level` is the share of
    // an app's volume that Lower leaves (0 to 100); the other actions ignore
    // it, but it must lie in that range all the same.
    VEXLO_MEDIAPOLICY_API static PolicyResult setDefaultAction(MediaAction action, int level = 0);
    // The action for the app `executableName`, replacing one it had.
    VEXLO_MEDIAPOLICY_API static PolicyResult setAppAction(const std::wstring& executableName,
                                                           MediaAction action, int level = 0);
    // The app takes the default again.
    VEXLO_MEDIAPOLICY_API static PolicyResult removeAppAction(const std::wstring& executableName);
    // Sets actions written as text, as a settings file holds them: entries
    // separated by commas, each "ACTION" (the default) or "APP=ACTION" (the
    // app's own), ACTION as parseAction reads it, for example
    // "lower:20,someplayer.exe=pause". All or nothing: a bad entry's result,
    // and nothing set.
    VEXLO_MEDIAPOLICY_API static PolicyResult setPolicyText(const std::wstring& text);
    // Every app paused, nothing lowered or muted: the policy of a host that
    // never set one, whatever the environment named.
    VEXLO_MEDIAPOLICY_API static void resetPolicy();

    // Reads an action as people write it: "pause", "lower:LEVEL" (0 to 100),
    // "mute" or "leave". Sets `action` and `level` only when it yields
    // PolicySet.
    VEXLO_MEDIAPOLICY_API static PolicyResult parseAction(const std::string& text,
                                                          MediaAction& action, int& level);

    // A sentence saying what `result` means, for the host's own log.
    VEXLO_MEDIAPOLICY_API static const char* describe(PolicyResult result);
};

} // namespace VexloMediaPolicy
