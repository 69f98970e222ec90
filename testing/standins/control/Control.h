/*
 * One object plays the embedded control for an OLE host: the host hands over its site, activates
 * the object through a verb, then reads remote state, play state, controls and current item
 * through the IWMP interfaces. Interface methods declared without a body carry that behaviour.
 * Those with a body are fixed answers: S_OK where a request can be accepted and ignored, E_NOTIMPL
 * where nothing is offered. The public members after the interfaces let the controls object work
 * from the same state and settings.
 */
#pragma once

// A stand-in for Windows Media Player's control, for tests and the
// demonstration: it honours the control's documented contract for remote
// mode and acts on the stand-in player's state. Remote mode is granted only
// when the client site's IWMPRemoteMediaServices asks for it (GetServiceType
// "Remote" or "RemoteNoDialogs") at SetClientSite, and only once the control
// is in-place active; until then, and in Mode "local", it is an empty local
// player (isRemote false, playState undefined, no command available).

#include <windows.h>
#include <ole2.h>
#include <wmp.h>

#include <string>

#include "win/ComObject.h"
#include "win/ComPtr.h"
#include "standins/control/Settings.h"

namespace vexlo::standins::control {

// The instances alive in this process.
LONG liveInstances();

// IWMPPlayer4 derives from IWMPCore3, IWMPCore2 and IWMPCore in turn, and IOleInPlaceObject from
// IOleWindow, so one override answers through the whole chain. The pure virtuals of these
// interfaces each need an override, even one that only refuses: leave one out and the class is
// abstract, and the factory's new no longer compiles.
class Control final
    : public vexlo::win::ComObject<Control, IOleObject, IOleInPlaceObject, IOleWindow, IWMPPlayer4,
                                   IWMPCore3, IWMPCore2, IWMPCore> {
public:
    // Takes no arguments, because a class factory is given nothing but an interface id; what
    // varies between runs comes in through Settings.
    Control();

    // IOleObject
    HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite* site) override;
    HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite** site) override;
    HRESULT STDMETHODCALLTYPE SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Close(DWORD) override;
    HRESULT STDMETHODCALLTYPE SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    // In OLE a host asks for in-place activation through a verb, so this comes after
    // SetClientSite, and a host that reads the remote state before it finds a local player.
    HRESULT STDMETHODCALLTYPE DoVerb(LONG verb, LPMSG, IOleClientSite* activeSite, LONG,
                                     HWND parent, LPCRECT) override;
    HRESULT STDMETHODCALLTYPE EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Update() override { return S_OK; }
    // S_OK means up to date here; S_FALSE would make a host call Update for nothing.
    HRESULT STDMETHODCALLTYPE IsUpToDate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetUserClassID(CLSID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
    // The size is accepted and dropped, and GetExtent refuses, so a host cannot read back what it
    // set.
    HRESULT STDMETHODCALLTYPE SetExtent(DWORD, SIZEL*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    // No advise connection is ever made, so a host gets no close or view notifications this way
    // and has no token to give to Unadvise.
    HRESULT STDMETHODCALLTYPE Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetMiscStatus(DWORD, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    // IOleWindow, IOleInPlaceObject
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE InPlaceDeactivate() override;
    HRESULT STDMETHODCALLTYPE UIDeactivate() override { return S_OK; }
    // Succeeds without moving or clipping a window: both rectangles are ignored.
    HRESULT STDMETHODCALLTYPE SetObjectRects(LPCRECT, LPCRECT) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ReactivateAndUndo() override { return E_NOTIMPL; }

    // IWMPCore to IWMPPlayer4: what the remoting program reads; the rest is
    // not offered.
    HRESULT STDMETHODCALLTYPE get_isRemote(VARIANT_BOOL* remote) override;
    HRESULT STDMETHODCALLTYPE get_playState(WMPPlayState* state) override;
    HRESULT STDMETHODCALLTYPE get_controls(IWMPControls** controls) override;
    // Differs from IOleObject's Close above by case alone; this one is the player's and leaves the
    // object as it was.
    HRESULT STDMETHODCALLTYPE close() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_URL(BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_URL(BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_openState(WMPOpenState*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_settings(IWMPSettings**) override { return E_NOTIMPL; }
    // By COM's rules an interface pointer given out here carries a reference that the caller must
    // release.
    HRESULT STDMETHODCALLTYPE get_currentMedia(IWMPMedia** media) override;
    HRESULT STDMETHODCALLTYPE put_currentMedia(IWMPMedia*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_mediaCollection(IWMPMediaCollection**) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_playlistCollection(IWMPPlaylistCollection**) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_versionInfo(BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE launchURL(BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_network(IWMPNetwork**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_currentPlaylist(IWMPPlaylist**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_currentPlaylist(IWMPPlaylist*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_cdromCollection(IWMPCdromCollection**) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_closedCaption(IWMPClosedCaption**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_isOnline(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Error(IWMPError**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_status(BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_dvd(IWMPDVD**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE newPlaylist(BSTR, BSTR, IWMPPlaylist**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE newMedia(BSTR, IWMPMedia**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_enabled(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_enabled(VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_fullScreen(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_fullScreen(VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_enableContextMenu(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_enableContextMenu(VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_uiMode(BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_uiMode(BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_stretchToFit(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_stretchToFit(VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_windowlessVideo(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_windowlessVideo(VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_playerApplication(IWMPPlayerApplication**) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE openPlayer(BSTR) override { return E_NOTIMPL; }

    // For the controls object.
    bool isRemote() const;
    WMPPlayState playState();
    HRESULT command(bool pause);
    // The player's position in its item, in seconds; false when not remote.
    bool position(double& seconds);
    // Has the signature of the callback that Media takes, so a media object's lines can go to the
    // same record.
    void note(const std::string& call);
    // The reference points into this object, so it must not be kept beyond the control's life.
    const Settings& settings() const { return m_settings; }
    // With slowPumps set, messages are dispatched during the wait, so another call can enter the
    // control before this one returns; no half-made change should be held across it.
    void slow() const;

private:
    // Private, so the object cannot live on the stack or be deleted from outside: it ends with its
    // last Release. The factory relies on this when QueryInterface fails, as its own Release then
    // ends the new control.
    ~Control() override;

    const LONG m_id;
    // Const, so a registry value changed later reaches new controls but not this one. Being
    // declared before the site pointers, it is also destroyed after them.
    const Settings m_settings;
    vexlo::win::ComPtr<IOleClientSite> m_site;
    vexlo::win::ComPtr<IOleInPlaceSite> m_inPlaceSite;
    // Keeps the site's wish from SetClientSite until activation, since remote mode needs both and
    // they come in separate calls.
    bool m_remoteAsked = false;
    HWND m_window = nullptr;
};

} // namespace vexlo::standins::control
