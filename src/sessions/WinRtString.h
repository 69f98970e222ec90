#pragma once

// One WinRT string (HSTRING) of ours, deleted through combase's
// WindowsDeleteString, resolved at run time, when the owner goes.

#include <windows.h>
#include <hstring.h>

#include <string>

namespace vexlo::sessions {

class Combase;

class UniqueHstring {
public:
    explicit UniqueHstring(const Combase& combase) : m_combase(combase) {}
    ~UniqueHstring() { reset(); }
    UniqueHstring(const UniqueHstring&) = delete;
    UniqueHstring& operator=(const UniqueHstring&) = delete;

    HSTRING get() const { return m_string; }
    // Deletes what is owned, for an out-parameter to fill.
    HSTRING* receive();
    // Its text (an empty one for null).
    std::wstring text() const;
    void reset();

private:
    const Combase& m_combase;
    HSTRING m_string = nullptr;
};

} // namespace vexlo::sessions
