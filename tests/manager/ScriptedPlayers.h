#pragma once

// Players of the test's own, linked into the manager in place of the Windows
// Media Player adapter. Each reports open or closed as the test says and
// writes every call it receives into one journal, in order.

#include <string>
#include <vector>

#include "interfaces/IMediaPlayerFunctions.h"

class ScriptedPlayer : public MediaPlayerInterface::IMediaPlayerFunctions {
public:
    explicit ScriptedPlayer(std::string name) : m_name(std::move(name)) {}
    ~ScriptedPlayer() override;

    void pauseMedia(int isExternal) override;
    void playMedia(int isExternal) override;
    bool isMediaPlayerOpen() override;

    bool open = true;

private:
    std::string m_name;
};

// Entries such as "a open?", "a pause 1", "a play 0", "a deleted".
std::vector<std::string> takeJournal();

// The players that the manager registers when it is created, in order. The
// manager owns and deletes them; the test keeps the pointers only to steer
// them while they live.
std::vector<ScriptedPlayer*> scriptPlayers(const std::vector<std::string>& names);

// How often the manager asked for its players.
int registrations();

// Holds the next call of `kind` ("pause", "play", "deleted" or "register")
// inside the player, or inside the registration, until release(): the call
// writes its entry, then waits.
void holdNext(const std::string& kind);
// Waits up to `timeoutMs` for a held call to be waiting; true when one is.
bool waitUntilHeld(unsigned timeoutMs);
// Lets the held call go on, and any later one of its kind.
void release();
