/*
 * A media object keeps the item number it was made with and works out the name and address from it
 * on request, so it goes on describing that item after the player has moved to another. Other
 * queries are refused with their out-parameters untouched.
 */
#pragma once

// The stand-in player's current item as the control gives it
// (IWMPCore::get_currentMedia): its name and source, and nothing more.

#include <windows.h>
#include <wmp.h>

#include <functional>
#include <string>

#include "win/ComObject.h"

namespace vexlo::standins::control {

class Media final : public vexlo::win::ComObject<Media, IWMPMedia> {
public:
    // `note` records the object's making and its end, as the control's own.
    Media(LRESULT item, std::function<void(const std::string&)> note);

    // The caller owns the returned BSTR and frees it with SysFreeString; a null pointer gives
    // E_POINTER and a failed allocation E_OUTOFMEMORY.
    HRESULT STDMETHODCALLTYPE get_sourceURL(BSTR* url) override;
    HRESULT STDMETHODCALLTYPE get_name(BSTR* name) override;

    HRESULT STDMETHODCALLTYPE get_isIdentical(IWMPMedia*, VARIANT_BOOL*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE put_name(BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_imageSourceWidth(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_imageSourceHeight(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_markerCount(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE getMarkerTime(LONG, double*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE getMarkerName(LONG, BSTR*) override { return E_NOTIMPL; }
    // The length is refused, so a caller cannot work out from the position how much of the item is
    // left.
    HRESULT STDMETHODCALLTYPE get_duration(double*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_durationString(BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_attributeCount(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE getAttributeName(LONG, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE getItemInfo(BSTR, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE setItemInfo(BSTR, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE getItemInfoByAtom(LONG, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE isMemberOf(IWMPPlaylist*, VARIANT_BOOL*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE isReadOnlyItem(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }

private:
    ~Media() override;

    const LRESULT m_item;
    // The destructor calls this too, so whatever it captures must stay valid until a client drops
    // its last reference. It must not be empty: the constructor's call would throw
    // std::bad_function_call.
    const std::function<void(const std::string&)> m_note;
};

} // namespace vexlo::standins::control
