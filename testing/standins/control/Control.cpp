#include "standins/control/Control.h"

#include <cwchar>

#include "standins/control/Media.h"
#include "win/MessagePump.h"
#include "standins/common/StandinWindow.h"

namespace vexlo::standins::control {

namespace {

// s_live falls again as controls are destroyed, while s_made only rises, so a number in the record
// is not reused for a later control.
LONG s_live = 0;
LONG s_made = 0;

// A pause that takes effect once the thread that asked for it dispatches
// its messages.
void CALLBACK pauseTakesEffect(HWND, UINT, UINT_PTR timer, DWORD) {
    // A timer set with SetTimer repeats until killed; killing it first makes the pause happen
    // once.
    KillTimer(nullptr, timer);
    vexlo::standins::operateStandinPlayer(vexlo::standins::kControlPause);
}

// IWMPControls of one control: whether a command is available and the
// commands themselves, each acting on the stand-in player.
class Controls final : public vexlo::win::ComObject<Controls, IWMPControls> {
public:
    // The reference keeps the control alive for as long as the host holds this object, even after
    // it has released the control itself.
    explicit Controls(Control* control) : m_control(control) { m_control->AddRef(); }

    HRESULT STDMETHODCALLTYPE get_isAvailable(BSTR name, VARIANT_BOOL* available) override {
        if (!available || !name)
            return E_POINTER;
        m_control->slow();
        const bool pause = std::wcscmp(name, L"pause") == 0;
        const bool play = std::wcscmp(name, L"play") == 0;
        bool yes = false;
        if (m_control->isRemote() && (pause || play)) {
            // With a paused player, play is available and pause is not. An unanswered read gives
            // wmppsUndefined, for which play is not offered either.
            const WMPPlayState state = m_control->playState();
            // Pause is offered while sound plays or is about to (the state
            // PlayingAs reports for a playing player), as the player offers it.
            yes = pause ? state == m_control->settings().playingAs
                        : state == wmppsPaused || state == wmppsStopped;
        }
        *available = yes ? VARIANT_TRUE : VARIANT_FALSE;
        m_control->note(std::string("isAvailable ") +
                        (pause  ? "pause"
                         : play ? "play"
                                : "other") +
                        (yes ? " 1" : " 0"));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE pause() override { return m_control->command(true); }
    HRESULT STDMETHODCALLTYPE play() override { return m_control->command(false); }
    HRESULT STDMETHODCALLTYPE stop() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE fastForward() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE fastReverse() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_currentPosition(double* seconds) override {
        if (!seconds)
            return E_POINTER;
        m_control->slow();
        *seconds = 0;
        if (!m_control->settings().whereabouts)
            return E_NOTIMPL;
        // A local control leaves the 0 set above and still succeeds, recorded as "none". A
        // position of 12.3 s is returned in full but recorded as 12.
        const bool known = m_control->position(*seconds);
        m_control->note("currentPosition " + (known ? std::to_string(int(*seconds)) : "none"));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_currentPosition(double) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_currentPositionString(BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE next() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE previous() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE currentItem(IWMPMedia**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_currentItem(IWMPMedia*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_currentMarker(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_currentMarker(LONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE playItem(IWMPMedia*) override { return E_NOTIMPL; }

private:
    // Gives back the reference taken in the constructor.
    ~Controls() override { m_control->Release(); }

    Control* m_control;
};

} // namespace

LONG liveInstances() {
    return s_live;
}

// InterlockedIncrement returns the new value, so the first control is number 1. Both the number
// and the settings must be set before note() uses them.
Control::Control() : m_id(InterlockedIncrement(&s_made)), m_settings(Settings::read()) {
    InterlockedIncrement(&s_live);
    note("created");
}

Control::~Control() {
    InterlockedDecrement(&s_live);
    note("destroyed");
}

void Control::note(const std::string& call) {
    record(m_settings, std::to_string(m_id) + " " + call);
}

// Callers run this before they read or change the player, so a result reflects the state after the
// delay. When the delay pumps messages, other work of the thread can run inside it, including a
// pause waiting on its timer.
void Control::slow() const {
    if (!m_settings.slowMs)
        return;
    if (m_settings.slowPumps)
        vexlo::win::dispatchMessagesFor(m_settings.slowMs); // a WM_QUIT is the caller's to see
    else
        Sleep(m_settings.slowMs);
}

// The site asks for remote mode here, through the service the control asks it for.
HRESULT Control::SetClientSite(IOleClientSite* site) {
    slow();
    // The old site and its answer are dropped before the new one is asked, so a null site, or one
    // without the service, leaves the control local.
    m_site = vexlo::win::ComPtr<IOleClientSite>();
    m_remoteAsked = false;
    if (!site) {
        note("SetClientSite null");
        return S_OK;
    }
    // adopt() takes over a reference without adding one, so the control's own is added first.
    site->AddRef();
    m_site = vexlo::win::ComPtr<IOleClientSite>::adopt(site);
    std::string type = "none";
    // The path runs from the site to its service provider, then to the remote media services, then
    // to the service type. A break anywhere leaves "none" and local mode, yet the call succeeds.
    if (const auto provider = m_site.query<IServiceProvider>(IID_IServiceProvider)) {
        vexlo::win::ComPtr<IWMPRemoteMediaServices> services;
        if (SUCCEEDED(provider->QueryService(IID_IWMPRemoteMediaServices,
                                             IID_IWMPRemoteMediaServices,
                                             services.receiveVoid())) &&
            services) {
            BSTR asked = nullptr;
            if (SUCCEEDED(services->GetServiceType(&asked)) && asked) {
                // The string is copied before it is freed, since GetServiceType hands its
                // ownership to the caller.
                type.assign(asked, asked + SysStringLen(asked));
                m_remoteAsked = type == "Remote" || type == "RemoteNoDialogs";
                SysFreeString(asked);
            }
        }
    }
    note("SetClientSite service " + type);
    return S_OK;
}

HRESULT Control::GetClientSite(IOleClientSite** site) {
    if (!site)
        return E_POINTER;
    *site = m_site.get();
    // The caller receives a reference of its own to release; with no site set it gets null and
    // S_OK.
    if (*site)
        (*site)->AddRef();
    return S_OK;
}

// Only recorded: the site and the in-place state stay until SetClientSite and InPlaceDeactivate
// change them.
HRESULT Control::Close(DWORD) {
    note("Close");
    return S_OK;
}

HRESULT Control::DoVerb(LONG verb, LPMSG, IOleClientSite* activeSite, LONG, HWND, LPCRECT) {
    slow();
    if (verb != OLEIVERB_INPLACEACTIVATE) {
        note("DoVerb " + std::to_string(verb) + " refused");
        return OLEOBJ_S_INVALIDVERB;
    }
    // The site passed with the verb takes precedence over the one from SetClientSite.
    IOleClientSite* site = activeSite ? activeSite : m_site.get();
    vexlo::win::ComPtr<IOleInPlaceSite> inPlace;
    HWND window = nullptr;
    // CanInPlaceActivate refuses with S_FALSE, which SUCCEEDED would accept, hence the comparison
    // with S_OK. Nothing is stored until all the checks pass, so a refused verb leaves the earlier
    // state as it was.
    if (!site || FAILED(site->QueryInterface(IID_IOleInPlaceSite, inPlace.receiveVoid())) ||
        !inPlace || inPlace->CanInPlaceActivate() != S_OK || FAILED(inPlace->GetWindow(&window))) {
        note("DoVerb in-place refused");
        return E_NOINTERFACE;
    }
    inPlace->OnInPlaceActivate();
    m_inPlaceSite = inPlace;
    m_window = window;
    note("DoVerb in-place");
    return S_OK;
}

HRESULT Control::GetWindow(HWND* window) {
    if (!window)
        return E_POINTER;
    *window = m_window;
    // Fails before in-place activation and again after deactivation, with the handle set to null.
    return m_window ? S_OK : E_FAIL;
}

HRESULT Control::InPlaceDeactivate() {
    // The site is told while its reference is still held. A repeated call has no site to tell and
    // is only recorded.
    if (m_inPlaceSite)
        m_inPlaceSite->OnInPlaceDeactivate();
    m_inPlaceSite.reset();
    m_window = nullptr;
    note("InPlaceDeactivate");
    return S_OK;
}

// Remote mode needs the site's request, an in-place activation and a mode other than "local";
// deactivating the control therefore ends it at once.
bool Control::isRemote() const {
    return m_remoteAsked && m_inPlaceSite && m_settings.mode != L"local";
}

WMPPlayState Control::playState() {
    if (!isRemote())
        return wmppsUndefined; // an empty player of its own
    // Read afresh from the player on each call, so a change made by its user shows at the next
    // read. No answer gives 0, which falls to the default.
    switch (vexlo::standins::operateStandinPlayer(vexlo::standins::kReadState)) {
    case vexlo::standins::kPlaying:
        return m_settings.playingAs;
    case vexlo::standins::kPaused:
        return wmppsPaused;
    case vexlo::standins::kStopped:
        return wmppsStopped;
    case vexlo::standins::kChanging:
        return wmppsTransitioning;
    default:
        return wmppsUndefined;
    }
}

bool Control::position(double& seconds) {
    if (!isRemote())
        return false;
    // The player answers in milliseconds: 90500 becomes 90.5 seconds.
    seconds = double(vexlo::standins::operateStandinPlayer(vexlo::standins::kReadPosition)) / 1000;
    return true;
}

HRESULT Control::get_currentMedia(IWMPMedia** media) {
    if (!media)
        return E_POINTER;
    slow();
    *media = nullptr;
    if (!m_settings.whereabouts)
        return E_NOTIMPL;
    // An empty local player has no item; neither has a player that did not answer.
    const LRESULT item =
        isRemote() ? vexlo::standins::operateStandinPlayer(vexlo::standins::kReadItem) : 0;
    // Without an item the caller gets a null media object together with S_OK, so success alone
    // does not mean there is one.
    if (item > 0) {
        // Recorded as this instance's, though it may outlive the instance.
        *media = new (std::nothrow)
            Media(item, [settings = m_settings, id = m_id](const std::string& line) {
                record(settings, std::to_string(id) + " " + line);
            });
    }
    note("currentMedia " + (*media ? std::to_string(item) : std::string("none")));
    return S_OK;
}

HRESULT Control::get_isRemote(VARIANT_BOOL* remote) {
    if (!remote)
        return E_POINTER;
    slow();
    *remote = isRemote() ? VARIANT_TRUE : VARIANT_FALSE;
    note(std::string("isRemote ") + (isRemote() ? "1" : "0"));
    return S_OK;
}

HRESULT Control::get_playState(WMPPlayState* state) {
    if (!state)
        return E_POINTER;
    slow();
    *state = playState();
    note("playState " + std::to_string(int(*state)));
    return S_OK;
}

// Each call makes a new object, which holds its own reference to this control.
HRESULT Control::get_controls(IWMPControls** controls) {
    if (!controls)
        return E_POINTER;
    *controls = new (std::nothrow) Controls(this);
    note("controls");
    return *controls ? S_OK : E_OUTOFMEMORY;
}

// The order of the checks matters: a failure chosen by the mode comes before the test for remote
// mode, so "fail-pause" fails a pause even on a local control, while play goes on as normal.
HRESULT Control::command(bool pause) {
    slow();
    const char* name = pause ? "pause" : "play";
    if (m_settings.mode == (pause ? L"fail-pause" : L"fail-play")) {
        note(std::string(name) + " failed");
        return E_FAIL;
    }
    if (!isRemote()) {
        note(std::string(name) + " on an empty player");
        return S_OK; // an empty local player has nothing to pause or play
    }
    // Pausing through messages wins over a pause lag when both are set. With the timer, the call
    // returns before the player has paused, and the pause waits until this thread dispatches
    // messages; with a lag, the player itself delays it.
    if (pause && m_settings.pausesThroughMessages)
        SetTimer(nullptr, 0, 0, pauseTakesEffect);
    else if (pause && m_settings.pauseLagMs)
        vexlo::standins::operateStandinPlayer(vexlo::standins::kControlPauseAfter,
                                              LPARAM(m_settings.pauseLagMs));
    else
        vexlo::standins::operateStandinPlayer(pause ? vexlo::standins::kControlPause
                                                    : vexlo::standins::kControlPlay);
    // Recorded, and reported as success, whatever the player answered.
    note(name);
    return S_OK;
}

} // namespace vexlo::standins::control
