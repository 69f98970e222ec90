#pragma once

// The completion handler an operation of a batch is given: it wakes the
// batch's wait as the operation ends, on whatever thread the provider calls
// it from. It is agile (IAgileObject), so that a provider calls it where it
// is and never marshals it to a single-threaded host thread that is blocked
// waiting for it. A provider may call or release it late, after its request,
// after endConnectionWithMediaPlayers or after the host freed the library:
// each handler holds a reference to the module it lives in, given back
// through a thread-pool work item that frees the module once the work item
// has returned, so that no code of a freed module runs. A handler holds no
// handle once its batch has ended, however long a provider keeps it.

#include <windows.h>
#include <asyncinfo.h>

#include <string>

#include "sessions/LateAnswers.h"

namespace vexlo::sessions {

// The batch's event, shared with its handlers: set by any of them, closed
// when the batch ends, after which a handler sets nothing.
class CompletionSignal {
public:
    CompletionSignal();
    CompletionSignal(const CompletionSignal&) = delete;
    CompletionSignal& operator=(const CompletionSignal&) = delete;

    void addRef() { InterlockedIncrement(&m_refs); }
    void release();
    HANDLE event() const { return m_event; }
    void set();
    void close();

private:
    ~CompletionSignal();

    volatile LONG m_refs = 1;
    SRWLOCK m_lock = SRWLOCK_INIT;
    HANDLE m_event;
};

class CompletionHandler final : public IUnknown {
public:
    // A handler answering to `iid` (AsyncOperationCompletedHandler<T>) that
    // sets `signal`. For a pause or play, `late` (or null) is told of an
    // answer that comes after the batch gave the operation up.
    CompletionHandler(const IID& iid, CompletionSignal& signal, LateAnswers* late,
                      const std::wstring& id, bool pause);
    CompletionHandler(const CompletionHandler&) = delete;
    CompletionHandler& operator=(const CompletionHandler&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // AsyncOperationCompletedHandler<T>::Invoke; `operation` is the
    // IAsyncOperation<T> that ended.
    virtual HRESULT STDMETHODCALLTYPE Invoke(IUnknown* operation, AsyncStatus status);

    // The batch stops waiting for the operation: true when it had not
    // answered yet, false when its answer came meanwhile.
    bool giveUp();

private:
    enum State : LONG { kWaiting, kAnswered, kGivenUp };

    ~CompletionHandler();

    volatile LONG m_refs = 1;
    volatile LONG m_state = kWaiting;
    const IID m_iid;
    CompletionSignal& m_signal;
    LateAnswers* m_late;
    const std::wstring m_id;
    const bool m_pause;
    HMODULE m_module = nullptr;
};

} // namespace vexlo::sessions
