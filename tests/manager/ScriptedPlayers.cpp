#include "ScriptedPlayers.h"

#include <mutex>

#include "registerMediaPlayers.h"

namespace {
std::mutex s_journalLock;
std::vector<std::string> s_journal;
std::vector<ScriptedPlayer*> s_scripted;
int s_registrations = 0;

void record(const std::string& entry) {
    std::lock_guard<std::mutex> hold(s_journalLock);
    s_journal.push_back(entry);
}
} // namespace

ScriptedPlayer::~ScriptedPlayer() {
    record(m_name + " deleted");
}

void ScriptedPlayer::pauseMedia(int isExternal) {
    record(m_name + " pause " + std::to_string(isExternal));
}

void ScriptedPlayer::playMedia(int isExternal) {
    record(m_name + " play " + std::to_string(isExternal));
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
    players.insert(players.end(), s_scripted.begin(), s_scripted.end());
    s_scripted.clear();
}

} // namespace VexloMediaPlayerManager
