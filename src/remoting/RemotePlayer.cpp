/*
 * Hosts a Windows Media Player control in the given window and, once it reports remote mode, reads
 * the running player's state and passes pause and play to it. The constructor connects through
 * open() and keeps its result in m_failure. m_controls is set only after remote mode is confirmed
 * and the state read, so the commands that test it cannot reach a merely local player. The
 * destructor takes the connection down again.
 */
#include "remoting/RemotePlayer.h"

#include "win/ComPtr.h"
#include "win/MessagePump.h"

namespace vexlo::remoting {

namespace {

const DWORD kStatePollMs = 20;

} // namespace

bool isPlayingOrAboutTo(WMPPlayState state) {
    switch (state) {
    case wmppsPlaying:
    case wmppsScanForward:
    case wmppsScanReverse:
    case wmppsBuffering:
    case wmppsWaiting:
    case wmppsTransitioning:
    case wmppsReconnecting:
        return true;
    default:
        return false;
    }
}

const char* playStateName(WMPPlayState state) {
    // By the enumeration's values, wmppsUndefined to wmppsReconnecting.
    static const char* const names[wmppsLast] = {
        "undefined",     "stopped",     "paused",  "playing", "scanning forward",
        "scanning back", "buffering",   "waiting", "ended",   "transitioning",
        "ready",         "reconnecting"};
    // The range test comes before the indexing: wmppsPlaying (3) gives "playing", while wmppsLast
    // itself or a negative value gives "unknown".
    return state >= wmppsUndefined && state < wmppsLast ? names[state] : "unknown";
}

RemotePlayer::RemotePlayer(HWND host) : m_site(new ControlSite(host)) {
    m_failure = open(host);
}

HRESULT RemotePlayer::open(HWND host) {
    // The calling thread must have initialized COM before this.
    HRESULT hr = CoCreateInstance(CLSID_WindowsMediaPlayer, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IOleObject, m_control.receiveVoid());
    if (FAILED(hr)) {
        m_control.reset();
        return hr;
    }
    // The control asks the site for remote mode here.
    if (FAILED(hr = m_control->SetClientSite(m_site)))
        return hr;
    RECT area = {};
    GetClientRect(host, &area);
    hr = m_control->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, m_site, 0, host, &area);
    // Noted before the failure return, because the destructor deactivates only a control that was
    // activated.
    m_active = SUCCEEDED(hr);
    if (FAILED(hr))
        return hr;
    m_player = m_control.query<IWMPPlayer4>(IID_IWMPPlayer4, &hr);
    const ComPtr<IWMPPlayer4>& player = m_player;
    if (!player)
        return hr;
    VARIANT_BOOL remote = VARIANT_FALSE;
    if (FAILED(hr = player->get_isRemote(&remote)))
        return hr;
    if (remote != VARIANT_TRUE)
        return S_FALSE; // an empty local player: what it says is not the running player's
    // m_playState is a snapshot taken once here; awaitPaused() asks the player afresh.
    WMPPlayState state = wmppsUndefined;
    if (FAILED(hr = player->get_playState(&state)))
        return hr;
    m_playState = state;
    if (FAILED(hr = player->get_controls(m_controls.receive()))) {
        m_controls.reset();
        return hr;
    }
    // Success without an interface counts as failure, so S_OK guarantees that m_controls can be
    // used.
    return m_controls ? S_OK : E_POINTER;
}

RemotePlayer::~RemotePlayer() {
    // The interfaces obtained from the control go before it is closed, and the site goes last,
    // after the control has been told to let go of it.
    m_controls.reset();
    m_player.reset();
    if (m_control) {
        if (m_active) {
            if (const auto inPlace = m_control.query<IOleInPlaceObject>(IID_IOleInPlaceObject))
                inPlace->InPlaceDeactivate();
        }
        m_control->Close(OLECLOSE_NOSAVE);
        m_control->SetClientSite(nullptr);
        m_control.reset();
    }
    m_site->Release();
}

bool RemotePlayer::isAvailable(const wchar_t* command) const {
    if (!m_controls)
        return false;
    vexlo::win::UniqueBstr name(command);
    VARIANT_BOOL available = VARIANT_FALSE;
    return name.get() && SUCCEEDED(m_controls->get_isAvailable(name.get(), &available)) &&
           available == VARIANT_TRUE;
}

HRESULT RemotePlayer::pause() const {
    return m_controls ? m_controls->pause() : E_POINTER;
}

HRESULT RemotePlayer::play() const {
    return m_controls ? m_controls->play() : E_POINTER;
}

bool RemotePlayer::awaitPaused(DWORD timeoutMs) {
    if (!m_player)
        return false;
    // Unsigned subtraction keeps the elapsed time right when the tick count wraps: from 0xFFFFFFF0
    // to 0x10 is 32 ms. With a timeout of 0 the state is read once, without waiting.
    const DWORD start = GetTickCount();
    for (;;) {
        WMPPlayState state = wmppsUndefined;
        if (FAILED(m_player->get_playState(&state)))
            return false;
        if (state == wmppsPaused)
            return true;
        // The control lives on this thread: its messages go on meanwhile.
        if (GetTickCount() - start >= timeoutMs || !vexlo::win::dispatchMessagesFor(kStatePollMs))
            return false;
    }
}

Whereabouts RemotePlayer::whereabouts() const {
    Whereabouts now;
    if (!m_player || !m_controls)
        return now;
    ComPtr<IWMPMedia> media;
    if (SUCCEEDED(m_player->get_currentMedia(media.receive())) && media) {
        // The source names the item best; a stream may have only a name.
        for (const auto read : {&IWMPMedia::get_sourceURL, &IWMPMedia::get_name}) {
            vexlo::win::UniqueBstr text;
            if (SUCCEEDED((media.get()->*read)(text.receive())) && SysStringLen(text.get())) {
                // Only the first name is filled; the other two stay empty on both sides of a
                // comparison, so this one decides. The explicit length keeps the whole string.
                now.item[0].assign(text.get(), SysStringLen(text.get()));
                now.hasItem = true;
                break;
            }
        }
    }
    double position = 0;
    if (SUCCEEDED(m_controls->get_currentPosition(&position))) {
        // publishedAt stays 0, so movedSince() allows this position no span of further playing.
        now.position = vexlo::resume::ticksFromSeconds(position);
        now.hasPosition = true;
    }
    return now;
}

} // namespace vexlo::remoting
