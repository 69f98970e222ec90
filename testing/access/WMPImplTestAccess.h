#pragma once

// The adapter's private operations and state, for its tests.

#include "adapters/wmp/WMPImpl.h"

namespace MediaPlayerAdapter {

struct WMPImplTestAccess {
    static bool connect(WMPImpl& adapter, int isExternal) {
        return adapter.connectToWMPRemotingProcess(isExternal);
    }
    static bool remotingProcessRunning() { return WMPImpl::isRemotingProcessRunning(); }
    static HWND remotingWindow(const WMPImpl& adapter) { return adapter.m_remotingWindow; }
    static bool& mediaPausedByUs() { return WMPImpl::s_mediaPausedByUs; }
};

} // namespace MediaPlayerAdapter
