// VexloStandinControl.dll: the in-process server of the stand-in control,
// registered for Windows Media Player's control class id by
// tools/standins.sh in the prefixes of tests and demonstrations only.

#include <windows.h>
#include <ole2.h>
#include <wmp.h>

#include <new>

#include "win/ComObject.h"
#include "standins/control/Control.h"

namespace {

LONG s_locks = 0;

// One factory for the module's life.
class ClassFactory final : public vexlo::win::UncountedComObject<IClassFactory> {
public:
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        auto* control = new (std::nothrow) vexlo::standins::control::Control;
        if (!control)
            return E_OUTOFMEMORY;
        const HRESULT hr = control->QueryInterface(iid, object);
        control->Release();
        return hr;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        lock ? InterlockedIncrement(&s_locks) : InterlockedDecrement(&s_locks);
        return S_OK;
    }
};

ClassFactory s_factory;

} // namespace

extern "C" HRESULT WINAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // Mode "absent": as if the control were not installed.
    if (clsid != CLSID_WindowsMediaPlayer ||
        vexlo::standins::control::Settings::read().mode == L"absent")
        return CLASS_E_CLASSNOTAVAILABLE;
    return s_factory.QueryInterface(iid, object);
}

extern "C" HRESULT WINAPI DllCanUnloadNow() {
    return vexlo::standins::control::liveInstances() == 0 && s_locks == 0 ? S_OK : S_FALSE;
}
