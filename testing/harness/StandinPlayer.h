#pragma once

// The stand-in media player (standin_player.exe beside this program), run as
// a child process that records what it receives to a file.

#include <string>
#include <vector>

#include "harness/ChildProcess.h"
#include "standins/common/StandinProtocol.h"
#include "standins/common/StandinWindow.h"
#include "harness/TemporaryFile.h"

namespace vexlo::harness {

// The media keys' events as the player records them, with its state after.
const char kPauseKey[] = "appcommand 47 APPCOMMAND_MEDIA_PAUSE paused";
const char kPlayKey[] = "appcommand 46 APPCOMMAND_MEDIA_PLAY playing";

using vexlo::standins::operateStandinPlayer;
using vexlo::standins::operateStandinWindow;

// What the player's user does during a call.
enum class UserAction { Nothing, Plays, PlaysAndPausesAgain, Seeks, SeeksBack, MovesOn };

class StandinPlayer {
public:
    // How long the user listens before pausing again: past the second by
    // which a position may stray.
    static const DWORD kListeningMs = 1500;

    // Starts the player in `state` ("playing", "paused" or "stopped") and waits
    // until its window is open; throws std::runtime_error saying why it could
    // not, leaving nothing behind.
    explicit StandinPlayer(const std::string& state = "playing");
    // Starts a stand-in media session named `session` (its app id), in
    // `state`, answering as `sessionMode` says ("normal", "slow", "fail",
    // "false", "never", "fail-play", "asker-dies", "late" or "hung"), with the player's
    // further `options` ("--timeline late", "--changing-for 100",
    // "--no-album", "--fail-with 0x80070005"). Several may share a name.
    StandinPlayer(const std::string& state, const std::string& session,
                  const std::string& sessionMode = "normal", const std::string& options = "");
    // Starts `program` (a copy of the stand-in player under another name,
    // beside this program) in `state` with its `options` ("--silent-app
    // --audio 0"), whose window is of class `windowClass`.
    StandinPlayer(const std::wstring& program, const std::string& state,
                  const std::wstring& options, const wchar_t* windowClass);
    // Closes the player and waits for it to exit.
    ~StandinPlayer();

    // The events recorded since the last call ("appcommand 47 APPCOMMAND_MEDIA_PAUSE paused").
    std::vector<std::string> newEvents();

    // Sends the player one of its own operations (a user's play, pause or
    // stop, or a read); yields its state afterwards, or 0 when it did not answer.
    LRESULT operate(vexlo::standins::Operation operation) {
        return operateStandinWindow(m_window, operation);
    }
    // What the player publishes of itself now (a StandinProtocol.h
    // property of its window), or 0.
    LRESULT published(const wchar_t* name) const {
        return vexlo::standins::publishedBy(m_window, name);
    }
    // The player's process id.
    DWORD processId() const { return GetProcessId(m_process.get()); }
    // Acts as the player's user; returns once the action is done.
    void act(UserAction action);

private:
    void start(const std::string& state, const std::wstring& options,
               const std::wstring& program = L"standin_player.exe",
               const wchar_t* windowClass = nullptr);

    TemporaryFile m_record{L"ply"};
    size_t m_read = 0;
    ChildProcess m_process;
    HWND m_window = nullptr;
};

} // namespace vexlo::harness
