/*
 * Keeps one reference per session for the list's life and adds another for each session handed
 * out, so one fetched with GetAt can outlive the list.
 */
#include "standins/sessions/SessionVector.h"

#include <utility>

namespace vexlo::standins::sessions {

using vexlo::sessions::ISession;

SessionVector::SessionVector(std::vector<ISession*> sessions)
    : RecordedLife("session list"), m_sessions(std::move(sessions)) {}

SessionVector::~SessionVector() {
    for (ISession* session : m_sessions)
        session->Release();
}

HRESULT SessionVector::GetAt(uint32_t index, ISession** item) {
    if (!inApartment())
        return CO_E_NOTINITIALIZED;
    // Covers the empty list too, where index 0 is already out of range.
    if (index >= m_sessions.size())
        return HRESULT(0x8000000BL); // E_BOUNDS
    *item = m_sessions[index];
    (*item)->AddRef();
    return S_OK;
}

HRESULT SessionVector::get_Size(uint32_t* size) {
    if (!inApartment())
        return CO_E_NOTINITIALIZED;
    *size = uint32_t(m_sessions.size());
    return S_OK;
}

} // namespace vexlo::standins::sessions
