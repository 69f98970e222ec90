#pragma once

// An operation of the stand-in provider, completed on one of its completing
// threads: with the result, with an error of its session's choosing, or
// never (until cancelled).

#include <windows.h>
#include <asyncinfo.h>

#include <type_traits>

#include "win/ComObject.h"
#include "sessions/WinRtAbi.h"
#include "standins/sessions/Completer.h"
#include "standins/sessions/InterfaceIds.h"
#include "standins/sessions/Record.h"

namespace vexlo::standins::sessions {

template <typename Result>
class AsyncOperation final
    : public vexlo::win::ComObject<AsyncOperation<Result>, vexlo::sessions::IAsyncOperation<Result>,
                                   IAsyncInfo>,
      public RecordedLife {
public:
    AsyncOperation() : RecordedLife("operation") {}

    HRESULT STDMETHODCALLTYPE put_Completed(IUnknown*) override {
        record("put_Completed"); // the adapter must never hand us a handler
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_Completed(IUnknown** handler) override {
        *handler = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetResults(Result* result) override {
        if (!inApartment())
            return CO_E_NOTINITIALIZED;
        if (m_status != Completed)
            return HRESULT(0x8000000EL) /* E_ILLEGAL_METHOD_CALL */;
        *result = m_result;
        if constexpr (std::is_pointer<Result>::value)
            (*result)->AddRef();
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_Id(unsigned* id) override {
        *id = 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Status(AsyncStatus* status) override {
        if (!inApartment())
            return CO_E_NOTINITIALIZED;
        *status = AsyncStatus(m_status);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_ErrorCode(HRESULT* code) override {
        *code = m_status == Error ? m_error : S_OK;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Cancel() override {
        record("Cancel");
        InterlockedCompareExchange(&m_status, Canceled, Started);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Close() override { return S_OK; }

    // From the completing thread.
    void complete(Result result) {
        m_result = result;
        InterlockedCompareExchange(&m_status, Completed, Started);
    }
    void fail(HRESULT error) {
        m_error = error;
        InterlockedCompareExchange(&m_status, Error, Started);
    }

private:
    ~AsyncOperation() override {
        if constexpr (std::is_pointer<Result>::value) {
            if (m_result)
                m_result->Release();
        }
    }

    volatile LONG m_status = Started;
    Result m_result{};
    HRESULT m_error = S_OK;
};

// Runs `work` on a completing thread, holding the operation meanwhile.
template <typename Result, typename Work>
void completeElsewhere(AsyncOperation<Result>* operation, Work work) {
    operation->AddRef();
    Completer::instance().post([operation, work] {
        work(*operation);
        operation->Release();
    });
}

} // namespace vexlo::standins::sessions
