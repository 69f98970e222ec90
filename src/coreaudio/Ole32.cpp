/*
 * Loads ole32 and looks up its calls by name, and pairs COM's initialization with its release
 * through a scoped object.
 */
#include "coreaudio/Ole32.h"

namespace vexlo::coreaudio {

namespace {

template <typename Function> Function resolve(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

} // namespace

// If loading fails, the pointers stay null and available() is false; check it before making any
// call or an Apartment.
Ole32::Ole32() : m_module(LoadLibraryW(L"ole32.dll")) {
    if (!m_module)
        return;
    m_createInstance = resolve<CreateInstance>(m_module.get(), "CoCreateInstance");
    m_initialize = resolve<Initialize>(m_module.get(), "CoInitializeEx");
    m_uninitialize = resolve<Uninitialize>(m_module.get(), "CoUninitialize");
    m_free = resolve<Free>(m_module.get(), "CoTaskMemFree");
}

// Joining fails on a thread already in a single-threaded apartment; m_joined is then false and the
// destructor leaves that apartment alone.
Ole32::Apartment::Apartment(const Ole32& ole32)
    : m_ole32(ole32), m_joined(SUCCEEDED(ole32.m_initialize(nullptr, COINIT_MULTITHREADED))) {}

Ole32::Apartment::~Apartment() {
    // S_FALSE too counts a join: every successful call is paired.
    if (m_joined)
        m_ole32.m_uninitialize();
}

} // namespace vexlo::coreaudio
