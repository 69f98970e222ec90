#pragma once

// What the players that keep the call guard's record beside an adapter
// share: they own the adapter, as the manager owns its players, and ask it
// whether its player is open.

#include "interfaces/IMediaPlayerFunctions.h"

namespace vexlo::callguard::library {

template <typename Adapter>
class GuardedPlayer : public MediaPlayerInterface::IMediaPlayerFunctions {
public:
    explicit GuardedPlayer(Adapter* player) : m_player(player) {}
    // Deletes the adapter; the record stays as it was, for the guard.
    ~GuardedPlayer() override { delete m_player; }
    GuardedPlayer(const GuardedPlayer&) = delete;
    GuardedPlayer& operator=(const GuardedPlayer&) = delete;

    bool isMediaPlayerOpen() override { return m_player->isMediaPlayerOpen(); }

protected:
    Adapter* const m_player;
};

} // namespace vexlo::callguard::library
