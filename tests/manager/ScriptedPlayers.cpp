/*
 * Supplies the manager with journaling players and lets a test freeze a call midway. scriptPlayers
 * parks new players in s_scripted until registerMediaPlayers hands them over. Holdable calls count
 * or journal themselves first, then enter passHold, so a test arms holdNext, starts the call on
 * another thread, awaits waitUntilHeld and ends with release. Journal and hold have separate
 * locks, so takeJournal works while a call is held.
 */
#include "manager/ScriptedPlayers.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "manager/registerMediaPlayers.h"

namespace {
std::mutex s_journalLock;
std::vector<std::string> s_journal;
// Not guarded by a lock: scriptPlayers must be finished before another thread can register.
std::vector<ScriptedPlayer*> s_scripted;
std::atomic<int> s_registrations{0};

void record(const std::string& entry) {
    std::lock_guard<std::mutex> hold(s_journalLock);
    s_journal.push_back(entry);
}

// The hold: which kind of call waits, whether one is waiting, and whether it
// may go on.
std::mutex s_holdLock;
std::condition_variable s_holdChanged;
std::string s_heldKind;
bool s_holding = false;
bool s_released = false;

void passHold(const std::string& kind) {
    std::unique_lock<std::mutex> hold(s_holdLock);
    if (s_heldKind != kind || s_released)
        return;
    s_holding = true;
    s_holdChanged.notify_all();
    // Waiting gives up s_holdLock, which release() needs in order to set the flag.
    s_holdChanged.wait(hold, [] { return s_released; });
}
} // namespace

void holdNext(const std::string& kind) {
    std::lock_guard<std::mutex> hold(s_holdLock);
    s_heldKind = kind;
    s_holding = false;
    // A flag left true by an earlier release() would let the next call straight through.
    s_released = false;
}

bool waitUntilHeld(unsigned timeoutMs) {
    std::unique_lock<std::mutex> hold(s_holdLock);
    // The predicate is tested before sleeping, so a call already held counts at once; a timeout
    // gives false.
    return s_holdChanged.wait_for(hold, std::chrono::milliseconds(timeoutMs),
                                  [] { return s_holding; });
}

void release() {
    {
        std::lock_guard<std::mutex> hold(s_holdLock);
        s_released = true;
    }
    s_holdChanged.notify_all();
}

ScriptedPlayer::~ScriptedPlayer() {
    record(m_name + " deleted");
    passHold("deleted");
}

void ScriptedPlayer::pauseMedia(int isExternal) {
    record(m_name + " pause " + std::to_string(isExternal));
    passHold("pause");
}

void ScriptedPlayer::playMedia(int isExternal) {
    record(m_name + " play " + std::to_string(isExternal));
    passHold("play");
}

bool ScriptedPlayer::isMediaPlayerOpen() {
    record(m_name + " open?");
    return open;
}

std::vector<std::string> takeJournal() {
    std::lock_guard<std::mutex> hold(s_journalLock);
    std::vector<std::string> taken;
    taken.swap(s_journal);
    return taken;
}

std::vector<ScriptedPlayer*> scriptPlayers(const std::vector<std::string>& names) {
    s_scripted.clear();
    for (const std::string& name : names)
        s_scripted.push_back(new ScriptedPlayer(name));
    return s_scripted;
}

int registrations() {
    return s_registrations;
}

namespace VexloMediaPlayerManager {

void registerMediaPlayers(std::list<MediaPlayerInterface::IMediaPlayerFunctions*>& players,
                          const std::shared_ptr<VexloLogManager::CLogManager>&) {
    ++s_registrations;
    passHold("register");
    players.insert(players.end(), s_scripted.begin(), s_scripted.end());
    // The manager now owns these pointers; left here, a second registration would hand out the
    // same players again.
    s_scripted.clear();
}

} // namespace VexloMediaPlayerManager
