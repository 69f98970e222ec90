/*
 * Takes a snapshot of the system's media sessions. It asks the manager class for its manager,
 * waits for that one operation in a batch of its own, then reads id and status from each session
 * it returns. A second pass numbers sessions that share an id, since the id alone can't tell them
 * apart. Failure before the sessions can be counted gives an empty list.
 */
#include "sessions/SessionList.h"

#include "sessions/OperationBatch.h"
#include "sessions/PendingOperation.h"
#include "sessions/WinRtString.h"

namespace vexlo::sessions {

std::vector<ListedSession> listSessions(const Combase& combase, DWORD deadline,
                                        const std::function<void()>& whileAsked) {
    std::vector<ListedSession> listed;
    vexlo::win::ComPtr<IManagerStatics> statics;
    if (FAILED(combase.activationFactory(kManagerClass, kIidManagerStatics, statics.receiveVoid())))
        return listed;
    vexlo::win::ComPtr<IAsyncOperation<IManager*>> request;
    const HRESULT hr = statics->RequestAsync(request.receive());
    IManager* rawManager = nullptr;
    {
        OperationBatch batch;
        Pending<IManager*> pending = addTo(batch, hr, request, deadline);
        // This also runs when RequestAsync failed, but not when there was no activation factory.
        if (whileAsked)
            whileAsked();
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
        // Position and count start at 0 for the pass below; an id that can't be read stays empty.
        ListedSession entry{vexlo::win::ComPtr<ISession>::adopt(raw), std::wstring(), 0, 0, -1};
        UniqueHstring id(combase);
        if (SUCCEEDED(entry.session->get_SourceAppUserModelId(id.receive())))
            entry.id = id.text();
        entry.status = playbackStatusOf(*entry.session.get());
        listed.push_back(std::move(entry));
    }
    // Runs once the list is complete, as it compares element addresses, which follow list order
    // within the vector. Each entry also counts itself: for ids A, B, A the second A gets position
    // 1 of 2 sessions.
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

} // namespace vexlo::sessions
