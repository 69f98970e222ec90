// VexloStandinEndpoints.dll: the in-process server of the stand-in
// endpoints, registered for the system's device enumerator class id by
// tools/standins.sh in the prefixes of tests and demonstrations only.

#include <windows.h>
#include <mmdeviceapi.h>

#include "standins/endpoints/Objects.h"
#include "win/ComObject.h"

namespace {

// COM gets the one static factory through DllGetClassObject, the factory makes enumerators, and
// DllCanUnloadNow weighs the live objects and the lock count kept here.
LONG s_locks = 0;

class ClassFactory final : public vexlo::win::UncountedComObject<IClassFactory> {
public:
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        IMMDeviceEnumerator* enumerator = vexlo::standins::endpoints::newEnumerator();
        if (!enumerator)
            return E_OUTOFMEMORY;
        // The query takes the caller's own reference, so the release below drops only the creating
        // one; if the interface is refused, that release lets the enumerator go.
        const HRESULT hr = enumerator->QueryInterface(iid, object);
        enumerator->Release();
        return hr;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        // Atomic, as clients may lock and unlock from several threads at once.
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
    if (clsid != __uuidof(MMDeviceEnumerator))
        return CLASS_E_CLASSNOTAVAILABLE;
    return s_factory.QueryInterface(iid, object);
}

extern "C" HRESULT WINAPI DllCanUnloadNow() {
    // With no object alive but one LockServer(TRUE) outstanding, s_locks is 1 and S_FALSE keeps
    // the module loaded.
    return vexlo::standins::endpoints::liveObjects() == 0 && s_locks == 0 ? S_OK : S_FALSE;
}
