#pragma once

// Owners for COM: one counted reference to an interface, a BSTR, and the
// apartment of the thread that made it. Nothing here throws.

#include <windows.h>
#include <oleauto.h>

#include <utility>

namespace vexlo::win {

// One counted reference, released when the owner goes or is reset.
template <typename Interface> class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr() { reset(); }
    ComPtr(const ComPtr& other) : m_pointer(other.m_pointer) {
        if (m_pointer)
            m_pointer->AddRef();
    }
    ComPtr(ComPtr&& other) noexcept : m_pointer(std::exchange(other.m_pointer, nullptr)) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        return *this;
    }

    // Takes over a reference that the caller owns.
    static ComPtr adopt(Interface* pointer) {
        ComPtr owner;
        owner.m_pointer = pointer;
        return owner;
    }

    Interface* get() const { return m_pointer; }
    Interface* operator->() const { return m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }

    // For a call that gives a new reference: releases the current one first.
    Interface** receive() {
        reset();
        return &m_pointer;
    }
    void** receiveVoid() { return reinterpret_cast<void**>(receive()); }

    void reset() {
        if (Interface* pointer = std::exchange(m_pointer, nullptr))
            pointer->Release();
    }

    // The object's `Other` interface, or empty with the HRESULT in `result`.
    template <typename Other> ComPtr<Other> query(REFIID iid, HRESULT* result = nullptr) const {
        ComPtr<Other> other;
        const HRESULT hr =
            m_pointer ? m_pointer->QueryInterface(iid, other.receiveVoid()) : E_POINTER;
        if (FAILED(hr))
            other.reset(); // a failing call may leave its out-value untouched
        if (result)
            *result = hr;
        return other;
    }

private:
    Interface* m_pointer = nullptr;
};

// A BSTR, freed with SysFreeString.
class UniqueBstr {
public:
    UniqueBstr() = default;
    explicit UniqueBstr(const wchar_t* text) : m_text(SysAllocString(text)) {}
    ~UniqueBstr() { SysFreeString(m_text); }
    UniqueBstr(const UniqueBstr&) = delete;
    UniqueBstr& operator=(const UniqueBstr&) = delete;

    BSTR get() const { return m_text; }
    BSTR* receive() {
        SysFreeString(m_text);
        m_text = nullptr;
        return &m_text;
    }

private:
    BSTR m_text = nullptr;
};

// The thread's COM apartment, entered for the owner's life.
class ComApartment {
public:
    explicit ComApartment(DWORD model) : m_result(CoInitializeEx(nullptr, model)) {}
    ~ComApartment() {
        if (SUCCEEDED(m_result))
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    HRESULT m_result;
};

} // namespace vexlo::win
