#include "CMediaPlayerManager.h"

// The texts that every module of the SDK carries.
#include "SdkConstants.h"

#include <mutex>

#include "interfaces/IMediaPlayerFunctions.h"
#include "manager/registerMediaPlayers.h"
#include "policy/CallPolicy.h"

namespace VexloMediaPlayerManager {

namespace {
// Hosts raise call events on several threads, and the players keep unguarded
// state: the manager's creation and its requests take turns.
std::mutex s_requestLock;
} // namespace

std::shared_ptr<CMediaPlayerManager> CMediaPlayerManager::s_instance;

std::shared_ptr<CMediaPlayerManager>
CMediaPlayerManager::getInstance(std::shared_ptr<VexloLogManager::CLogManager> logManager) {
    std::lock_guard<std::mutex> hold(s_requestLock);
    if (!s_instance)
        s_instance.reset(new CMediaPlayerManager(logManager));
    return s_instance;
}

CMediaPlayerManager::CMediaPlayerManager(std::shared_ptr<VexloLogManager::CLogManager> logManager) {
    m_mediaPlayers = std::make_shared<std::list<MediaPlayerInterface::IMediaPlayerFunctions*>>();
    m_logManager = logManager;
    registerMediaPlayers(*m_mediaPlayers, m_logManager);
    logMessage(VexloLogManager::Info,
               "VexloMediaPlayerManager::CMediaPlayerManager::CMediaPlayerManager", __LINE__,
               "In Constructor");
}

// Releases the log manager, then the list; the players belong to
// endConnectionWithMediaPlayers.
CMediaPlayerManager::~CMediaPlayerManager() {
    m_logManager.reset();
    m_mediaPlayers.reset();
}

void CMediaPlayerManager::pauseMedia(int isExternal) {
    std::lock_guard<std::mutex> hold(s_requestLock);
    logMessage(VexloLogManager::Info, "VexloMediaPlayerManager::CMediaPlayerManager::pauseMedia",
               __LINE__, "Pause media - start");
    // The call follows the policy the host has set now, whatever it sets later.
    vexlo::policy::beginCall(vexlo::policy::CallPolicy::readFromHost());
    for (MediaPlayerInterface::IMediaPlayerFunctions* player : *m_mediaPlayers) {
        if (player->isMediaPlayerOpen())
            player->pauseMedia(isExternal);
    }
}

void CMediaPlayerManager::playMedia(int isExternal) {
    std::lock_guard<std::mutex> hold(s_requestLock);
    logMessage(VexloLogManager::Info, "VexloMediaPlayerManager::CMediaPlayerManager::playMedia",
               __LINE__, "Play media - start");
    for (MediaPlayerInterface::IMediaPlayerFunctions* player : *m_mediaPlayers) {
        if (player->isMediaPlayerOpen())
            player->playMedia(isExternal);
    }
}

void CMediaPlayerManager::endConnectionWithMediaPlayers() {
    std::lock_guard<std::mutex> hold(s_requestLock);
    for (MediaPlayerInterface::IMediaPlayerFunctions* player : *m_mediaPlayers)
        delete player;
    // Nothing may reach a destroyed player: later requests find no players.
    m_mediaPlayers->clear();
}

void CMediaPlayerManager::logMessage(VexloLogManager::LogTypes type, std::string functionName,
                                     int line, std::string message) {
    if (!m_logManager || functionName.empty())
        return;
    m_logManager->writeLog(type, functionName, line, message);
}

} // namespace VexloMediaPlayerManager
