/*
 * Walks from the device enumerator to the active render endpoints, and from each endpoint's
 * session manager to its sessions, copying what it reads into plain entries. Every entry also
 * holds a live volume interface, through which a caller can change the session later. The calling
 * thread must be in a COM apartment before the walk starts and must stay in it until the entries
 * are released. A session that cannot be read is left out silently, while an endpoint that cannot
 * be listed is reported.
 */
#include "coreaudio/AudioSessionList.h"

#include <mmdeviceapi.h>

namespace vexlo::coreaudio {

namespace {

using vexlo::win::ComPtr;

// The system's device enumerator class and the interfaces used, spelled
// here: the library links no uuid library.
const CLSID kDeviceEnumerator = {
    0xBCDE0395, 0xE52F, 0x467C, {0x8E, 0x3D, 0xC4, 0x57, 0x92, 0x91, 0x69, 0x2E}};
const IID kIidDeviceEnumerator = {
    0xA95664D2, 0x9614, 0x4F35, {0xA7, 0x46, 0xDE, 0x8D, 0xB6, 0x36, 0x17, 0xE6}};
const IID kIidSessionManager2 = {
    0x77AA99A0, 0x1BD6, 0x484F, {0x8B, 0xC7, 0x2C, 0x65, 0x4C, 0x9A, 0x9B, 0x6F}};
const IID kIidSessionControl2 = {
    0xBFB7FF88, 0x7239, 0x4FC9, {0x8F, 0xA2, 0x07, 0xC9, 0x50, 0xBE, 0x9C, 0x6D}};
const IID kIidSimpleAudioVolume = {
    0x87CE5498, 0x68D6, 0x44E5, {0x92, 0x15, 0x6D, 0xA4, 0x7E, 0xF8, 0x83, 0xD8}};

// GetId allocates the string with COM's task allocator, so it is copied and then freed through
// ole32. On failure the id is empty and the endpoint's sessions are still listed, under that empty
// id.
std::wstring endpointId(const Ole32& ole32, IMMDevice& device) {
    LPWSTR id = nullptr;
    if (FAILED(device.GetId(&id)) || !id)
        return std::wstring();
    const std::wstring text(id);
    ole32.free(id);
    return text;
}

// The sessions of one endpoint appended to `listed`; the failure, if any.
HRESULT listEndpoint(const Ole32& ole32, IMMDevice& device,
                     std::vector<ListedAudioSession>& listed) {
    const std::wstring id = endpointId(ole32, device);
    ComPtr<IAudioSessionManager2> manager;
    HRESULT hr =
        device.Activate(kIidSessionManager2, CLSCTX_INPROC_SERVER, nullptr, manager.receiveVoid());
    if (FAILED(hr))
        return hr;
    ComPtr<IAudioSessionEnumerator> sessions;
    int count = 0;
    // The || stops at the first failure, so `sessions` is used only once it has been obtained, and
    // hr holds the code of the call that failed.
    if (FAILED(hr = manager->GetSessionEnumerator(sessions.receive())) ||
        FAILED(hr = sessions->GetCount(&count)))
        return hr;
    for (int index = 0; index < count; ++index) {
        ComPtr<IAudioSessionControl> control;
        ComPtr<IAudioSessionControl2> control2;
        ListedAudioSession entry;
        // A session may vanish during the walk; skipping it keeps the rest of the endpoint's
        // sessions.
        if (FAILED(sessions->GetSession(index, control.receive())) ||
            FAILED(control->QueryInterface(kIidSessionControl2, control2.receiveVoid())) ||
            FAILED(control->QueryInterface(kIidSimpleAudioVolume, entry.volume.receiveVoid())))
            continue;
        AudioSessionState state = AudioSessionStateInactive;
        entry.endpoint = id;
        entry.active = SUCCEEDED(control->GetState(&state)) && state == AudioSessionStateActive;
        // Compared with S_OK because the answer "no" is S_FALSE, which SUCCEEDED would accept as
        // well.
        entry.systemSounds = control2->IsSystemSoundsSession() == S_OK;
        if (FAILED(control2->GetProcessId(&entry.processId)) ||
            !readLevel(*entry.volume.get(), entry.level))
            continue;
        listed.push_back(std::move(entry));
    }
    return S_OK;
}

} // namespace

std::vector<ListedAudioSession> listAudioSessions(const Ole32& ole32, HRESULT& failure,
                                                  UINT& count) {
    std::vector<ListedAudioSession> listed;
    ComPtr<IMMDeviceEnumerator> enumerator;
    ComPtr<IMMDeviceCollection> endpoints;
    count = 0;
    // Each step needs the interface from the one before. When all succeed, `failure` holds a
    // success code, which the loop below relies on.
    if (FAILED(failure = ole32.createInstance(kDeviceEnumerator, kIidDeviceEnumerator,
                                              enumerator.receiveVoid())) ||
        FAILED(failure = enumerator->EnumAudioEndpoints(eRender, DEVICE_STATE_ACTIVE,
                                                        endpoints.receive())) ||
        FAILED(failure = endpoints->GetCount(&count)))
        return listed;
    for (UINT index = 0; index < count; ++index) {
        ComPtr<IMMDevice> device;
        const HRESULT hr = endpoints->Item(index, device.receive());
        // The test of hr comes first, as `device` holds nothing to dereference when Item failed.
        const HRESULT listedHr = FAILED(hr) ? hr : listEndpoint(ole32, *device.get(), listed);
        // The first failure is kept: if endpoints 1 and 2 of three fail, `failure` is that of 1,
        // and the sessions of 0 are still returned.
        if (FAILED(listedHr) && SUCCEEDED(failure))
            failure = listedHr;
    }
    return listed;
}

// The volume may already be overwritten when GetMute fails, so `level` means nothing after false.
bool readLevel(ISimpleAudioVolume& volume, Level& level) {
    BOOL muted = FALSE;
    if (FAILED(volume.GetMasterVolume(&level.volume)) || FAILED(volume.GetMute(&muted)))
        return false;
    level.muted = muted != FALSE;
    return true;
}

} // namespace vexlo::coreaudio
