#include "standins/sessions/Objects.h"

#include <winstring.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <type_traits>
#include <thread>
#include <vector>

#include "win/ComObject.h"
#include "win/ComPtr.h"
#include "standins/sessions/InterfaceIds.h"
#include "standins/sessions/Record.h"
#include "standins/common/StandinWindow.h"
#include "standins/common/StandinProtocol.h"
#include "win/TextConversion.h"
#include "standins/common/Apartment.h"

namespace vexlo::standins::sessions {

using namespace vexlo::sessions;

namespace {

using vexlo::win::ComObject;

// An operation that a thread of its own completes: with the result, with an
// error, or never (until cancelled).
template <typename Result>
class AsyncOperation final
    : public ComObject<AsyncOperation<Result>, IAsyncOperation<Result>, IAsyncInfo>,
      public RecordedLife {
public:
    AsyncOperation() : RecordedLife("operation") {}

    HRESULT STDMETHODCALLTYPE put_Completed(IUnknown*) override {
        record("put_Completed"); // the adapter must never hand us a handler
        return E_NOTIMPL;
    }
    // No handler is ever kept, so a caller learns of completion by polling get_Status.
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
        // An interface result gets a reference of the caller's own, since the operation releases
        // its one on destruction; a boolean is simply copied.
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
        *code = m_status == Error ? E_FAIL : S_OK;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Cancel() override {
        record("Cancel");
        // Takes effect from Started alone: after Completed or Error the exchange changes nothing
        // and the call still returns S_OK. The work is not interrupted, and its later complete or
        // fail leaves the status Canceled.
        InterlockedCompareExchange(&m_status, Canceled, Started);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Close() override { return S_OK; }

    // From the completing thread.
    void complete(Result result) {
        m_result = result;
        InterlockedCompareExchange(&m_status, Completed, Started);
    }
    void fail() { InterlockedCompareExchange(&m_status, Error, Started); }

private:
    // Covers a result that was never fetched, or that arrived after a Cancel; a null one means
    // that no work completed the operation.
    ~AsyncOperation() override {
        if constexpr (std::is_pointer<Result>::value) {
            if (m_result)
                m_result->Release();
        }
    }

    volatile LONG m_status = Started;
    Result m_result{};
};

// The provider's completing threads: operations complete there, as the
// system's do elsewhere, several at a time, as sessions of different apps
// answer each on its own. A few threads for the process's life, started on
// first need: a thread per operation would start late under load (a new
// thread waits for the loader), and the operation with it.
class Completer {
public:
    static Completer& instance() {
        // The language guards the making of a local static, so the first caller, and others that
        // come meanwhile, wait here through the warm-up. It is never destroyed, because the
        // detached threads use its members until the process ends.
        static Completer* s_instance = new Completer; // lives as long as the process
        return *s_instance;
    }
    void post(std::function<void()> work) {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_work.push_back(std::move(work));
        }
        m_changed.notify_one();
    }

private:
    static const int kThreads = 4;

    Completer() {
        // Started in the body, when every member is already constructed, since serve uses the lock
        // and the queue at once.
        for (int i = 0; i < kThreads; ++i)
            std::thread([this] { serve(); }).detach();
        // Each thread takes one of these and holds it until all have one:
        // every thread has woken once before the first operation, so that
        // what a thread sets up on its first wake is not counted against a
        // caller's later requests.
        for (int i = 0; i < kThreads; ++i) {
            // Posts on this object, not through instance(), whose static is still being made: a
            // completing thread that called it would wait for this constructor, which waits for
            // that thread.
            post([this] {
                std::unique_lock<std::mutex> hold(m_warmUp);
                ++m_awake;
                m_allAwake.notify_all();
                // Gives up m_warmUp while it waits, so that the others can count themselves. The
                // first three to arrive wait with counts of 1, 2 and 3; the fourth makes it 4 and
                // lets all of them go on.
                m_allAwake.wait(hold, [this] { return m_awake == kThreads; });
            });
        }
        std::unique_lock<std::mutex> hold(m_warmUp);
        m_allAwake.wait(hold, [this] { return m_awake == kThreads; });
    }

    void serve() {
        for (;;) {
            std::function<void()> work;
            {
                std::unique_lock<std::mutex> hold(m_lock);
                // The condition is tested under the lock before sleeping, so work posted while all
                // four threads were busy is not missed, nor is a spurious wake taken for work.
                m_changed.wait(hold, [this] { return !m_work.empty(); });
                work = std::move(m_work.front());
                m_work.pop_front();
            }
            // Run without the lock: a session that sleeps for 600 ms then holds up one thread
            // while the other three go on taking work.
            work();
        }
    }

    std::mutex m_warmUp;
    std::condition_variable m_allAwake;
    int m_awake = 0;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_work;
};

// Runs `work` on the completing thread, holding the operation meanwhile.
template <typename Result, typename Work>
void completeElsewhere(AsyncOperation<Result>* operation, Work work) {
    // The queued work's own reference: the caller may release its one before the work runs, and
    // the work may finish before the caller has the pointer.
    operation->AddRef();
    Completer::instance().post([operation, work] {
        work(*operation);
        operation->Release();
    });
}

// A snapshot: the status stays as it was when GetPlaybackInfo made the object, so a caller asks
// the session again to see a change.
class PlaybackInfo final : public ComObject<PlaybackInfo, IPlaybackInfo>, public RecordedLife {
public:
    explicit PlaybackInfo(int32_t status) : RecordedLife("playback info"), m_status(status) {}
    HRESULT STDMETHODCALLTYPE get_Controls(IInspectable**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_PlaybackStatus(int32_t* status) override {
        if (!inApartment())
            return CO_E_NOTINITIALIZED;
        *status = m_status;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_PlaybackType(IInspectable**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_AutoRepeatMode(IInspectable**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_PlaybackRate(IInspectable**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_IsShuffleActive(IInspectable**) override { return E_NOTIMPL; }

private:
    const int32_t m_status;
};

// The item's properties, as the session's app publishes them.
class MediaProperties final : public ComObject<MediaProperties, IMediaProperties>,
                              public RecordedLife {
public:
    explicit MediaProperties(LRESULT item) : RecordedLife("media properties"), m_item(item) {}
    HRESULT STDMETHODCALLTYPE get_Title(HSTRING* value) override {
        return give(vexlo::standins::standinItemName(m_item), value);
    }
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
    static HRESULT give(const std::wstring& text, HSTRING* value) {
        if (!inApartment())
            return CO_E_NOTINITIALIZED;
        return WindowsCreateString(text.c_str(), UINT32(text.size()), value);
    }
    const LRESULT m_item;
};

// The timeline as the session's app last published it, or all zero when it
// publishes none.
class TimelineProperties final : public ComObject<TimelineProperties, ITimelineProperties>,
                                 public RecordedLife {
public:
    TimelineProperties(int64_t position, int64_t updated)
        : RecordedLife("timeline"), m_position(position), m_updated(updated) {}
    HRESULT STDMETHODCALLTYPE get_StartTime(int64_t* value) override { return give(0, value); }
    HRESULT STDMETHODCALLTYPE get_EndTime(int64_t* value) override {
        // An m_updated of zero marks a session that publishes no timeline, and its length is then
        // zero as well.
        return give(m_updated ? kItemLength : 0, value);
    }
    HRESULT STDMETHODCALLTYPE get_MinSeekTime(int64_t* value) override { return give(0, value); }
    HRESULT STDMETHODCALLTYPE get_MaxSeekTime(int64_t* value) override {
        return give(m_updated ? kItemLength : 0, value);
    }
    HRESULT STDMETHODCALLTYPE get_Position(int64_t* value) override {
        return give(m_position, value);
    }
    HRESULT STDMETHODCALLTYPE get_LastUpdatedTime(int64_t* value) override {
        return give(m_updated, value);
    }

private:
    // In 100-ns units: 240 s times 10,000,000 is 2,400,000,000, more than a signed 32-bit number
    // holds, hence the LL.
    static const int64_t kItemLength = 240LL * 10000000; // four minutes
    static HRESULT give(int64_t number, int64_t* value) {
        if (!inApartment())
            return CO_E_NOTINITIALIZED;
        *value = number;
        return S_OK;
    }
    const int64_t m_position, m_updated;
};

// The system time as a DateTime: 100-ns units since 1601-01-01 UTC.
int64_t dateTimeNow() {
    FILETIME now = {};
    GetSystemTimeAsFileTime(&now);
    // Widened before the shift, since shifting a 32-bit value by 32 is undefined.
    return int64_t((uint64_t(now.dwHighDateTime) << 32) | now.dwLowDateTime);
}

// A session's status, from what its app published.
int32_t playbackStatusOf(HWND window) {
    // Translates between two enumerations that use the same names in different namespaces; any
    // other value counts as closed.
    switch (vexlo::standins::publishedBy(window, vexlo::standins::kPublishedState)) {
    case vexlo::standins::kPlaying:
        return vexlo::sessions::kPlaying;
    case vexlo::standins::kPaused:
        return vexlo::sessions::kPaused;
    case vexlo::standins::kStopped:
        return vexlo::sessions::kStopped;
    case vexlo::standins::kChanging:
        return vexlo::sessions::kChanging;
    default:
        return vexlo::sessions::kClosed;
    }
}

class Session final : public ComObject<Session, ISession>, public RecordedLife {
public:
    Session(HWND window, std::wstring id) : RecordedLife("session"), m_window(window), m_id(id) {}

    HRESULT STDMETHODCALLTYPE get_SourceAppUserModelId(HSTRING* id) override;
    HRESULT STDMETHODCALLTYPE
    TryGetMediaPropertiesAsync(IAsyncOperation<IMediaProperties*>** result) override {
        if (!inApartment())
            return CO_E_NOTINITIALIZED;
        auto* operation = new AsyncOperation<IMediaProperties*>;
        const HWND window = m_window;
        // Captures the window and not this, as the session may be released before the work runs.
        // The item is read on completion, so a change made in the meantime shows.
        completeElsewhere(operation, [window](AsyncOperation<IMediaProperties*>& done) {
            done.complete(new MediaProperties(
                vexlo::standins::publishedBy(window, vexlo::standins::kPublishedItem)));
        });
        *result = operation;
        return S_OK;
    }
    // Gives the position as last published, not advanced to the present, with the time it was
    // published. A position of 30000 ms published 1500 ms ago comes out as 300,000,000 with a time
    // 15,000,000 units before now.
    HRESULT STDMETHODCALLTYPE GetTimelineProperties(ITimelineProperties** result) override {
        if (!inApartment())
            return CO_E_NOTINITIALIZED;
        using vexlo::standins::publishedBy;
        if (!publishedBy(m_window, vexlo::standins::kPublishedTimeline)) {
            *result = new TimelineProperties(0, 0);
            return S_OK;
        }
        // Unsigned 32-bit subtraction stays right when the tick count wraps, after about 49.7
        // days: published at 0xFFFFFF00 and read at 0x00000100, the age is 0x200, or 512 ms.
        const DWORD age =
            GetTickCount() - DWORD(publishedBy(m_window, vexlo::standins::kPublishedTick));
        *result = new TimelineProperties(
            int64_t(publishedBy(m_window, vexlo::standins::kPublishedPosition)) * 10000,
            dateTimeNow() - int64_t(age) * 10000);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPlaybackInfo(IPlaybackInfo** info) override {
        if (!inApartment())
            return CO_E_NOTINITIALIZED;
        *info = new PlaybackInfo(playbackStatusOf(m_window));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE TryPlayAsync(IAsyncOperation<boolean>** operation) override {
        return tryCommand(false, operation);
    }
    HRESULT STDMETHODCALLTYPE TryPauseAsync(IAsyncOperation<boolean>** operation) override {
        return tryCommand(true, operation);
    }

private:
    // Both commands share this path. S_OK here says that the operation has been started; how the
    // command fared comes through the operation.
    HRESULT tryCommand(bool pause, IAsyncOperation<boolean>** result) {
        if (!inApartment())
            return CO_E_NOTINITIALIZED;
        record("session " + vexlo::win::narrow(m_id, CP_UTF8) + (pause ? " pause" : " play") +
               " apartment " + std::to_string(vexlo::standins::apartmentType()));
        auto* operation = new AsyncOperation<boolean>;
        const HWND window = m_window;
        completeElsewhere(operation, [window, pause](AsyncOperation<boolean>& done) {
            switch (vexlo::standins::publishedBy(window, vexlo::standins::kPublishedSessionMode)) {
            // Returning without a completion leaves the operation Started until a Cancel. The next
            // two modes do end it, but without touching the window.
            case vexlo::standins::kSessionNever:
                return;
            case vexlo::standins::kSessionFail:
                return done.fail();
            case vexlo::standins::kSessionFalse:
                return done.complete(false);
            case vexlo::standins::kSessionSlow:
                Sleep(600); // holds up a completing thread, as a busy app would
                break;
            default:
                break;
            }
            // Comes before complete, so that a caller that sees Completed finds the command
            // already passed to the window.
            vexlo::standins::operateStandinWindow(window, pause ? vexlo::standins::kSessionPause
                                                                : vexlo::standins::kSessionPlay);
            done.complete(true);
        });
        *result = operation;
        return S_OK;
    }

    const HWND m_window;
    const std::wstring m_id;
};

class SessionVector final : public ComObject<SessionVector, IVectorView<ISession*>>,
                            public RecordedLife {
public:
    // Takes over the references in the vector without adding any; the destructor releases them.
    explicit SessionVector(std::vector<ISession*> sessions)
        : RecordedLife("session list"), m_sessions(std::move(sessions)) {}
    HRESULT STDMETHODCALLTYPE GetAt(uint32_t index, ISession** item) override {
        if (!inApartment())
            return CO_E_NOTINITIALIZED;
        // With two sessions, indexes 0 and 1 are valid and 2 fails here, leaving item untouched.
        if (index >= m_sessions.size())
            return HRESULT(0x8000000BL); // E_BOUNDS
        *item = m_sessions[index];
        (*item)->AddRef();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Size(uint32_t* size) override {
        if (!inApartment())
            return CO_E_NOTINITIALIZED;
        *size = uint32_t(m_sessions.size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE IndexOf(ISession*, uint32_t*, boolean*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetMany(uint32_t, uint32_t, ISession**, uint32_t*) override {
        return E_NOTIMPL;
    }

private:
    ~SessionVector() override {
        for (ISession* session : m_sessions)
            session->Release();
    }
    std::vector<ISession*> m_sessions;
};

class Manager final : public ComObject<Manager, IManager>, public RecordedLife {
public:
    Manager() : RecordedLife("manager") {}
    HRESULT STDMETHODCALLTYPE GetCurrentSession(ISession**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetSessions(IVectorView<ISession*>** sessions) override;
};

// Called by EnumWindows for each top-level window; TRUE keeps the search going, so that it does
// not stop at the first session window.
BOOL CALLBACK collectSessionWindow(HWND window, LPARAM context) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (wcscmp(name, vexlo::standins::kSessionWindowClass) == 0)
        reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
    return TRUE;
}

HRESULT Manager::GetSessions(IVectorView<ISession*>** result) {
    if (!inApartment())
        return CO_E_NOTINITIALIZED;
    std::vector<HWND> windows;
    EnumWindows(collectSessionWindow, reinterpret_cast<LPARAM>(&windows));
    // Window enumeration follows the stacking order, which changes as windows are raised; sorting
    // by handle keeps the list in the same order from call to call while the windows stay the
    // same.
    std::sort(windows.begin(), windows.end());
    std::vector<ISession*> sessions;
    for (const HWND window : windows) {
        wchar_t title[256] = {};
        // The title serves as the session's id, cut to 255 characters; when it cannot be read the
        // id is empty.
        GetWindowTextW(window, title, 256);
        sessions.push_back(new Session(window, title));
    }
    *result = new SessionVector(std::move(sessions));
    return S_OK;
}

class Factory final : public ComObject<Factory, IActivationFactory, IManagerStatics>,
                      public RecordedLife {
public:
    Factory() : RecordedLife("factory") {}
    HRESULT STDMETHODCALLTYPE ActivateInstance(IInspectable** instance) override {
        *instance = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE RequestAsync(IAsyncOperation<IManager*>** result) override {
        if (!inApartment())
            return CO_E_NOTINITIALIZED;
        record("RequestAsync apartment " + std::to_string(vexlo::standins::apartmentType()));
        auto* operation = new AsyncOperation<IManager*>;
        // The factory keeps no manager: each request makes a new one.
        completeElsewhere(operation, [](AsyncOperation<IManager*>& done) {
            IManager* manager = new Manager;
            done.complete(manager); // the operation holds it from here
        });
        *result = operation;
        return S_OK;
    }
};

} // namespace

// The caller takes over the reference that the new factory starts with.
IActivationFactory* newFactory() {
    return new Factory;
}

HRESULT Session::get_SourceAppUserModelId(HSTRING* id) {
    if (!inApartment())
        return CO_E_NOTINITIALIZED;
    return WindowsCreateString(m_id.c_str(), UINT32(m_id.size()), id);
}

} // namespace vexlo::standins::sessions
