#pragma once

// A small kit for COM and WinRT objects of our own: a reference count that
// starts with the creator's reference, QueryInterface answered from a table
// of interface ids, and IInspectable's three methods (and IDispatch's four)
// for objects that publish no type information.

#include <windows.h>
#include <inspectable.h>
#include <oaidl.h>

#include <initializer_list>

namespace vexlo::win {

// One row of an object's interface table: an id it answers and the object's
// pointer for it.
struct InterfaceRow {
    const IID& iid;
    void* pointer;
};

// QueryInterface from `rows`: the first row whose id is `iid` answers, with a
// reference of `self`'s; no row, E_NOINTERFACE.
template <typename Self>
HRESULT answerFromTable(Self& self, REFIID iid, void** object,
                        std::initializer_list<InterfaceRow> rows) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    for (const InterfaceRow& row : rows) {
        if (IsEqualIID(iid, row.iid)) {
            *object = row.pointer;
            self.AddRef();
            return S_OK;
        }
    }
    return E_NOINTERFACE;
}

// The reference count of an object made with new: one reference at first
// (the creator's), the object deleted with the last.
class ReferenceCount {
public:
    ULONG addRef() { return ULONG(InterlockedIncrement(&m_count)); }
    // Yields the references left; with none, calls `lastly` and deletes `self`.
    template <typename Self, typename Lastly> ULONG release(Self* self, Lastly lastly) {
        const ULONG left = ULONG(InterlockedDecrement(&m_count));
        if (left == 0) {
            lastly();
            delete self;
        }
        return left;
    }
    template <typename Self> ULONG release(Self* self) {
        return release(self, [] {});
    }

private:
    LONG m_count = 1;
};

// `Interface` with IInspectable's three methods answered as by an object that
// publishes no type information.
template <typename Interface> class NoTypeInformation : public Interface {
public:
    HRESULT STDMETHODCALLTYPE GetIids(ULONG*, IID**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetRuntimeClassName(HSTRING*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTrustLevel(TrustLevel*) override { return E_NOTIMPL; }
};

// `Interface`, a dual interface, with IDispatch's four methods answered as by
// an object that is reached through its table of methods alone.
template <typename Interface> class NoDispatchTypes : public Interface {
public:
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }
};

} // namespace vexlo::win
