/*
 * Hands out the status fixed at construction, refusing callers outside an apartment.
 */
#include "standins/sessions/PlaybackInfo.h"

namespace vexlo::standins::sessions {

HRESULT PlaybackInfo::get_PlaybackStatus(int32_t* status) {
    if (!inApartment())
        return CO_E_NOTINITIALIZED;
    *status = m_status;
    return S_OK;
}

} // namespace vexlo::standins::sessions
