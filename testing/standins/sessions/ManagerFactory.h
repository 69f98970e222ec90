#pragma once

// The factory the activation path asks the stand-in provider for:
// IActivationFactory and the session manager's statics (RequestAsync).
// From it come the provider's WinRT objects: the manager, its list of
// sessions, each session with its playback information, media properties
// and timeline, and the asynchronous operations, which complete on the
// provider's own threads, as the system's do elsewhere.

#include <windows.h>
#include <activation.h>

#include "win/ComObject.h"
#include "sessions/WinRtAbi.h"
#include "standins/sessions/InterfaceIds.h"
#include "standins/sessions/Record.h"

namespace vexlo::standins::sessions {

class ManagerFactory final : public vexlo::win::ComObject<ManagerFactory, IActivationFactory,
                                                          vexlo::sessions::IManagerStatics>,
                             public RecordedLife {
public:
    ManagerFactory() : RecordedLife("factory") {}
    HRESULT STDMETHODCALLTYPE ActivateInstance(IInspectable** instance) override {
        *instance = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE
    RequestAsync(vexlo::sessions::IAsyncOperation<vexlo::sessions::IManager*>** result) override;
};

} // namespace vexlo::standins::sessions
