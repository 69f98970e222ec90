#pragma once

// ole32 resolved at run time, as the library imports nothing of it: the
// calls the Core Audio adapter makes, and the apartment of a request.

#include <windows.h>
#include <objbase.h>

#include "win/UniqueHandle.h"

namespace vexlo::coreaudio {

class Ole32 {
public:
    // Loads ole32; available() says whether every call was found.
    Ole32();

    bool available() const { return m_createInstance && m_initialize && m_uninitialize && m_free; }

    HRESULT createInstance(REFCLSID clsid, REFIID iid, void** object) const {
        return m_createInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, object);
    }
    void free(void* memory) const { m_free(memory); }

    // The caller's apartment for one request: a thread without one joins the
    // multi-threaded apartment until the end of the request; one with an
    // apartment keeps it.
    class Apartment {
    public:
        explicit Apartment(const Ole32& ole32);
        ~Apartment();
        Apartment(const Apartment&) = delete;
        Apartment& operator=(const Apartment&) = delete;

    private:
        const Ole32& m_ole32;
        bool m_joined;
    };

private:
    using CreateInstance = HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);
    using Initialize = HRESULT(WINAPI*)(void*, DWORD);
    using Uninitialize = void(WINAPI*)();
    using Free = void(WINAPI*)(void*);

    vexlo::win::UniqueModule m_module;
    CreateInstance m_createInstance = nullptr;
    Initialize m_initialize = nullptr;
    Uninitialize m_uninitialize = nullptr;
    Free m_free = nullptr;
};

} // namespace vexlo::coreaudio
