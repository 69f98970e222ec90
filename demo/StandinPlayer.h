#pragma once

// The stand-in media player (standin_player.exe beside the demonstration), run
// as a child process that records what it receives to a file.

#include <string>
#include <vector>

#include "UniqueHandle.h"

class StandinPlayer {
public:
    // Starts the player, playing, and waits for its window; throws
    // std::runtime_error saying why it could not.
    StandinPlayer();
    // Closes the player and waits for it to exit.
    ~StandinPlayer();

    // The events recorded since the last call ("appcommand 47 APPCOMMAND_MEDIA_PAUSE paused").
    std::vector<std::string> newEvents();

private:
    std::wstring m_recordFile;
    size_t m_read = 0;
    Win32::UniqueHandle m_process;
};
