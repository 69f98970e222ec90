/*
 * Answers the timeline getters through one shared check of the caller's apartment.
 */
#include "standins/sessions/TimelineProperties.h"

namespace vexlo::standins::sessions {

HRESULT TimelineProperties::give(int64_t number, int64_t* value) {
    if (!inApartment())
        return CO_E_NOTINITIALIZED;
    *value = number;
    return S_OK;
}

} // namespace vexlo::standins::sessions
