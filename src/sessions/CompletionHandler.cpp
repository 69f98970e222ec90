#include "sessions/CompletionHandler.h"

#include "sessions/WinRtAbi.h"
#include "win/ExclusiveLock.h"

namespace vexlo::sessions {

namespace {

// 94ea2b94-e9cc-49e0-c0ff-ee64ca8f5b90
constexpr GUID kIidAgileObject =
    guid(0x94ea2b94, 0xe9cc, 0x49e0, 0xc0, 0xff, 0xee, 0x64, 0xca, 0x8f, 0x5b, 0x90);

// A reference to the module this code lives in.
HMODULE holdThisModule() {
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                            reinterpret_cast<LPCWSTR>(&holdThisModule), &module))
        return nullptr;
    return module;
}

// Runs on a pool thread; the pool frees the module after it has returned.
void CALLBACK giveModuleBack(PTP_CALLBACK_INSTANCE instance, void* module) {
    FreeLibraryWhenCallbackReturns(instance, static_cast<HMODULE>(module));
}

// Freeing the module here could unmap the code that is running; the pool
// frees it once out of it. When no work item can be queued the reference
// is kept: a module that stays is safe, one freed under us is not.
void giveBack(HMODULE module) {
    if (module)
        TrySubmitThreadpoolCallback(giveModuleBack, module, nullptr);
}

} // namespace

CompletionSignal::CompletionSignal() : m_event(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}

CompletionSignal::~CompletionSignal() {
    close();
}

void CompletionSignal::release() {
    if (InterlockedDecrement(&m_refs) == 0)
        delete this;
}

void CompletionSignal::set() {
    vexlo::win::ExclusiveLock hold(m_lock);
    if (m_event)
        SetEvent(m_event);
}

void CompletionSignal::close() {
    vexlo::win::ExclusiveLock hold(m_lock);
    if (m_event)
        CloseHandle(m_event);
    m_event = nullptr;
}

CompletionHandler::CompletionHandler(const IID& iid, CompletionSignal& signal, LateAnswers* late,
                                     const std::wstring& id, bool pause)
    : m_iid(iid), m_signal(signal), m_late(late), m_id(id), m_pause(pause),
      m_module(holdThisModule()) {
    m_signal.addRef();
    if (m_late)
        m_late->addRef();
}

CompletionHandler::~CompletionHandler() {
    if (m_late)
        m_late->release();
    m_signal.release();
}

HRESULT CompletionHandler::QueryInterface(REFIID iid, void** object) {
    if (!object)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, m_iid) ||
        IsEqualIID(iid, kIidAgileObject)) {
        *object = static_cast<IUnknown*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CompletionHandler::AddRef() {
    return ULONG(InterlockedIncrement(&m_refs));
}

ULONG CompletionHandler::Release() {
    const LONG left = InterlockedDecrement(&m_refs);
    if (left == 0) {
        const HMODULE module = m_module;
        delete this;
        giveBack(module);
    }
    return ULONG(left);
}

HRESULT CompletionHandler::Invoke(IUnknown* operation, AsyncStatus status) {
    if (InterlockedCompareExchange(&m_state, kAnswered, kWaiting) == kWaiting) {
        m_signal.set();
        return S_OK;
    }
    // Given up at its deadline: the batch reads nothing more of it.
    if (m_late && operation && status == Completed)
        m_late->note(m_id, m_pause, static_cast<IAsyncOperation<boolean>*>(operation));
    return S_OK;
}

bool CompletionHandler::giveUp() {
    return InterlockedCompareExchange(&m_state, kGivenUp, kWaiting) == kWaiting;
}

} // namespace vexlo::sessions
