/*
 * Answers text queries about one media item from an item number and an album flag, both fixed at
 * construction, with the inline getters passing their text through one shared helper.
 */
#pragma once

// The properties of a session's item, as its app publishes them.

#include <windows.h>

#include <string>

#include "win/ComObject.h"
#include "sessions/WinRtAbi.h"
#include "standins/sessions/InterfaceIds.h"
#include "standins/sessions/Record.h"

namespace vexlo::standins::sessions {

class MediaProperties final
    : public vexlo::win::ComObject<MediaProperties, vexlo::sessions::IMediaProperties>,
      public RecordedLife {
public:
    MediaProperties(LRESULT item, bool album)
        : RecordedLife("media properties"), m_item(item), m_album(album) {}
    HRESULT STDMETHODCALLTYPE get_Title(HSTRING* value) override;
    HRESULT STDMETHODCALLTYPE get_Subtitle(HSTRING* value) override { return give(L"", value); }
    HRESULT STDMETHODCALLTYPE get_AlbumArtist(HSTRING* value) override {
        return give(L"Stand-in Artist", value);
    }
    HRESULT STDMETHODCALLTYPE get_Artist(HSTRING* value) override {
        return give(L"Stand-in Artist", value);
    }
    // Without an album the getter still goes through give, with empty text, rather than returning
    // an error of its own.
    HRESULT STDMETHODCALLTYPE get_AlbumTitle(HSTRING* value) override {
        return give(m_album ? L"Stand-in Album" : L"", value);
    }

private:
    static HRESULT give(const std::wstring& text, HSTRING* value);
    // Neither this nor m_album changes after construction, so getters can read them from several
    // threads without a lock.
    const LRESULT m_item;
    const bool m_album;
};

} // namespace vexlo::standins::sessions
