#pragma once

// The ids the COM kit answers the provider's interfaces by: declared at the
// ABI, they carry none that __uuidof could find, so each has its overload,
// found by argument-dependent lookup.

#include "sessions/WinRtAbi.h"

namespace vexlo::sessions {

inline GUID interfaceId(IManagerStatics*) {
    return kIidManagerStatics;
}
inline GUID interfaceId(IManager*) {
    return kIidManager;
}
inline GUID interfaceId(ISession*) {
    return kIidSession;
}
inline GUID interfaceId(IVectorView<ISession*>*) {
    return kIidSessionVector;
}
inline GUID interfaceId(IPlaybackInfo*) {
    return kIidPlaybackInfo;
}
inline GUID interfaceId(IMediaProperties*) {
    return kIidMediaProperties;
}
inline GUID interfaceId(ITimelineProperties*) {
    return kIidTimelineProperties;
}
inline GUID interfaceId(IAsyncOperation<IManager*>*) {
    return kIidAsyncManager;
}
inline GUID interfaceId(IAsyncOperation<IMediaProperties*>*) {
    return kIidAsyncMediaProperties;
}
inline GUID interfaceId(IAsyncOperation<boolean>*) {
    return kIidAsyncBool;
}

} // namespace vexlo::sessions
