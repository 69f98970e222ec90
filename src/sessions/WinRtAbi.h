#pragma once

// The system media sessions' WinRT interfaces, declared at the ABI: the SDK
// has no header for them. Interfaces derive from IInspectable; every method
// is stdcall, returns an HRESULT and gives its results through out-parameters
// last. Interface ids of generic instances follow the WinRT rule (a version 5
// UUID over their signature), which the tests check against this table.

#include <windows.h>
#include <asyncinfo.h>
#include <hstring.h>
#include <inspectable.h>

#include <cstdint>

namespace vexlo::sessions {

// GUIDs spelled as their text, so that a reader can compare them.
constexpr GUID guid(uint32_t a, uint16_t b, uint16_t c, uint8_t d0, uint8_t d1, uint8_t d2,
                    uint8_t d3, uint8_t d4, uint8_t d5, uint8_t d6, uint8_t d7) {
    return GUID{a, b, c, {d0, d1, d2, d3, d4, d5, d6, d7}};
}

constexpr wchar_t kManagerClass[] =
    L"Windows.Media.Control.GlobalSystemMediaTransportControlsSessionManager";
constexpr char kSessionClass[] = "Windows.Media.Control.GlobalSystemMediaTransportControlsSession";

// 2050c4ee-11a0-57de-aed7-c97c70338245
constexpr GUID kIidManagerStatics =
    guid(0x2050c4ee, 0x11a0, 0x57de, 0xae, 0xd7, 0xc9, 0x7c, 0x70, 0x33, 0x82, 0x45);
// cace8eac-e86e-504a-ab31-5ff8ff1bce49
constexpr GUID kIidManager =
    guid(0xcace8eac, 0xe86e, 0x504a, 0xab, 0x31, 0x5f, 0xf8, 0xff, 0x1b, 0xce, 0x49);
// 7148c835-9b14-5ae2-ab85-dc9b1c14e1a8
constexpr GUID kIidSession =
    guid(0x7148c835, 0x9b14, 0x5ae2, 0xab, 0x85, 0xdc, 0x9b, 0x1c, 0x14, 0xe1, 0xa8);
// 94b4b6cf-e8ba-51ad-87a7-c10ade106127
constexpr GUID kIidPlaybackInfo =
    guid(0x94b4b6cf, 0xe8ba, 0x51ad, 0x87, 0xa7, 0xc1, 0x0a, 0xde, 0x10, 0x61, 0x27);
// 00000036-0000-0000-c000-000000000046
constexpr GUID kIidAsyncInfo =
    guid(0x00000036, 0x0000, 0x0000, 0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46);

// The generic interfaces the instances below are made from.
// 9fc2b0bb-e446-44e2-aa61-9cab8f636af2
constexpr GUID kIidAsyncOperationGeneric =
    guid(0x9fc2b0bb, 0xe446, 0x44e2, 0xaa, 0x61, 0x9c, 0xab, 0x8f, 0x63, 0x6a, 0xf2);
// fcdcf02c-e5d8-4478-915a-4d90b74b83a5
constexpr GUID kIidCompletedHandlerGeneric =
    guid(0xfcdcf02c, 0xe5d8, 0x4478, 0x91, 0x5a, 0x4d, 0x90, 0xb7, 0x4b, 0x83, 0xa5);
// bbe1fa4c-b0e3-4583-baef-1f1b2e483e56
constexpr GUID kIidVectorViewGeneric =
    guid(0xbbe1fa4c, 0xb0e3, 0x4583, 0xba, 0xef, 0x1f, 0x1b, 0x2e, 0x48, 0x3e, 0x56);

// IAsyncOperation<GlobalSystemMediaTransportControlsSessionManager>
// 3eec115e-7346-5c27-8c5f-da78514a277b
constexpr GUID kIidAsyncManager =
    guid(0x3eec115e, 0x7346, 0x5c27, 0x8c, 0x5f, 0xda, 0x78, 0x51, 0x4a, 0x27, 0x7b);
// AsyncOperationCompletedHandler<GlobalSystemMediaTransportControlsSessionManager>
// 10f0074e-923d-5510-8f4a-dde37754ca0e
constexpr GUID kIidManagerCompletedHandler =
    guid(0x10f0074e, 0x923d, 0x5510, 0x8f, 0x4a, 0xdd, 0xe3, 0x77, 0x54, 0xca, 0x0e);
// IVectorView<GlobalSystemMediaTransportControlsSession>
// 9b2672da-5088-5a1d-acd9-a3fc5ef1cfa4
constexpr GUID kIidSessionVector =
    guid(0x9b2672da, 0x5088, 0x5a1d, 0xac, 0xd9, 0xa3, 0xfc, 0x5e, 0xf1, 0xcf, 0xa4);
// IAsyncOperation<bool>
// cdb5efb3-5788-509d-9be1-71ccb8a3362a
constexpr GUID kIidAsyncBool =
    guid(0xcdb5efb3, 0x5788, 0x509d, 0x9b, 0xe1, 0x71, 0xcc, 0xb8, 0xa3, 0x36, 0x2a);
// AsyncOperationCompletedHandler<bool>
// c1d3d1a2-ae17-5a5f-b5a2-bdcc8844889a
constexpr GUID kIidBoolCompletedHandler =
    guid(0xc1d3d1a2, 0xae17, 0x5a5f, 0xb5, 0xa2, 0xbd, 0xcc, 0x88, 0x44, 0x88, 0x9a);

// IGlobalSystemMediaTransportControlsSessionTimelineProperties
// ede34136-6f25-588d-8ecf-ea5b6735aaa5
constexpr GUID kIidTimelineProperties =
    guid(0xede34136, 0x6f25, 0x588d, 0x8e, 0xcf, 0xea, 0x5b, 0x67, 0x35, 0xaa, 0xa5);
// IGlobalSystemMediaTransportControlsSessionMediaProperties
// 68856cf6-adb4-54b2-ac16-05837907acb6
constexpr GUID kIidMediaProperties =
    guid(0x68856cf6, 0xadb4, 0x54b2, 0xac, 0x16, 0x05, 0x83, 0x79, 0x07, 0xac, 0xb6);
constexpr char kMediaPropertiesClass[] =
    "Windows.Media.Control.GlobalSystemMediaTransportControlsSessionMediaProperties";
// IAsyncOperation<GlobalSystemMediaTransportControlsSessionMediaProperties>
// b185e6f3-e0d8-51cb-913f-c98d48c93c46
constexpr GUID kIidAsyncMediaProperties =
    guid(0xb185e6f3, 0xe0d8, 0x51cb, 0x91, 0x3f, 0xc9, 0x8d, 0x48, 0xc9, 0x3c, 0x46);
// AsyncOperationCompletedHandler<GlobalSystemMediaTransportControlsSessionMediaProperties>
// 84593a3d-951a-55b6-8353-5205e577797b
constexpr GUID kIidMediaPropertiesCompletedHandler =
    guid(0x84593a3d, 0x951a, 0x55b6, 0x83, 0x53, 0x52, 0x05, 0xe5, 0x77, 0x79, 0x7b);

enum PlaybackStatus : int32_t {
    kClosed = 0,
    kOpened = 1,
    kChanging = 2,
    kStopped = 3,
    kPlaying = 4,
    kPaused = 5,
};

struct IPlaybackInfo : IInspectable {
    virtual HRESULT STDMETHODCALLTYPE get_Controls(IInspectable** controls) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_PlaybackStatus(int32_t* status) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_PlaybackType(IInspectable** type) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AutoRepeatMode(IInspectable** mode) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_PlaybackRate(IInspectable** rate) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsShuffleActive(IInspectable** active) = 0;
};

// IAsyncOperation<T>: GetResults writes a T (one byte for a WinRT boolean,
// an interface pointer for a class).
template <typename Result> struct IAsyncOperation : IInspectable {
    virtual HRESULT STDMETHODCALLTYPE put_Completed(IUnknown* handler) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Completed(IUnknown** handler) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetResults(Result* result) = 0;
};

// TimeSpan and DateTime are one int64 each, in 100-ns units; a DateTime
// counts from 1601-01-01 UTC, as a FILETIME does.
struct ITimelineProperties : IInspectable {
    virtual HRESULT STDMETHODCALLTYPE get_StartTime(int64_t* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_EndTime(int64_t* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_MinSeekTime(int64_t* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_MaxSeekTime(int64_t* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Position(int64_t* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_LastUpdatedTime(int64_t* value) = 0;
};

// The media properties' slots up to AlbumTitle; those after it are never called.
struct IMediaProperties : IInspectable {
    virtual HRESULT STDMETHODCALLTYPE get_Title(HSTRING* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Subtitle(HSTRING* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AlbumArtist(HSTRING* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Artist(HSTRING* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AlbumTitle(HSTRING* value) = 0;
};

struct ISession;

template <typename Item> struct IVectorView : IInspectable {
    virtual HRESULT STDMETHODCALLTYPE GetAt(uint32_t index, Item* item) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Size(uint32_t* size) = 0;
    virtual HRESULT STDMETHODCALLTYPE IndexOf(Item item, uint32_t* index, boolean* found) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMany(uint32_t start, uint32_t capacity, Item* items,
                                              uint32_t* actual) = 0;
};

// The session's slots up to TryPauseAsync; those after it are never called.
struct ISession : IInspectable {
    virtual HRESULT STDMETHODCALLTYPE get_SourceAppUserModelId(HSTRING* id) = 0;
    virtual HRESULT STDMETHODCALLTYPE
    TryGetMediaPropertiesAsync(IAsyncOperation<IMediaProperties*>** operation) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetTimelineProperties(ITimelineProperties** properties) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPlaybackInfo(IPlaybackInfo** info) = 0;
    virtual HRESULT STDMETHODCALLTYPE TryPlayAsync(IAsyncOperation<boolean>** operation) = 0;
    virtual HRESULT STDMETHODCALLTYPE TryPauseAsync(IAsyncOperation<boolean>** operation) = 0;
};

struct IManager : IInspectable {
    virtual HRESULT STDMETHODCALLTYPE GetCurrentSession(ISession** session) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetSessions(IVectorView<ISession*>** sessions) = 0;
};

struct IManagerStatics : IInspectable {
    virtual HRESULT STDMETHODCALLTYPE RequestAsync(IAsyncOperation<IManager*>** operation) = 0;
};

} // namespace vexlo::sessions
