#pragma once

// combase.dll's WinRT entry points, resolved at run time on first need: the
// DLL imports nothing of combase, so it loads where there is none (Windows 7)
// and pays for combase only when a request first looks for sessions. The
// module stays loaded for the owner's life.

#include <windows.h>
#include <hstring.h>
#include <roapi.h>

#include <string>

#include "win/UniqueHandle.h"

namespace vexlo::sessions {

class Combase {
public:
    // Loads combase and resolves every entry point; available() says whether
    // all were found.
    Combase();
    bool available() const { return m_available; }

    HRESULT roInitialize(RO_INIT_TYPE type) const { return m_roInitialize(type); }
    void roUninitialize() const { m_roUninitialize(); }
    // The activation factory of `classId` as `iid`.
    HRESULT activationFactory(const wchar_t* classId, REFIID iid, void** factory) const;
    // For UniqueHstring, which owns the strings: the text of one (an empty
    // one for null), and its deletion.
    std::wstring text(HSTRING string) const;
    void deleteString(HSTRING string) const { m_deleteString(string); }

private:
    using RoInitialize = HRESULT(WINAPI*)(RO_INIT_TYPE);
    using RoUninitialize = void(WINAPI*)();
    using RoGetActivationFactory = HRESULT(WINAPI*)(HSTRING, REFIID, void**);
    using WindowsCreateString = HRESULT(WINAPI*)(LPCWSTR, UINT32, HSTRING*);
    using WindowsDeleteString = HRESULT(WINAPI*)(HSTRING);
    using WindowsGetStringRawBuffer = PCWSTR(WINAPI*)(HSTRING, UINT32*);

    vexlo::win::UniqueModule m_module;
    RoInitialize m_roInitialize = nullptr;
    RoUninitialize m_roUninitialize = nullptr;
    RoGetActivationFactory m_getActivationFactory = nullptr;
    WindowsCreateString m_createString = nullptr;
    WindowsDeleteString m_deleteString = nullptr;
    WindowsGetStringRawBuffer m_rawBuffer = nullptr;
    bool m_available = false;
};

} // namespace vexlo::sessions
