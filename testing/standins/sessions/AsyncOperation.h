#pragma once

// An operation of the stand-in provider, completed on one of its completing
// threads: with the result, with an error of its session's choosing, or
// never (until cancelled). As the system's operations do, it takes one
// Completed handler and calls it once, as the operation ends: on the
// completing thread, or at once in put_Completed when it has ended already;
// a cancelled operation calls it when its work is over. A hung operation
// never calls it and keeps it. Each handler is recorded as it is taken
// ("put_Completed agile", or "not agile" for one that answers no
// IAgileObject), called ("handler called <status>") and let go ("handler
// released").

#include <windows.h>
#include <asyncinfo.h>

#include <mutex>
#include <string>
#include <type_traits>

#include "win/ComObject.h"
#include "sessions/WinRtAbi.h"
#include "standins/sessions/Completer.h"
#include "standins/sessions/InterfaceIds.h"
#include "standins/sessions/Record.h"
#include "standins/sessions/SlimLock.h"

namespace vexlo::standins::sessions {

template <typename Result>
class AsyncOperation final
    : public vexlo::win::ComObject<AsyncOperation<Result>, vexlo::sessions::IAsyncOperation<Result>,
                                   IAsyncInfo>,
      public RecordedLife {
public:
    AsyncOperation() : RecordedLife("operation") {}

    HRESULT STDMETHODCALLTYPE put_Completed(IUnknown* handler) override {
        if (!handler)
            return E_POINTER;
        {
            std::lock_guard<SlimLock> hold(m_lock);
            if (m_handler || m_handlerCalled)
                return HRESULT(0x80000018L); // E_ILLEGAL_DELEGATE_ASSIGNMENT
            handler->AddRef();
            m_handler = handler;
        }
        record(std::string("put_Completed ") + (isAgile(handler) ? "agile" : "not agile"));
        if (m_status != Started)
            callHandler();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Completed(IUnknown** handler) override {
        std::lock_guard<SlimLock> hold(m_lock);
        *handler = m_handler;
        if (m_handler)
            m_handler->AddRef();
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
        if (m_cancellable && InterlockedCompareExchange(&m_status, Canceled, Started) == Started &&
            InterlockedCompareExchange(&m_workDone, 1, 1) == 1)
            callHandler(); // its work is over: nothing else would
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
    // A command that has reached its app answers whatever Cancel asked.
    void ignoreCancel() { m_cancellable = false; }
    // Never ends, whatever is asked of it: it keeps itself and its handler
    // for the process's life.
    void hang() {
        m_cancellable = false;
        m_hung = true;
        this->AddRef();
    }
    // Its work is over: the handler, if any, is called now if it has ended,
    // or else when it is cancelled.
    void finished() {
        if (m_hung)
            return;
        InterlockedExchange(&m_workDone, 1);
        if (InterlockedCompareExchange(&m_status, Started, Started) != Started)
            callHandler();
    }

private:
    ~AsyncOperation() override {
        if constexpr (std::is_pointer<Result>::value) {
            if (m_result)
                m_result->Release();
        }
        if (m_handler) {
            m_handler->Release();
            record("handler let go");
        }
    }

    struct IHandler : IUnknown {
        virtual HRESULT STDMETHODCALLTYPE Invoke(IUnknown* operation, AsyncStatus status) = 0;
    };

    static bool isAgile(IUnknown* handler) {
        // 94ea2b94-e9cc-49e0-c0ff-ee64ca8f5b90
        const GUID agile = {
            0x94ea2b94, 0xe9cc, 0x49e0, {0xc0, 0xff, 0xee, 0x64, 0xca, 0x8f, 0x5b, 0x90}};
        IUnknown* found = nullptr;
        if (FAILED(handler->QueryInterface(agile, reinterpret_cast<void**>(&found))) || !found)
            return false;
        found->Release();
        return true;
    }

    // Calls the handler once, then lets it go.
    void callHandler() {
        IUnknown* handler = nullptr;
        {
            std::lock_guard<SlimLock> hold(m_lock);
            if (m_handlerCalled || !m_handler)
                return;
            m_handlerCalled = true;
            handler = m_handler;
            m_handler = nullptr;
        }
        const AsyncStatus status = AsyncStatus(m_status);
        record("handler called " + std::to_string(int(status)));
        static_cast<IHandler*>(handler)->Invoke(
            static_cast<vexlo::sessions::IAsyncOperation<Result>*>(this), status);
        handler->Release();
        record("handler let go");
    }

    volatile LONG m_status = Started;
    bool m_cancellable = true;
    bool m_hung = false;
    volatile LONG m_workDone = 0;
    SlimLock m_lock;
    IUnknown* m_handler = nullptr;
    bool m_handlerCalled = false;
    Result m_result{};
    HRESULT m_error = S_OK;
};

// Runs `work` on a completing thread, holding the operation meanwhile, then
// tells the operation its work is over.
template <typename Result, typename Work>
void completeElsewhere(AsyncOperation<Result>* operation, Work work) {
    operation->AddRef();
    Completer::instance().post([operation, work] {
        work(*operation);
        operation->finished();
        operation->Release();
    });
}

} // namespace vexlo::standins::sessions
