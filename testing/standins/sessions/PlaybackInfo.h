/*
 * Gives a caller a session's playback status as one fixed number, which Session::GetPlaybackInfo
 * has already converted from the player's own constant to the WinRT one.
 */
#pragma once

// A session's playback information: its status, as its app last published it.

#include <cstdint>

#include "win/ComObject.h"
#include "sessions/WinRtAbi.h"
#include "standins/sessions/InterfaceIds.h"
#include "standins/sessions/Record.h"

namespace vexlo::standins::sessions {

class PlaybackInfo final
    : public vexlo::win::ComObject<PlaybackInfo, vexlo::sessions::IPlaybackInfo>,
      public RecordedLife {
public:
    explicit PlaybackInfo(int32_t status) : RecordedLife("playback info"), m_status(status) {}
    // Like the other getters that return E_NOTIMPL, leaves the out parameter unwritten.
    HRESULT STDMETHODCALLTYPE get_Controls(IInspectable**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_PlaybackStatus(int32_t* status) override;
    HRESULT STDMETHODCALLTYPE get_PlaybackType(IInspectable**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_AutoRepeatMode(IInspectable**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_PlaybackRate(IInspectable**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_IsShuffleActive(IInspectable**) override { return E_NOTIMPL; }

private:
    // Const, so the object is a snapshot: a status published later shows only in the object a new
    // GetPlaybackInfo call makes.
    const int32_t m_status;
};

} // namespace vexlo::standins::sessions
