/*
 * Hands out the sessions that SessionManager::GetSessions found, in the order it gives them, as a
 * list fixed when it is made.
 */
#pragma once

// The manager's list of sessions, holding a reference to each.

#include <cstdint>
#include <vector>

#include "win/ComObject.h"
#include "sessions/WinRtAbi.h"
#include "standins/sessions/InterfaceIds.h"
#include "standins/sessions/Record.h"

namespace vexlo::standins::sessions {

class SessionVector final
    : public vexlo::win::ComObject<SessionVector,
                                   vexlo::sessions::IVectorView<vexlo::sessions::ISession*>>,
      public RecordedLife {
public:
    // Takes over a reference to each of `sessions`.
    explicit SessionVector(std::vector<vexlo::sessions::ISession*> sessions);
    HRESULT STDMETHODCALLTYPE GetAt(uint32_t index, vexlo::sessions::ISession** item) override;
    HRESULT STDMETHODCALLTYPE get_Size(uint32_t* size) override;
    // Neither this nor GetMany is offered, so a caller walks the list with get_Size and GetAt.
    HRESULT STDMETHODCALLTYPE IndexOf(vexlo::sessions::ISession*, uint32_t*, boolean*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetMany(uint32_t, uint32_t, vexlo::sessions::ISession**,
                                      uint32_t*) override {
        return E_NOTIMPL;
    }

private:
    // Private, so that code outside cannot delete the list or put it on the stack: its life is
    // governed by its reference count.
    ~SessionVector() override;
    std::vector<vexlo::sessions::ISession*> m_sessions;
};

} // namespace vexlo::standins::sessions
