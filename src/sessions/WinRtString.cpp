#include "sessions/WinRtString.h"

#include <utility>

#include "sessions/Combase.h"

namespace vexlo::sessions {

HSTRING* UniqueHstring::receive() {
    reset();
    return &m_string;
}

std::wstring UniqueHstring::text() const {
    return m_combase.text(m_string);
}

void UniqueHstring::reset() {
    if (m_string)
        m_combase.deleteString(std::exchange(m_string, nullptr));
}

} // namespace vexlo::sessions
