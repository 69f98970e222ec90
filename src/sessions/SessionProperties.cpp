#include "sessions/SessionProperties.h"

#include <cstdint>

#include "sessions/OperationBatch.h"
#include "sessions/PendingOperation.h"
#include "sessions/RequestDeadline.h"
#include "sessions/WinRtAbi.h"
#include "sessions/WinRtString.h"
#include "win/ComPtr.h"

namespace vexlo::sessions {

namespace {

// TryGetMediaPropertiesAsync, started into `batch` until `deadline`.
Pending<IMediaProperties*> startPropertiesRead(ISession& session, OperationBatch& batch,
                                               DWORD deadline) {
    vexlo::win::ComPtr<IAsyncOperation<IMediaProperties*>> operation;
    const HRESULT hr = session.TryGetMediaPropertiesAsync(operation.receive());
    return addTo(batch, hr, operation, deadline);
}

// Its item into `whereabouts` once the batch has waited, if it was read.
void notePropertiesRead(const Combase& combase, OperationBatch& batch,
                        Pending<IMediaProperties*>& read, vexlo::resume::Whereabouts& whereabouts) {
    IMediaProperties* raw = nullptr;
    if (!resultOf(batch, read, raw).empty() || !raw)
        return;
    const auto properties = vexlo::win::ComPtr<IMediaProperties>::adopt(raw);
    // The item's names, in the order Whereabouts keeps them.
    const decltype(&IMediaProperties::get_Title) parts[] = {&IMediaProperties::get_Title,
                                                            &IMediaProperties::get_Artist,
                                                            &IMediaProperties::get_AlbumTitle};
    for (size_t i = 0; i < whereabouts.item.size(); ++i) {
        UniqueHstring text(combase);
        if (SUCCEEDED((properties.get()->*parts[i])(text.receive()))) {
            whereabouts.item[i] = text.text();
            whereabouts.hasItem = whereabouts.hasItem || !whereabouts.item[i].empty();
        }
    }
}

// The session's published timeline into `whereabouts`, if it publishes one.
// A timeline is published when the app gives a position or an update time:
// many give neither (all zero).
void noteTimeline(ISession& session, vexlo::resume::Whereabouts& whereabouts) {
    vexlo::win::ComPtr<ITimelineProperties> timeline;
    int64_t position = 0, updated = 0;
    if (FAILED(session.GetTimelineProperties(timeline.receive())) || !timeline ||
        FAILED(timeline->get_Position(&position)) ||
        FAILED(timeline->get_LastUpdatedTime(&updated)))
        return;
    whereabouts.hasPosition = position != 0 || updated != 0;
    whereabouts.position = position;
    whereabouts.publishedAt = updated;
}

// The system time in DateTime units: 100-ns units since 1601-01-01 UTC.
int64_t systemTimeNow() {
    FILETIME now = {};
    GetSystemTimeAsFileTime(&now);
    return int64_t((uint64_t(now.dwHighDateTime) << 32) | now.dwLowDateTime);
}

} // namespace

std::vector<vexlo::resume::Whereabouts>
whereaboutsOf(const Combase& combase, const std::vector<const ListedSession*>& sessions,
              DWORD requestStart) {
    OperationBatch batch;
    std::vector<Pending<IMediaProperties*>> reads;
    for (const ListedSession* session : sessions)
        reads.push_back(
            startPropertiesRead(*session->session.get(), batch, deadlineFor(requestStart)));
    batch.wait();
    std::vector<vexlo::resume::Whereabouts> found(sessions.size());
    for (size_t i = 0; i < sessions.size(); ++i) {
        notePropertiesRead(combase, batch, reads[i], found[i]);
        noteTimeline(*sessions[i]->session.get(), found[i]);
        found[i].notedAt = systemTimeNow();
    }
    return found;
}

} // namespace vexlo::sessions
