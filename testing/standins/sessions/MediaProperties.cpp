/*
 * Turns the item number and fixed texts into strings for the caller.
 */
#include "standins/sessions/MediaProperties.h"

#include <winstring.h>

#include "standins/common/StandinProtocol.h"

namespace vexlo::standins::sessions {

HRESULT MediaProperties::get_Title(HSTRING* value) {
    return give(vexlo::standins::standinItemName(m_item), value);
}

HRESULT MediaProperties::give(const std::wstring& text, HSTRING* value) {
    if (!inApartment())
        return CO_E_NOTINITIALIZED;
    // A new string for each call, which the caller must delete.
    return WindowsCreateString(text.c_str(), UINT32(text.size()), value);
}

} // namespace vexlo::standins::sessions
