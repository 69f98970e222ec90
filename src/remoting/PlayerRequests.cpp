#include "remoting/PlayerRequests.h"

#include <utility>

#include "remoting/MediaKeys.h"
#include "remoting/PlayerWindow.h"
#include "remoting/RemotePlayer.h"
#include "win/HresultText.h"

namespace vexlo::remoting {

namespace {

// S_FALSE is a success code, so callers compare failure() with S_OK; FAILED would let it through.
std::string why(HRESULT failure) {
    return failure == S_FALSE ? "not in remote mode" : vexlo::win::hresultText(failure);
}

} // namespace

PlayerRequests::PlayerRequests(HWND host, std::function<void(const std::string&)> note)
    : m_host(host), m_note(std::move(note)) {}

void PlayerRequests::pause() {
    const HWND player = findPlayerWindow();
    if (!player) {
        m_paused = Paused::Nothing;
        m_note("pause: no player open, nothing to do");
        return;
    }
    RemotePlayer remote(m_host);
    if (remote.failure() != S_OK)
        return pauseByKey(player, remote.failure());
    const WMPPlayState state = remote.playState();
    const std::string found = std::string("pause: player ") + playStateName(state);
    if (state == wmppsPaused && m_paused != Paused::Nothing && m_pausedPlayer == player) {
        // Another host's first pause, or the library restarted mid-call: the
        // pause is still ours to resume.
        m_note(found + ", paused by this program before, still to resume");
        return;
    }
    m_paused = Paused::Nothing;
    if (!isPlayingOrAboutTo(state))
        return m_note(found + ", left alone");
    if (!remote.isAvailable(L"pause"))
        return m_note(found + ", pause not available, left alone");
    keep(PauseMemory::How::ByControl, player, Whereabouts());
    const HRESULT paused = remote.pause();
    if (FAILED(paused))
        return pauseByKey(player, paused);
    m_paused = Paused::ByControl;
    m_pausedPlayer = player;
    m_pausedAt = remote.awaitPaused(kPauseEffectMs) ? remote.whereabouts() : Whereabouts();
    keep(PauseMemory::How::ByControl, player, m_pausedAt);
    m_note(found + ", paused it");
}

void PlayerRequests::keep(PauseMemory::How how, HWND player, const Whereabouts& at) {
    PauseMemory memory;
    memory.how = how;
    describePlayer(player, memory);
    if (drawSalt(memory) && at.hasItem) {
        memory.itemDigest = itemDigest(at, memory.salt);
        memory.hasItem = !memory.itemDigest.empty();
    }
    memory.hasPosition = at.hasPosition;
    memory.position = at.position;
    m_kept.keep(memory);
}

void PlayerRequests::pauseByKey(HWND player, HRESULT failure) {
    keep(PauseMemory::How::ByKey, player, Whereabouts());
    postMediaKey(player, m_host, APPCOMMAND_MEDIA_PAUSE);
    m_paused = Paused::ByKey;
    m_pausedPlayer = player;
    m_note("pause: remote control unavailable (" + why(failure) + "), sent the pause key");
}

void PlayerRequests::play() {
    const HWND player = findPlayerWindow();
    if (m_paused == Paused::Nothing)
        takeUpKept(player);
    resume();
    m_kept.clear(); // after the resume: a program ended during it leaves it to the next
    m_keptItem.clear();
    m_keptSalt.clear();
}

void PlayerRequests::takeUpKept(HWND player) {
    PauseMemory kept;
    std::string why;
    switch (m_kept.find(kept, why)) {
    case KeptPause::Found::Nothing:
        return;
    case KeptPause::Found::Refused:
        return m_note("play: a pause kept by an earlier program " + why +
                      ", nothing resumed from it");
    case KeptPause::Found::Trusted:
        break;
    }
    PauseMemory now;
    describePlayer(player, now);
    if (!player || kept.player != player)
        return m_note("play: a pause kept by an earlier program is of another player window, "
                      "nothing resumed from it");
    if (kept.playerProcess != now.playerProcess ||
        (kept.playerStarted && now.playerStarted && kept.playerStarted != now.playerStarted))
        return m_note("play: a pause kept by an earlier program is of another player process, "
                      "nothing resumed from it");
    m_paused = kept.how == PauseMemory::How::ByKey ? Paused::ByKey : Paused::ByControl;
    m_pausedPlayer = player;
    m_pausedAt = Whereabouts();
    m_pausedAt.hasPosition = kept.hasPosition;
    m_pausedAt.position = kept.position;
    if (kept.hasItem) {
        m_keptItem = kept.itemDigest;
        m_keptSalt = kept.salt;
    }
    m_note("play: a pause kept by an earlier program, taken up as this program's");
}

void PlayerRequests::resume() {
    const Paused paused = std::exchange(m_paused, Paused::Nothing);
    const HWND pausedPlayer = std::exchange(m_pausedPlayer, nullptr);
    const Whereabouts pausedAt = std::exchange(m_pausedAt, Whereabouts());
    const HWND player = findPlayerWindow();
    if (paused == Paused::Nothing)
        return m_note("play: nothing paused by this program, left alone");
    if (!player || player != pausedPlayer)
        return m_note("play: the player it paused has closed, left alone");
    if (paused == Paused::ByKey) {
        postMediaKey(player, m_host, APPCOMMAND_MEDIA_PLAY);
        return m_note("play: paused by the pause key, sent the play key");
    }
    resumeByControl(pausedAt);
}

void PlayerRequests::resumeByControl(const Whereabouts& pausedAt) {
    const RemotePlayer remote(m_host);
    if (remote.failure() != S_OK)
        return m_note("play: remote control unavailable (" + why(remote.failure()) +
                      "), left alone");
    const WMPPlayState state = remote.playState();
    const std::string found = std::string("play: player ") + playStateName(state);
    if (state != wmppsPaused)
        return m_note(found + " meanwhile, left alone");
    const Whereabouts now = remote.whereabouts();
    Whereabouts noted = pausedAt;
    if (!m_keptItem.empty() && now.hasItem) {
        // Taken up from an earlier program: the same item has the same digest.
        noted.hasItem = true;
        if (itemDigest(now, m_keptSalt) == m_keptItem)
            noted.item = now.item;
    }
    const std::string moved = vexlo::resume::movedSince(noted, now);
    if (!moved.empty())
        return m_note(found + ", " + moved + " meanwhile, left alone");
    if (!remote.isAvailable(L"play"))
        return m_note(found + ", play not available, left alone");
    const HRESULT played = remote.play();
    m_note(found + (SUCCEEDED(played) ? ", resumed it" : ", resume failed (" + why(played) + ")"));
}

} // namespace vexlo::remoting
