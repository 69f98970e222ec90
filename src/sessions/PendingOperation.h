#pragma once

// A WinRT operation started into a batch, and its result once the batch has
// waited for it.

#include <windows.h>

#include <string>
#include <utility>

#include "sessions/CompletionHandler.h"
#include "sessions/OperationBatch.h"
#include "sessions/WinRtAbi.h"
#include "win/ComPtr.h"

namespace vexlo::sessions {

template <typename Result> struct Pending {
    vexlo::win::ComPtr<IAsyncOperation<Result>> operation;
    size_t number = 0;
};

// The id of AsyncOperationCompletedHandler<Result>.
template <typename Result> const GUID& completedHandlerIid();
template <> inline const GUID& completedHandlerIid<boolean>() {
    return kIidBoolCompletedHandler;
}
template <> inline const GUID& completedHandlerIid<IManager*>() {
    return kIidManagerCompletedHandler;
}
template <> inline const GUID& completedHandlerIid<IMediaProperties*>() {
    return kIidMediaPropertiesCompletedHandler;
}

// Adds the operation a call started (answering `hr`) to `batch`, waited for
// until the tick count `deadline`, and hands it the batch's handler. `id`
// and `pause` name a session's pause or play, whose late answer is noted.
template <typename Result>
Pending<Result> addTo(OperationBatch& batch, HRESULT hr,
                      vexlo::win::ComPtr<IAsyncOperation<Result>> operation, DWORD deadline,
                      const std::wstring& id = {}, bool pause = false) {
    Pending<Result> pending;
    vexlo::win::ComPtr<IAsyncInfo> info;
    if (SUCCEEDED(hr) && operation)
        hr = operation->QueryInterface(kIidAsyncInfo, info.receiveVoid());
    if (SUCCEEDED(hr) && !info)
        hr = E_POINTER;
    pending.number = batch.add(info.get(), deadline, hr);
    CompletionHandler* handler =
        batch.handlerFor(pending.number, completedHandlerIid<Result>(), id, pause);
    if (handler && FAILED(operation->put_Completed(handler)))
        batch.refused(pending.number);
    pending.operation = std::move(operation);
    return pending;
}

// The result of a completed operation: empty, or why there is none.
template <typename Result>
std::string resultOf(OperationBatch& batch, Pending<Result>& pending, Result& result) {
    std::string why = batch.outcome(pending.number);
    if (why.empty()) {
        const HRESULT hr = pending.operation->GetResults(&result);
        if (FAILED(hr))
            why = failedText(hr);
    }
    return why;
}

} // namespace vexlo::sessions
