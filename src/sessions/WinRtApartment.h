#pragma once

// The calling thread in an apartment for the owner's life: a thread with
// none joins the multi-threaded apartment and leaves it again; a thread in
// either apartment is used as it is, and left exactly so.

#include "sessions/Combase.h"

namespace vexlo::sessions {

class WinRtApartment {
public:
    explicit WinRtApartment(const Combase& combase);
    ~WinRtApartment();
    WinRtApartment(const WinRtApartment&) = delete;
    WinRtApartment& operator=(const WinRtApartment&) = delete;

private:
    const Combase& m_combase;
    bool m_joined;
};

} // namespace vexlo::sessions
