/*
 * Answers the Core Audio device and session interfaces from a world in shared memory instead of
 * real hardware. A caller goes down level by level: newEnumerator opens the world, the enumerator
 * hands out devices, a device activates a session manager, and that lists the sessions. The
 * objects pass one shared pointer along, so the mapping lasts until the last holder is gone. Lists
 * copy index numbers when they are made, while devices and sessions look up their entry under the
 * world's mutex at each call that needs it.
 */
#include "standins/endpoints/Objects.h"

#include <audiopolicy.h>

#include <cstring>
#include <cwchar>
#include <memory>
#include <new>
#include <vector>

#include "standins/endpoints/World.h"
#include "win/ComObject.h"
#include "win/ComPtr.h"

namespace vexlo::standins::endpoints {

namespace {

// Changed by interlocked operations, as COM objects may be made and released on different threads.
LONG s_live = 0;

// Counts the stand-in's live objects.
struct Counted {
    Counted() { InterlockedIncrement(&s_live); }
    // Runs after the derived object's own members are destroyed, so the count falls only once that
    // object has given up its share of the world.
    ~Counted() { InterlockedDecrement(&s_live); }
};

using Shared = std::shared_ptr<SharedWorld>;

// Takes over the creating reference of a new object. QueryInterface adds the caller's reference
// and Release drops the first, so the count goes 1, 2, 1; when the interface is refused it goes 1,
// 0 and the object is destroyed. A null from a nothrow new becomes E_OUTOFMEMORY.
template <typename Object> HRESULT handOut(Object* object, REFIID iid, void** out) {
    if (!object)
        return E_OUTOFMEMORY;
    const HRESULT hr = object->QueryInterface(iid, out);
    object->Release();
    return hr;
}

// Uses the COM task allocator because the caller of GetId frees the string with CoTaskMemFree. The
// size includes the terminator: 3 characters take (3 + 1) * 2 = 8 bytes with Windows's 16-bit
// wchar_t. Null when the allocation fails.
wchar_t* taskCopy(const wchar_t* text) {
    const size_t bytes = (std::wcslen(text) + 1) * sizeof(wchar_t);
    auto* copy = static_cast<wchar_t*>(CoTaskMemAlloc(bytes));
    if (copy)
        std::memcpy(copy, text, bytes);
    return copy;
}

// One session's control and volume: slot `slot` of the world.
class Session final : public vexlo::win::ComObject<Session, IAudioSessionControl2,
                                                   IAudioSessionControl, ISimpleAudioVolume>,
                      private Counted {
public:
    // The methods index the world's array with the slot directly, so it must lie in 0 to
    // kSessionRoom - 1; the scan in GetSessionEnumerator yields just such slots.
    Session(Shared world, int slot) : m_world(std::move(world)), m_slot(slot) {}

    // Reads the slot as it is now, so a player that pauses after the list was made shows up here
    // without a new enumeration.
    HRESULT STDMETHODCALLTYPE GetState(AudioSessionState* state) override {
        if (!state)
            return E_POINTER;
        *state =
            AudioSessionState(m_world->with([&](World& w) { return w.sessions[m_slot].state; }));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDisplayName(LPWSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetDisplayName(LPCWSTR, LPCGUID) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIconPath(LPWSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetIconPath(LPCWSTR, LPCGUID) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetGroupingParam(GUID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetGroupingParam(LPCGUID, LPCGUID) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE RegisterAudioSessionNotification(IAudioSessionEvents*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE UnregisterAudioSessionNotification(IAudioSessionEvents*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetSessionIdentifier(LPWSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetSessionInstanceIdentifier(LPWSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetProcessId(DWORD* id) override {
        if (!id)
            return E_POINTER;
        *id = m_world->with([&](World& w) { return w.sessions[m_slot].processId; });
        return S_OK;
    }
    // S_FALSE is a success code too, so a caller must compare with S_OK; SUCCEEDED would be true
    // for both answers.
    HRESULT STDMETHODCALLTYPE IsSystemSoundsSession() override {
        return m_world->with([&](World& w) { return w.sessions[m_slot].systemSounds; }) ? S_OK
                                                                                        : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE SetDuckingPreference(BOOL) override { return E_NOTIMPL; }

    // The range is checked before the mutex is taken: 0.0 and 1.0 pass, while 1.5 gives
    // E_INVALIDARG and leaves the stored volume alone.
    HRESULT STDMETHODCALLTYPE SetMasterVolume(float level, LPCGUID) override {
        if (level < 0.0f || level > 1.0f)
            return E_INVALIDARG;
        return m_world->with([&](World& w) {
            if (!w.sessions[m_slot].used)
                return AUDCLNT_E_DEVICE_INVALIDATED;
            w.sessions[m_slot].volume = level;
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE GetMasterVolume(float* level) override {
        if (!level)
            return E_POINTER;
        *level = m_world->with([&](World& w) { return w.sessions[m_slot].volume; });
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetMute(BOOL mute, LPCGUID) override {
        return m_world->with([&](World& w) {
            if (!w.sessions[m_slot].used)
                return AUDCLNT_E_DEVICE_INVALIDATED;
            // Any nonzero BOOL is stored as 1, so other processes find 0 or 1 here whatever the
            // caller passed.
            w.sessions[m_slot].muted = mute ? 1 : 0;
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE GetMute(BOOL* mute) override {
        if (!mute)
            return E_POINTER;
        *mute = m_world->with([&](World& w) { return w.sessions[m_slot].muted; }) ? TRUE : FALSE;
        return S_OK;
    }

private:
    Shared m_world;
    int m_slot;
};

// The sessions of one endpoint as they were when it was made.
class SessionList final : public vexlo::win::ComObject<SessionList, IAudioSessionEnumerator>,
                          private Counted {
public:
    // Holds slot numbers rather than Session objects; each GetSession call makes a new object,
    // even for the same index.
    SessionList(Shared world, std::vector<int> slots)
        : m_world(std::move(world)), m_slots(std::move(slots)) {}

    HRESULT STDMETHODCALLTYPE GetCount(int* count) override {
        if (!count)
            return E_POINTER;
        *count = int(m_slots.size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetSession(int index, IAudioSessionControl** session) override {
        if (!session)
            return E_POINTER;
        *session = nullptr;
        // The caller's pointer is already null here, so a bad index leaves nothing stale in it.
        // With two slots, 0 and 1 pass, and -1 or 2 is refused.
        if (index < 0 || size_t(index) >= m_slots.size())
            return E_INVALIDARG;
        // The index counts within this list and is turned into a slot of the world: with slots {0,
        // 5}, index 1 gives the session in slot 5.
        return handOut(new (std::nothrow) Session(m_world, m_slots[size_t(index)]),
                       __uuidof(IAudioSessionControl), reinterpret_cast<void**>(session));
    }

private:
    Shared m_world;
    std::vector<int> m_slots;
};

// The session manager of one endpoint, known by its index in the world's array.
class SessionManager final
    : public vexlo::win::ComObject<SessionManager, IAudioSessionManager2, IAudioSessionManager>,
      private Counted {
public:
    SessionManager(Shared world, std::uint32_t endpoint)
        : m_world(std::move(world)), m_endpoint(endpoint) {}

    HRESULT STDMETHODCALLTYPE GetAudioSessionControl(LPCGUID, DWORD,
                                                     IAudioSessionControl**) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetSimpleAudioVolume(LPCGUID, DWORD, ISimpleAudioVolume**) override {
        return E_NOTIMPL;
    }
    // Gathers the slots under a single hold of the mutex, so the list shows one moment; sessions
    // added later need a new enumerator. An endpoint without sessions gets a list whose count is
    // 0, not an error.
    HRESULT STDMETHODCALLTYPE GetSessionEnumerator(IAudioSessionEnumerator** list) override {
        if (!list)
            return E_POINTER;
        *list = nullptr;
        std::vector<int> slots;
        const HRESULT failure = m_world->with([&](World& w) {
            // Scans the whole array, because a session that ends just clears its slot and may
            // leave a gap before others still in use.
            for (std::uint32_t i = 0; i < kSessionRoom; ++i) {
                if (w.sessions[i].used && w.sessions[i].endpoint == m_endpoint)
                    slots.push_back(int(i));
            }
            // The world can hold a failure to be answered here, such as E_NOTIMPL. Zero, as in a
            // fresh world, is S_OK and lets the list through.
            return HRESULT(w.sessionsFailure);
        });
        if (FAILED(failure))
            return failure;
        return handOut(new (std::nothrow) SessionList(m_world, std::move(slots)),
                       __uuidof(IAudioSessionEnumerator), reinterpret_cast<void**>(list));
    }
    HRESULT STDMETHODCALLTYPE RegisterSessionNotification(IAudioSessionNotification*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE UnregisterSessionNotification(IAudioSessionNotification*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE RegisterDuckNotification(LPCWSTR,
                                                       IAudioVolumeDuckNotification*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE UnregisterDuckNotification(IAudioVolumeDuckNotification*) override {
        return E_NOTIMPL;
    }

private:
    Shared m_world;
    std::uint32_t m_endpoint;
};

class Device final : public vexlo::win::ComObject<Device, IMMDevice>, private Counted {
public:
    Device(Shared world, std::uint32_t endpoint)
        : m_world(std::move(world)), m_endpoint(endpoint) {}

    HRESULT STDMETHODCALLTYPE Activate(REFIID iid, DWORD, PROPVARIANT*, void** object) override {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        // One object serves both manager interfaces, and iid is passed on so that the caller gets
        // the one it asked for.
        if (iid != __uuidof(IAudioSessionManager2) && iid != __uuidof(IAudioSessionManager))
            return E_NOINTERFACE;
        return handOut(new (std::nothrow) SessionManager(m_world, m_endpoint), iid, object);
    }
    HRESULT STDMETHODCALLTYPE OpenPropertyStore(DWORD, IPropertyStore**) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetId(LPWSTR* id) override {
        if (!id)
            return E_POINTER;
        // A local buffer lets the allocation in taskCopy happen after the mutex is released.
        wchar_t text[kIdRoom] = {};
        m_world->with([&](World& w) {
            // wcsncpy writes no terminator when the source fills its count, so copying at most 63
            // of the 64 zeroed units keeps the last one as the terminator.
            std::wcsncpy(text, w.endpoints[m_endpoint].id, kIdRoom - 1);
            return 0;
        });
        *id = taskCopy(text);
        return *id ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE GetState(DWORD* state) override {
        if (!state)
            return E_POINTER;
        *state = m_world->with([&](World& w) { return w.endpoints[m_endpoint].active; });
        return S_OK;
    }

private:
    Shared m_world;
    std::uint32_t m_endpoint;
};

class DeviceList final : public vexlo::win::ComObject<DeviceList, IMMDeviceCollection>,
                         private Counted {
public:
    DeviceList(Shared world, std::vector<std::uint32_t> endpoints)
        : m_world(std::move(world)), m_endpoints(std::move(endpoints)) {}

    HRESULT STDMETHODCALLTYPE GetCount(UINT* count) override {
        if (!count)
            return E_POINTER;
        *count = UINT(m_endpoints.size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Item(UINT index, IMMDevice** device) override {
        if (!device)
            return E_POINTER;
        *device = nullptr;
        // The index is unsigned, so the upper bound is the only test needed.
        if (index >= m_endpoints.size())
            return E_INVALIDARG;
        return handOut(new (std::nothrow) Device(m_world, m_endpoints[index]), __uuidof(IMMDevice),
                       reinterpret_cast<void**>(device));
    }

private:
    Shared m_world;
    std::vector<std::uint32_t> m_endpoints;
};

class Enumerator final : public vexlo::win::ComObject<Enumerator, IMMDeviceEnumerator>,
                         private Counted {
public:
    explicit Enumerator(Shared world) : m_world(std::move(world)) {}

    // Lists endpoints whose state shares a bit with the mask: one in DEVICE_STATE_ACTIVE (1) is
    // found with mask 1 or 3, not with 2. The world's endpoints count as render ones, so eCapture
    // gives an empty list and still succeeds.
    HRESULT STDMETHODCALLTYPE EnumAudioEndpoints(EDataFlow flow, DWORD mask,
                                                 IMMDeviceCollection** list) override {
        if (!list)
            return E_POINTER;
        *list = nullptr;
        std::vector<std::uint32_t> endpoints;
        const HRESULT failure = m_world->with([&](World& w) {
            // The count comes from shared memory, so the array's size bounds the loop as well: a
            // count of 9 would still end after index 3.
            for (std::uint32_t i = 0; i < w.endpointCount && i < kEndpointRoom; ++i) {
                if ((flow == eRender || flow == eAll) && (w.endpoints[i].active & mask))
                    endpoints.push_back(i);
            }
            return HRESULT(w.enumerateFailure);
        });
        if (FAILED(failure))
            return failure;
        return handOut(new (std::nothrow) DeviceList(m_world, std::move(endpoints)),
                       __uuidof(IMMDeviceCollection), reinterpret_cast<void**>(list));
    }
    // Endpoint 0 is the default whatever flow and role are asked for.
    HRESULT STDMETHODCALLTYPE GetDefaultAudioEndpoint(EDataFlow, ERole,
                                                      IMMDevice** device) override {
        if (!device)
            return E_POINTER;
        return handOut(new (std::nothrow) Device(m_world, 0), __uuidof(IMMDevice),
                       reinterpret_cast<void**>(device));
    }
    HRESULT STDMETHODCALLTYPE GetDevice(LPCWSTR, IMMDevice**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE
    RegisterEndpointNotificationCallback(IMMNotificationClient*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE
    UnregisterEndpointNotificationCallback(IMMNotificationClient*) override {
        return E_NOTIMPL;
    }

private:
    Shared m_world;
};

} // namespace

// Refuses to make an enumerator over a world that could not be opened, which is why the objects'
// methods use m_world without testing it. The caller owns the one reference returned and must
// release it.
IMMDeviceEnumerator* newEnumerator() {
    auto world = std::make_shared<SharedWorld>();
    if (!world->valid())
        return nullptr;
    return new (std::nothrow) Enumerator(std::move(world));
}

// Counts the objects made by this module in this process, although the world itself is shared
// between processes.
LONG liveObjects() {
    return s_live;
}

} // namespace vexlo::standins::endpoints
