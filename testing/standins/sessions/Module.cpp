// VexloStandinSessions.dll: a stand-in provider of the system media sessions,
// loaded through the real activation path once tools/standins.sh has
// registered it in a test or demonstration prefix, never elsewhere.

#include <windows.h>
#include <activation.h>

#include "standins/sessions/ManagerFactory.h"
#include "standins/sessions/Record.h"

extern "C" HRESULT WINAPI DllGetActivationFactory(HSTRING, IActivationFactory** factory) {
    if (!factory)
        return E_POINTER;
    *factory = nullptr;
    if (!vexlo::standins::sessions::inApartment())
        return CO_E_NOTINITIALIZED; // as on Windows; Wine does not check
    vexlo::standins::sessions::readRecordSetting();
    *factory = new vexlo::standins::sessions::ManagerFactory;
    return S_OK;
}

// Never: the thread that completes operations runs in this module for the
// process's life.
extern "C" HRESULT WINAPI DllCanUnloadNow() {
    return S_FALSE;
}
