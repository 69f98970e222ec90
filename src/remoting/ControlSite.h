#pragma once

// The client site the remoting program gives the player's control: the
// container side of in-place activation in a hidden host window, and the
// service that asks the control for remote mode, so that it shares the
// running player's engine instead of being an empty player of its own.

#include <windows.h>
#include <ole2.h>
#include <servprov.h>
#include <wmp.h>

#include "win/ComObject.h"

namespace vexlo::remoting {

class ControlSite final
    : public vexlo::win::ComObject<ControlSite, IOleClientSite, IOleInPlaceSite, IOleWindow,
                                   IServiceProvider, IWMPRemoteMediaServices> {
public:
    // Starts with one reference, the creator's.
    explicit ControlSite(HWND host);

    // The sites alive in this process: none between requests.
    static LONG liveSites();

    // IOleClientSite
    HRESULT STDMETHODCALLTYPE SaveObject() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker** moniker) override;
    HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** container) override;
    HRESULT STDMETHODCALLTYPE ShowObject() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IOleWindow, IOleInPlaceSite
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CanInPlaceActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnInPlaceActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnUIActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetWindowContext(IOleInPlaceFrame** frame,
                                               IOleInPlaceUIWindow** document, RECT* position,
                                               RECT* clip, OLEINPLACEFRAMEINFO* info) override;
    HRESULT STDMETHODCALLTYPE Scroll(SIZE) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnUIDeactivate(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnInPlaceDeactivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DiscardUndoState() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DeactivateAndUndo() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnPosRectChange(const RECT*) override { return S_OK; }

    // IServiceProvider: IWMPRemoteMediaServices for that interface, whatever
    // service the control names (controls differ in the id they ask with).
    HRESULT STDMETHODCALLTYPE QueryService(REFGUID service, REFIID iid, void** object) override;

    // IWMPRemoteMediaServices
    HRESULT STDMETHODCALLTYPE GetServiceType(BSTR* type) override;
    HRESULT STDMETHODCALLTYPE GetApplicationName(BSTR* name) override;
    HRESULT STDMETHODCALLTYPE GetScriptableObject(BSTR* name, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE GetCustomUIMode(BSTR* file) override;

private:
    ~ControlSite() override;

    HWND m_host;
};

} // namespace vexlo::remoting
