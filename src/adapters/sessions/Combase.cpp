/*
 * Reaches the WinRT runtime through entry points looked up in combase.dll at run time. m_available
 * becomes true only when all six were found, and the methods here call them unchecked, so it has
 * to be consulted first.
 */
#include "adapters/sessions/Combase.h"

namespace vexlo::sessions {

namespace {

// Leaves `function` null when the module lacks the name.
template <typename Function> void resolve(HMODULE module, const char* name, Function& function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

} // namespace

Combase::Combase() : m_module(LoadLibraryW(L"combase.dll")) {
    if (!m_module)
        return;
    resolve(m_module.get(), "RoInitialize", m_roInitialize);
    resolve(m_module.get(), "RoUninitialize", m_roUninitialize);
    resolve(m_module.get(), "RoGetActivationFactory", m_getActivationFactory);
    resolve(m_module.get(), "WindowsCreateString", m_createString);
    resolve(m_module.get(), "WindowsDeleteString", m_deleteString);
    resolve(m_module.get(), "WindowsGetStringRawBuffer", m_rawBuffer);
    m_available = m_roInitialize && m_roUninitialize && m_getActivationFactory && m_createString &&
                  m_deleteString && m_rawBuffer;
}

// The class name lives as an HSTRING only for this call and is deleted whether or not the factory
// was found. On failure `factory` is null.
HRESULT Combase::activationFactory(const wchar_t* classId, REFIID iid, void** factory) const {
    *factory = nullptr;
    HSTRING name = nullptr;
    HRESULT hr = m_createString(classId, UINT32(wcslen(classId)), &name);
    if (FAILED(hr))
        return hr;
    hr = m_getActivationFactory(name, iid, factory);
    m_deleteString(name);
    if (FAILED(hr))
        *factory = nullptr;
    return hr;
}

// Copies by length, so embedded nulls survive; the HSTRING stays the caller's to delete.
std::wstring Combase::text(HSTRING string) const {
    UINT32 length = 0;
    const wchar_t* buffer = m_rawBuffer(string, &length);
    return buffer ? std::wstring(buffer, length) : std::wstring();
}

// RPC_E_CHANGED_MODE: the thread is single-threaded already. An
// RoUninitialize after that answer would end the host's own initialisation.
WinRtApartment::WinRtApartment(const Combase& combase)
    : m_combase(combase), m_joined(SUCCEEDED(combase.roInitialize(RO_INIT_MULTITHREADED))) {}

// S_FALSE, for a thread already initialised this way, also counts as joined and needs its own
// RoUninitialize.
WinRtApartment::~WinRtApartment() {
    if (m_joined)
        m_combase.roUninitialize();
}

} // namespace vexlo::sessions
