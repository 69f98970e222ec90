/*
 * Lists the system's media sessions and runs the asynchronous calls on them. Each such call passes
 * through addTo, which enters it into an OperationBatch and notes its number; after the batch has
 * waited, resultOf uses that number to fetch the outcome. Starting, waiting and collecting must
 * therefore come in this order, with the same batch. Raw pointers and strings that WinRT hands out
 * are taken over by ComPtr::adopt or textOf.
 */
#include "adapters/sessions/SessionList.h"

namespace vexlo::sessions {

namespace {

// Adds the operation a call started (answering `hr`) to `batch`.
template <typename Result>
Pending<Result> addTo(OperationBatch& batch, HRESULT hr,
                      vexlo::win::ComPtr<IAsyncOperation<Result>> operation, DWORD deadline) {
    Pending<Result> pending;
    vexlo::win::ComPtr<IAsyncInfo> info;
    if (SUCCEEDED(hr) && operation)
        hr = operation->QueryInterface(kIidAsyncInfo, info.receiveVoid());
    // A call may succeed and yet hand over no operation. It is entered as failed, like one that
    // did not start, so every Pending has a number and an outcome.
    if (SUCCEEDED(hr) && !info)
        hr = E_POINTER;
    pending.number = batch.add(info.get(), deadline, hr);
    pending.operation = std::move(operation);
    return pending;
}

// The result of a completed operation: empty, or why there is none.
template <typename Result>
std::string resultOf(OperationBatch& batch, Pending<Result>& pending, Result& result) {
    // GetResults is asked only when the outcome is empty. Otherwise `result` keeps the caller's
    // initial value, so callers set it to null or zero first.
    std::string why = batch.outcome(pending.number);
    if (why.empty()) {
        const HRESULT hr = pending.operation->GetResults(&result);
        if (FAILED(hr))
            why = failedText(hr);
    }
    return why;
}

// Takes over the HSTRING: its text is copied, then it is deleted, so the caller must not use it
// again.
std::wstring textOf(const Combase& combase, HSTRING text) {
    std::wstring value = combase.text(text);
    combase.deleteString(text);
    return value;
}

} // namespace

std::vector<ListedSession> listSessions(const Combase& combase, DWORD deadline) {
    std::vector<ListedSession> listed;
    vexlo::win::ComPtr<IManagerStatics> statics;
    if (FAILED(combase.activationFactory(kManagerClass, kIidManagerStatics, statics.receiveVoid())))
        return listed;
    vexlo::win::ComPtr<IAsyncOperation<IManager*>> request;
    const HRESULT hr = statics->RequestAsync(request.receive());
    IManager* rawManager = nullptr;
    {
        // The batch and the operation end with this block; only rawManager leaves it, with a
        // reference that adopt() takes over below.
        OperationBatch batch;
        Pending<IManager*> pending = addTo(batch, hr, request, deadline);
        batch.wait();
        if (!resultOf(batch, pending, rawManager).empty() || !rawManager)
            return listed;
    }
    const auto manager = vexlo::win::ComPtr<IManager>::adopt(rawManager);
    vexlo::win::ComPtr<IVectorView<ISession*>> sessions;
    uint32_t size = 0;
    if (FAILED(manager->GetSessions(sessions.receive())) || !sessions ||
        FAILED(sessions->get_Size(&size)))
        return listed;
    for (uint32_t index = 0; index < size; ++index) {
        ISession* raw = nullptr;
        if (FAILED(sessions->GetAt(index, &raw)) || !raw)
            continue;
        // A session whose id cannot be read stays in the list with an empty id, while one that
        // GetAt does not deliver is left out.
        ListedSession entry{vexlo::win::ComPtr<ISession>::adopt(raw), std::wstring(), 0, 0, -1};
        HSTRING id = nullptr;
        if (SUCCEEDED(entry.session->get_SourceAppUserModelId(&id)))
            entry.id = textOf(combase, id);
        entry.status = playbackStatusOf(*entry.session.get());
        listed.push_back(std::move(entry));
    }
    // Numbers the sessions that share an id. Ids A, B, A get positions 0, 0, 1 and counts 2, 1, 2,
    // as each entry also counts itself. Comparing addresses gives the list order because both are
    // elements of the same vector, which must be complete by now.
    for (ListedSession& entry : listed) {
        for (const ListedSession& other : listed) {
            if (other.id == entry.id) {
                if (&other < &entry)
                    ++entry.position;
                ++entry.sessionsOfId;
            }
        }
    }
    return listed;
}

int32_t playbackStatusOf(ISession& session) {
    vexlo::win::ComPtr<IPlaybackInfo> info;
    int32_t status = -1;
    if (FAILED(session.GetPlaybackInfo(info.receive())) || !info ||
        FAILED(info->get_PlaybackStatus(&status)))
        return -1;
    return status;
}

Pending<boolean> startCommand(ISession& session, bool pause, OperationBatch& batch,
                              DWORD deadline) {
    vexlo::win::ComPtr<IAsyncOperation<boolean>> operation;
    const HRESULT hr = pause ? session.TryPauseAsync(operation.receive())
                             : session.TryPlayAsync(operation.receive());
    return addTo(batch, hr, operation, deadline);
}

// Tells two refusals apart: an operation that did not complete gives the batch's reason, and one
// that completed may still have answered false.
std::string commandOutcome(OperationBatch& batch, Pending<boolean>& command) {
    boolean done = 0; // one byte: a WinRT boolean
    const std::string why = resultOf(batch, command, done);
    if (!why.empty())
        return why;
    return done ? std::string() : "answered false";
}

Pending<IMediaProperties*> startPropertiesRead(ISession& session, OperationBatch& batch,
                                               DWORD deadline) {
    vexlo::win::ComPtr<IAsyncOperation<IMediaProperties*>> operation;
    const HRESULT hr = session.TryGetMediaPropertiesAsync(operation.receive());
    return addTo(batch, hr, operation, deadline);
}

// A read that failed leaves `whereabouts` as it was. After a successful one `item` has three
// entries, empty where a part is missing, and one text among them is enough for hasItem: a title
// alone will do.
void notePropertiesRead(const Combase& combase, OperationBatch& batch,
                        Pending<IMediaProperties*>& read, vexlo::resume::Whereabouts& whereabouts) {
    IMediaProperties* raw = nullptr;
    if (!resultOf(batch, read, raw).empty() || !raw)
        return;
    const auto properties = vexlo::win::ComPtr<IMediaProperties>::adopt(raw);
    // The item's title, artist and album title, in that order.
    whereabouts.item.assign(3, std::wstring());
    // The order of the getters fixes the index in `item`, so two items can be compared part by
    // part.
    const decltype(&IMediaProperties::get_Title) parts[] = {&IMediaProperties::get_Title,
                                                            &IMediaProperties::get_Artist,
                                                            &IMediaProperties::get_AlbumTitle};
    for (size_t i = 0; i < 3; ++i) {
        HSTRING text = nullptr;
        if (SUCCEEDED((properties.get()->*parts[i])(&text))) {
            whereabouts.item[i] = textOf(combase, text);
            whereabouts.hasItem = whereabouts.hasItem || !whereabouts.item[i].empty();
        }
    }
}

void noteTimeline(ISession& session, vexlo::resume::Whereabouts& whereabouts) {
    vexlo::win::ComPtr<ITimelineProperties> timeline;
    // Read into locals first, so that a failure in either getter leaves `whereabouts` untouched.
    int64_t position = 0, updated = 0;
    if (FAILED(session.GetTimelineProperties(timeline.receive())) || !timeline ||
        FAILED(timeline->get_Position(&position)) ||
        FAILED(timeline->get_LastUpdatedTime(&updated)))
        return;
    // Position 0 with an update time is a real position, the start of an item; only when both are
    // zero does the app publish none.
    whereabouts.hasPosition = position != 0 || updated != 0;
    whereabouts.position = position;
    whereabouts.publishedAt = updated;
}

int64_t systemTimeNow() {
    FILETIME now = {};
    GetSystemTimeAsFileTime(&now);
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    // The result has the unit and epoch of publishedAt, so the two can be compared.
    return int64_t((uint64_t(now.dwHighDateTime) << 32) | now.dwLowDateTime);
}

} // namespace vexlo::sessions
