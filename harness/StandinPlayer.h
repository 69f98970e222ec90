#pragma once

// The stand-in media player (standin_player.exe beside this program), run as
// a child process that records what it receives to a file.

#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TemporaryFile.h"

namespace harness {

class StandinPlayer {
public:
    // Starts the player, playing, and waits until its window is open; throws
    // std::runtime_error saying why it could not, leaving nothing behind.
    StandinPlayer();
    // Closes the player and waits for it to exit.
    ~StandinPlayer();

    // The events recorded since the last call ("appcommand 47 APPCOMMAND_MEDIA_PAUSE paused").
    std::vector<std::string> newEvents();

private:
    TemporaryFile m_record{L"ply"};
    size_t m_read = 0;
    ChildProcess m_process;
};

} // namespace harness
