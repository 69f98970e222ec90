#include "SessionList.h"

#include <cstdio>

#include "AsyncWait.h"

namespace vexlo::sessions {

namespace {

std::string failed(HRESULT hr) {
    char text[24];
    std::snprintf(text, sizeof text, "failed 0x%08lX", static_cast<unsigned long>(hr));
    return text;
}

// Waits for `operation` and yields its result in `result`: empty, or why not.
template <typename Result>
std::string resultOf(IAsyncOperation<Result>& operation, DWORD timeoutMs, Result& result) {
    vexlo::win::ComPtr<IAsyncInfo> info;
    HRESULT hr = operation.QueryInterface(kIidAsyncInfo, info.receiveVoid());
    if (FAILED(hr) || !info)
        return failed(FAILED(hr) ? hr : E_NOINTERFACE);
    switch (awaitOperation(*info.get(), timeoutMs)) {
    case Completed:
        break;
    case Started:
        return "timed out"; // cancelled and closed already
    case Canceled:
        info->Close();
        return "cancelled";
    default: {
        HRESULT error = E_FAIL;
        if (FAILED(info->get_ErrorCode(&error)))
            error = E_FAIL;
        info->Close();
        return failed(error);
    }
    }
    hr = operation.GetResults(&result);
    info->Close();
    return FAILED(hr) ? failed(hr) : std::string();
}

} // namespace

std::vector<ListedSession> listSessions(const Combase& combase, DWORD timeoutMs) {
    std::vector<ListedSession> listed;
    vexlo::win::ComPtr<IManagerStatics> statics;
    if (FAILED(combase.activationFactory(kManagerClass, kIidManagerStatics, statics.receiveVoid())))
        return listed;
    vexlo::win::ComPtr<IAsyncOperation<IManager*>> request;
    if (FAILED(statics->RequestAsync(request.receive())) || !request)
        return listed;
    IManager* rawManager = nullptr;
    if (!resultOf(*request.get(), timeoutMs, rawManager).empty() || !rawManager)
        return listed;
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
        ListedSession entry{vexlo::win::ComPtr<ISession>::adopt(raw), std::wstring(), 0, 0, -1};
        HSTRING id = nullptr;
        if (SUCCEEDED(entry.session->get_SourceAppUserModelId(&id))) {
            entry.id = combase.text(id);
            combase.deleteString(id);
        }
        vexlo::win::ComPtr<IPlaybackInfo> info;
        int32_t status = -1;
        if (SUCCEEDED(entry.session->GetPlaybackInfo(info.receive())) && info &&
            SUCCEEDED(info->get_PlaybackStatus(&status)))
            entry.status = status;
        listed.push_back(std::move(entry));
    }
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

std::string trySession(ISession& session, bool pause, DWORD timeoutMs) {
    vexlo::win::ComPtr<IAsyncOperation<boolean>> operation;
    const HRESULT hr = pause ? session.TryPauseAsync(operation.receive())
                             : session.TryPlayAsync(operation.receive());
    if (FAILED(hr) || !operation)
        return failed(FAILED(hr) ? hr : E_POINTER);
    boolean done = 0; // one byte: a WinRT boolean
    const std::string why = resultOf(*operation.get(), timeoutMs, done);
    if (!why.empty())
        return why;
    return done ? std::string() : "answered false";
}

} // namespace vexlo::sessions
