/*
 * Answers a request for the session manager at once with an operation, and creates the manager
 * later on a completing thread.
 */
#include "standins/sessions/ManagerFactory.h"

#include <string>

#include "standins/common/Apartment.h"
#include "standins/sessions/AsyncOperation.h"
#include "standins/sessions/SessionManager.h"

namespace vexlo::standins::sessions {

using vexlo::sessions::IManager;

HRESULT ManagerFactory::RequestAsync(vexlo::sessions::IAsyncOperation<IManager*>** result) {
    if (!inApartment())
        return CO_E_NOTINITIALIZED;
    record("RequestAsync apartment " + std::to_string(vexlo::standins::apartmentType()));
    auto* operation = new AsyncOperation<IManager*>;
    // Adds a reference for the work, so the one from new is still there to hand to the caller.
    completeElsewhere(operation, [](AsyncOperation<IManager*>& done) {
        IManager* manager = new SessionManager;
        done.complete(manager); // the operation holds it from here
    });
    *result = operation;
    return S_OK;
}

} // namespace vexlo::standins::sessions
