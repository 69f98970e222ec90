#include "adapters/wmp/WMPImpl.h"

// The texts that every module of the SDK carries.
#include "SdkConstants.h"

#include "protocol/RemotingProtocol.h"
#include "adapters/wmp/SystemCalls.h"
#include "policy/CallPolicy.h"
#include "win/LogText.h"

namespace MediaPlayerAdapter {

namespace {
// Time that the player gets to resume before the program is looked for again.
const DWORD kAfterPlayWaitMs = 700;
} // namespace

bool WMPImpl::s_mediaPausedByUs = false;
WMPImpl* WMPImpl::s_instance = nullptr;

WMPImpl* WMPImpl::getInstance(std::shared_ptr<VexloLogManager::CLogManager> logManager) {
    if (!s_instance)
        s_instance = new WMPImpl(logManager);
    return s_instance;
}

WMPImpl::WMPImpl(std::shared_ptr<VexloLogManager::CLogManager> logManager)
    : m_remotingWindow(nullptr) {
    s_mediaPausedByUs = false;
    m_logManager = logManager;
    logMessage(VexloLogManager::Info, "MediaPlayerAdapter::WMPImpl::WMPImpl", __LINE__,
               "In Constructor");
}

WMPImpl::~WMPImpl() {
    if (s_instance == this)
        s_instance = nullptr;
}

bool WMPImpl::isMediaPlayerOpen() {
    const HWND player =
        FindWindowW(vexlo::protocol::kPlayerWindowClass, vexlo::protocol::kPlayerWindowTitle);
    return player != nullptr && IsWindow(player);
}

void WMPImpl::pauseMedia(int isExternal) {
    if (!isMediaPlayerOpen())
        return;
    if (!pausesThisCall()) {
        logMessage(VexloLogManager::Info, "MediaPlayerAdapter::WMPImpl::pauseMedia", __LINE__,
                   "Windows Media Player not paused: " +
                       vexlo::policy::notPausedBecause(vexlo::policy::currentCall().decisionFor(
                           vexlo::policy::kClassicPlayerName)));
        return;
    }
    if (!connectToWMPRemotingProcess(isExternal))
        return;
    if (s_mediaPausedByUs)
        return;
    if (m_observer)
        m_observer->aboutToPostPause();
    // An undelivered pause leaves the record clear, so the next request posts again.
    const bool delivered = postToWindow(m_remotingWindow, vexlo::protocol::kPauseRequest);
    s_mediaPausedByUs = delivered;
    if (m_observer)
        m_observer->pausedByUsChanged(s_mediaPausedByUs);
    if (!delivered)
        return;
    logMessage(VexloLogManager::Info, "MediaPlayerAdapter::WMPImpl::pauseMedia", __LINE__,
               "Message to media player for pausing media");
}

void WMPImpl::playMedia(int isExternal) {
    if (!connectToWMPRemotingProcess(isExternal))
        return;
    if (!s_mediaPausedByUs)
        return;
    // An undelivered play keeps our pause pending, so the next resume posts again.
    const bool delivered = postToWindow(m_remotingWindow, vexlo::protocol::kPlayRequest);
    s_mediaPausedByUs = !delivered;
    if (m_observer)
        m_observer->pausedByUsChanged(s_mediaPausedByUs);
    if (!delivered)
        return;
    sleepFor(kAfterPlayWaitMs);
    connectToWMPRemotingProcess(isExternal);
    logMessage(VexloLogManager::Info, "MediaPlayerAdapter::WMPImpl::playMedia", __LINE__,
               "Message to media player for playing media");
}

void WMPImpl::logMessage(VexloLogManager::LogTypes type, std::string functionName, int line,
                         std::string message) {
    if (!m_logManager || functionName.empty())
        return;
    // Outside text (the executable's folder) cannot end or forge a line; the
    // lines of fixed text are written as they are.
    m_logManager->writeLog(type, functionName, line, vexlo::win::escapedForLog(message));
}

bool WMPImpl::pausesThisCall() {
    return vexlo::policy::currentCall().decisionFor(vexlo::policy::kClassicPlayerName).action ==
           vexlo::policy::Action::Pause;
}

} // namespace MediaPlayerAdapter
