/*
 * Answers name and address requests with a fresh BSTR made from the item number, and notes the
 * object's making and end.
 */
#include "standins/control/Media.h"

#include <utility>

#include "standins/common/StandinProtocol.h"

namespace vexlo::standins::control {

namespace {

HRESULT give(const std::wstring& text, BSTR* out) {
    if (!out)
        return E_POINTER;
    *out = SysAllocStringLen(text.data(), UINT(text.size()));
    // Empty text still gives a zero-length BSTR, so null here means that memory ran out.
    return *out ? S_OK : E_OUTOFMEMORY;
}

} // namespace

Media::Media(LRESULT item, std::function<void(const std::string&)> note)
    : m_item(item), m_note(std::move(note)) {
    // Calls the member, because the parameter has already been moved from.
    m_note("media created");
}

Media::~Media() {
    m_note("media destroyed");
}

HRESULT Media::get_sourceURL(BSTR* url) {
    return give(vexlo::standins::standinItemUrl(m_item), url);
}

HRESULT Media::get_name(BSTR* name) {
    return give(vexlo::standins::standinItemName(m_item), name);
}

} // namespace vexlo::standins::control
