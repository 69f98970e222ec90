#pragma once

// The apartment of the calling thread, as the sessions stand-in checks its
// callers' and the tests check the library's callers' threads.

#include <windows.h>
#include <objbase.h>

namespace vexlo::standins {

// The calling thread's apartment as CoGetApartmentType gives it, or -1 for none.
inline int apartmentType() {
    APTTYPE type;
    APTTYPEQUALIFIER qualifier;
    return SUCCEEDED(CoGetApartmentType(&type, &qualifier)) ? int(type) : -1;
}

} // namespace vexlo::standins
