#pragma once

// The session manager: its sessions are the stand-in players started with
// --session, windows of class vexlo::standins::kSessionWindowClass, in the
// order of their window handles.

#include "win/ComObject.h"
#include "sessions/WinRtAbi.h"
#include "standins/sessions/InterfaceIds.h"
#include "standins/sessions/Record.h"

namespace vexlo::standins::sessions {

class SessionManager final
    : public vexlo::win::ComObject<SessionManager, vexlo::sessions::IManager>,
      public RecordedLife {
public:
    SessionManager() : RecordedLife("manager") {}
    HRESULT STDMETHODCALLTYPE GetCurrentSession(vexlo::sessions::ISession**) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE
    GetSessions(vexlo::sessions::IVectorView<vexlo::sessions::ISession*>** sessions) override;
};

} // namespace vexlo::standins::sessions
