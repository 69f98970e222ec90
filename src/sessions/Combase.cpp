#include "sessions/Combase.h"

#include "sessions/WinRtString.h"

namespace vexlo::sessions {

namespace {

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

HRESULT Combase::activationFactory(const wchar_t* classId, REFIID iid, void** factory) const {
    *factory = nullptr;
    UniqueHstring name(*this);
    HRESULT hr = m_createString(classId, UINT32(wcslen(classId)), name.receive());
    if (FAILED(hr))
        return hr;
    hr = m_getActivationFactory(name.get(), iid, factory);
    name.reset();
    if (FAILED(hr))
        *factory = nullptr;
    return hr;
}

std::wstring Combase::text(HSTRING string) const {
    UINT32 length = 0;
    const wchar_t* buffer = m_rawBuffer(string, &length);
    return buffer ? std::wstring(buffer, length) : std::wstring();
}

} // namespace vexlo::sessions
