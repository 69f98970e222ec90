#include "sessions/OperationBatch.h"

#include "win/HresultText.h"

namespace vexlo::sessions {

std::string failedText(HRESULT hr) {
    return "failed " + vexlo::win::hresultText(hr);
}

OperationBatch::~OperationBatch() {
    for (Operation& operation : m_operations) {
        if (operation.info && operation.running)
            operation.info->Cancel();
        if (operation.info)
            operation.info->Close();
    }
}

size_t OperationBatch::add(IAsyncInfo* info, DWORD deadline, HRESULT failure) {
    Operation operation{vexlo::win::ComPtr<IAsyncInfo>(), deadline, info ? Started : Error, !!info,
                        info ? S_OK : failure};
    if (info) {
        info->AddRef();
        operation.info = vexlo::win::ComPtr<IAsyncInfo>::adopt(info);
    }
    m_operations.push_back(std::move(operation));
    return m_operations.size() - 1;
}

bool OperationBatch::poll() {
    bool running = false;
    for (Operation& operation : m_operations) {
        if (!operation.running)
            continue;
        AsyncStatus status = Error;
        if (FAILED(operation.info->get_Status(&status)))
            status = Error;
        if (status != Started) {
            operation.status = status;
            operation.running = false;
            if (status == Error && FAILED(operation.info->get_ErrorCode(&operation.error)))
                operation.error = E_FAIL;
            if (status == Error && SUCCEEDED(operation.error))
                operation.error = E_FAIL;
        } else if (LONG(GetTickCount() - operation.deadline) >= 0) {
            operation.info->Cancel();
            operation.info->Close();
            operation.info.reset();
            operation.running = false;
        } else {
            running = true;
        }
    }
    return running;
}

void OperationBatch::wait() {
    while (poll())
        Sleep(kAsyncPollMs);
}

std::string OperationBatch::outcome(size_t index) const {
    const Operation& operation = m_operations[index];
    switch (operation.status) {
    case Completed:
        return std::string();
    case Started:
        return "timed out";
    case Canceled:
        return "cancelled";
    default:
        return failedText(operation.error);
    }
}

} // namespace vexlo::sessions
