/*
 * Answers the player control's questions about its container. The control gets the host window and
 * its client area for activation, then asks QueryService for the media services interface, whose
 * methods return the mode and application name. Methods with nothing to offer clear their outputs
 * before failing, so no stale pointer is left behind.
 */
#include "remoting/ControlSite.h"

namespace vexlo::remoting {

namespace {

LONG s_live = 0;

} // namespace

ControlSite::ControlSite(HWND host) : m_host(host) {
    InterlockedIncrement(&s_live);
}

ControlSite::~ControlSite() {
    InterlockedDecrement(&s_live);
}

LONG ControlSite::liveSites() {
    // Exchanging 0 for 0 never changes the counter; it is an atomic way to read it.
    return InterlockedCompareExchange(&s_live, 0, 0);
}

HRESULT ControlSite::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
    if (moniker)
        *moniker = nullptr;
    return E_NOTIMPL;
}

HRESULT ControlSite::GetContainer(IOleContainer** container) {
    if (container)
        *container = nullptr;
    return E_NOINTERFACE;
}

HRESULT ControlSite::GetWindow(HWND* window) {
    if (!window)
        return E_POINTER;
    *window = m_host;
    return S_OK;
}

HRESULT ControlSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                      RECT* position, RECT* clip, OLEINPLACEFRAMEINFO* info) {
    if (!frame || !document || !position || !clip)
        return E_POINTER;
    // No frame and no document window: the control lives alone in the host.
    *frame = nullptr;
    *document = nullptr;
    // Client coordinates start at 0,0, so the control covers the whole host window and is clipped
    // to the same rectangle.
    GetClientRect(m_host, position);
    *clip = *position;
    // Optional, unlike the four outputs checked above.
    if (info) {
        info->fMDIApp = FALSE;
        info->hwndFrame = m_host;
        info->haccel = nullptr;
        info->cAccelEntries = 0;
    }
    return S_OK;
}

HRESULT ControlSite::QueryService(REFGUID, REFIID iid, void** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (iid != IID_IWMPRemoteMediaServices)
        return E_NOINTERFACE;
    // QueryInterface adds the reference that the caller must release.
    return QueryInterface(iid, object);
}

HRESULT ControlSite::GetServiceType(BSTR* type) {
    if (!type)
        return E_POINTER;
    // Remote mode, and never a dialog box: nobody sits at this program.
    *type = SysAllocString(L"RemoteNoDialogs");
    // The caller owns the string and frees it with SysFreeString.
    return *type ? S_OK : E_OUTOFMEMORY;
}

HRESULT ControlSite::GetApplicationName(BSTR* name) {
    if (!name)
        return E_POINTER;
    *name = SysAllocString(L"Vexlo media player manager");
    return *name ? S_OK : E_OUTOFMEMORY;
}

HRESULT ControlSite::GetScriptableObject(BSTR* name, IDispatch** object) {
    if (name)
        *name = nullptr;
    if (object)
        *object = nullptr;
    return E_NOTIMPL;
}

HRESULT ControlSite::GetCustomUIMode(BSTR* file) {
    if (file)
        *file = nullptr;
    return E_NOTIMPL;
}

} // namespace vexlo::remoting
