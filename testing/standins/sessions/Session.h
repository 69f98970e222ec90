#pragma once

// One session: a stand-in player started with --session, whose window is
// titled with its app id. What it reports is what the player published as
// properties of its window; its commands go to the player.

#include <windows.h>

#include <string>

#include "win/ComObject.h"
#include "sessions/WinRtAbi.h"
#include "standins/sessions/InterfaceIds.h"
#include "standins/sessions/Record.h"

namespace vexlo::standins::sessions {

class Session final : public vexlo::win::ComObject<Session, vexlo::sessions::ISession>,
                      public RecordedLife {
public:
    Session(HWND window, std::wstring id) : RecordedLife("session"), m_window(window), m_id(id) {}

    HRESULT STDMETHODCALLTYPE get_SourceAppUserModelId(HSTRING* id) override;
    HRESULT STDMETHODCALLTYPE TryGetMediaPropertiesAsync(
        vexlo::sessions::IAsyncOperation<vexlo::sessions::IMediaProperties*>** result) override;
    HRESULT STDMETHODCALLTYPE
    GetTimelineProperties(vexlo::sessions::ITimelineProperties** result) override;
    HRESULT STDMETHODCALLTYPE GetPlaybackInfo(vexlo::sessions::IPlaybackInfo** info) override;
    HRESULT STDMETHODCALLTYPE
    TryPlayAsync(vexlo::sessions::IAsyncOperation<boolean>** operation) override {
        return tryCommand(false, operation);
    }
    HRESULT STDMETHODCALLTYPE
    TryPauseAsync(vexlo::sessions::IAsyncOperation<boolean>** operation) override {
        return tryCommand(true, operation);
    }

private:
    HRESULT tryCommand(bool pause, vexlo::sessions::IAsyncOperation<boolean>** result);

    const HWND m_window;
    const std::wstring m_id;
};

} // namespace vexlo::standins::sessions
