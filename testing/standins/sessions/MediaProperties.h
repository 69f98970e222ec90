#pragma once

// The properties of a session's item, as its app publishes them.

#include <windows.h>

#include <string>

#include "win/ComObject.h"
#include "adapters/sessions/WinRtAbi.h"
#include "standins/sessions/InterfaceIds.h"
#include "standins/sessions/Record.h"

namespace vexlo::standins::sessions {

class MediaProperties final
    : public vexlo::win::ComObject<MediaProperties, vexlo::sessions::IMediaProperties>,
      public RecordedLife {
public:
    explicit MediaProperties(LRESULT item) : RecordedLife("media properties"), m_item(item) {}
    HRESULT STDMETHODCALLTYPE get_Title(HSTRING* value) override;
    HRESULT STDMETHODCALLTYPE get_Subtitle(HSTRING* value) override { return give(L"", value); }
    HRESULT STDMETHODCALLTYPE get_AlbumArtist(HSTRING* value) override {
        return give(L"Stand-in Artist", value);
    }
    HRESULT STDMETHODCALLTYPE get_Artist(HSTRING* value) override {
        return give(L"Stand-in Artist", value);
    }
    HRESULT STDMETHODCALLTYPE get_AlbumTitle(HSTRING* value) override {
        return give(L"Stand-in Album", value);
    }

private:
    static HRESULT give(const std::wstring& text, HSTRING* value);
    const LRESULT m_item;
};

} // namespace vexlo::standins::sessions
