#pragma once

// The kit for COM and WinRT objects of our own: an object names the
// interfaces it implements, and IUnknown is written here, once.
//
//   class Media final : public vexlo::win::ComObject<Media, IWMPMedia> { ... };
//
// QueryInterface answers IUnknown, each listed interface, and IInspectable
// and IDispatch when a listed one derives from them, each through the first
// listed interface that is or derives from the one asked for; IUnknown is
// thus always the first listed one's pointer, the object's identity. A
// listed interface that another listed one derives from (IOleWindow beside
// IOleInPlaceSite) is answered through that one, not implemented twice.
// IInspectable's three methods and IDispatch's four are answered as by an
// object that publishes no type information; an object may override them.
//
// An interface's id is the one the system's headers declare for it
// (__uuidof); an interface declared by hand gives its own through an
// overload `GUID interfaceId(IFoo*)` in its namespace, found by
// argument-dependent lookup.

#include <windows.h>
#include <inspectable.h>
#include <oaidl.h>

#include <type_traits>
#include <utility>

namespace vexlo::win {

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

// The id of an interface that the system's headers declare.
template <typename Interface> const IID& interfaceId(Interface*) {
    return __uuidof(Interface);
}

namespace detail {

// The first of `Listed` that is or derives from `Asked`; void when none is.
template <typename Asked, typename... Listed> struct FirstCarrier { using type = void; };
template <typename Asked, typename First, typename... Rest>
struct FirstCarrier<Asked, First, Rest...> {
    using type = std::conditional_t<std::is_base_of_v<Asked, First>, First,
                                    typename FirstCarrier<Asked, Rest...>::type>;
};

// An empty base in place of an interface that another listed one derives
// from: that one carries it.
template <typename Interface> struct Carried {};

// An interface as the object derives from it: with IInspectable's or
// IDispatch's methods answered here when it has them.
template <typename Interface>
using Implemented =
    std::conditional_t<std::is_base_of_v<IInspectable, Interface>, NoTypeInformation<Interface>,
                       std::conditional_t<std::is_base_of_v<IDispatch, Interface>,
                                          NoDispatchTypes<Interface>, Interface>>;

// What the object derives from for `Interface`, one of `Listed`.
template <typename Interface, typename... Listed>
using BaseFor = std::conditional_t<(... || (std::is_base_of_v<Interface, Listed> &&
                                            !std::is_same_v<Interface, Listed>)),
                                   Carried<Interface>, Implemented<Interface>>;

// The listed interfaces and QueryInterface over them; AddRef and Release are
// the lifetime's (below).
template <typename... Listed> class InterfaceTable : public BaseFor<Listed, Listed...>... {
    static_assert(sizeof...(Listed) > 0, "an object implements at least one interface");

public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object)
            return E_POINTER;
        *object = firstAnswer<IUnknown, IInspectable, IDispatch, Listed...>(iid);
        if (!*object)
            return E_NOINTERFACE;
        identity()->AddRef();
        return S_OK;
    }

private:
    IUnknown* identity() {
        using First = typename FirstCarrier<IUnknown, Listed...>::type;
        return static_cast<First*>(this);
    }

    template <typename... Asked> void* firstAnswer(REFIID iid) {
        void* found = nullptr;
        ((found = found ? found : answer<Asked>(iid)), ...);
        return found;
    }

    // The pointer for `Asked` when `iid` is its id, through its first carrier.
    template <typename Asked> void* answer(REFIID iid) {
        using Carrier = typename FirstCarrier<Asked, Listed...>::type;
        if constexpr (std::is_void_v<Carrier>) {
            return nullptr;
        } else {
            if (!IsEqualIID(iid, interfaceId(static_cast<Asked*>(nullptr))))
                return nullptr;
            return static_cast<Asked*>(static_cast<Carrier*>(this));
        }
    }
};

// Whether `Self` has a public `onLastRelease()`.
template <typename Self, typename = void> struct HasLastReleaseHook : std::false_type {};
template <typename Self>
struct HasLastReleaseHook<Self, std::void_t<decltype(std::declval<Self&>().onLastRelease())>>
    : std::true_type {};

} // namespace detail

// An object made with new that implements `Listed`: one reference at first,
// the creator's; the last Release calls Self's public `onLastRelease()`, if
// it has one, and then deletes the object (its destructor may be private).
template <typename Self, typename... Listed>
class ComObject : public detail::InterfaceTable<Listed...> {
public:
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&m_references)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = ULONG(InterlockedDecrement(&m_references));
        if (left == 0) {
            if constexpr (detail::HasLastReleaseHook<Self>::value)
                static_cast<Self*>(this)->onLastRelease();
            delete this;
        }
        return left;
    }

protected:
    ComObject() = default;
    virtual ~ComObject() = default;
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

private:
    LONG m_references = 1;
};

// An object whose life its owner decides (a class factory that lives as long
// as its module, an object of a scope): references are not counted.
template <typename... Listed> class UncountedComObject : public detail::InterfaceTable<Listed...> {
public:
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
};

} // namespace vexlo::win
