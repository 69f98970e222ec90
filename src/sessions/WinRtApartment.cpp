#include "sessions/WinRtApartment.h"

namespace vexlo::sessions {

// RPC_E_CHANGED_MODE: the thread is single-threaded already. An
// RoUninitialize after that answer would end the host's own initialisation.
WinRtApartment::WinRtApartment(const Combase& combase)
    : m_combase(combase), m_joined(SUCCEEDED(combase.roInitialize(RO_INIT_MULTITHREADED))) {}

WinRtApartment::~WinRtApartment() {
    if (m_joined)
        m_combase.roUninitialize();
}

} // namespace vexlo::sessions
