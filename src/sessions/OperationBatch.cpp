#include "sessions/OperationBatch.h"

#include "sessions/CompletionHandler.h"
#include "win/HresultText.h"

namespace vexlo::sessions {

std::string failedText(HRESULT hr) {
    return "failed " + vexlo::win::hresultText(hr);
}

OperationBatch::OperationBatch(LateAnswers* late) : m_signal(new CompletionSignal), m_late(late) {
    if (m_late)
        m_late->addRef();
}

OperationBatch::~OperationBatch() {
    for (Operation& operation : m_operations) {
        if (operation.info && operation.running) {
            if (operation.handler)
                operation.handler->giveUp();
            operation.info->Cancel();
        } else if (operation.info) {
            operation.info->Close();
        }
        if (operation.handler)
            operation.handler->Release();
    }
    // Handlers a provider keeps set nothing from now on.
    m_signal->close();
    m_signal->release();
    if (m_late)
        m_late->release();
}

size_t OperationBatch::add(IAsyncInfo* info, DWORD deadline, HRESULT failure) {
    Operation operation{vexlo::win::ComPtr<IAsyncInfo>(),
                        deadline,
                        info ? Started : Error,
                        !!info,
                        info ? S_OK : failure,
                        nullptr,
                        true};
    if (info) {
        info->AddRef();
        operation.info = vexlo::win::ComPtr<IAsyncInfo>::adopt(info);
    }
    m_operations.push_back(std::move(operation));
    return m_operations.size() - 1;
}

CompletionHandler* OperationBatch::handlerFor(size_t number, const IID& iid, const std::wstring& id,
                                              bool pause) {
    Operation& operation = m_operations[number];
    if (!operation.running || operation.handler || !m_signal->event())
        return nullptr;
    operation.handler = new CompletionHandler(iid, *m_signal, m_late, id, pause);
    operation.polled = false;
    return operation.handler;
}

void OperationBatch::refused(size_t number) {
    m_operations[number].polled = true;
}

bool OperationBatch::poll() {
    bool running = false;
    for (Operation& operation : m_operations) {
        if (!operation.running)
            continue;
        AsyncStatus status = Error;
        if (FAILED(operation.info->get_Status(&status)))
            status = Error;
        if (status == Started && LONG(GetTickCount() - operation.deadline) >= 0 &&
            (!operation.handler || operation.handler->giveUp())) {
            // Its late answer, if one comes, goes to the handler alone.
            operation.info->Cancel();
            operation.info.reset();
            operation.running = false;
            continue;
        }
        if (status == Started) {
            running = true;
            continue;
        }
        operation.status = status;
        operation.running = false;
        if (status == Error && FAILED(operation.info->get_ErrorCode(&operation.error)))
            operation.error = E_FAIL;
        if (status == Error && SUCCEEDED(operation.error))
            operation.error = E_FAIL;
    }
    return running;
}

DWORD OperationBatch::timeToNextLook() const {
    DWORD wait = INFINITE;
    const DWORD now = GetTickCount();
    for (const Operation& operation : m_operations) {
        if (!operation.running)
            continue;
        const LONG left = LONG(operation.deadline - now);
        DWORD until = left > 0 ? DWORD(left) : 0;
        if ((operation.polled || !m_signal->event()) && until > kRefusedPollMs)
            until = kRefusedPollMs;
        if (until < wait)
            wait = until;
    }
    return wait;
}

bool OperationBatch::waitFor(DWORD ms) {
    DWORD wait = poll() ? timeToNextLook() : INFINITE;
    if (ms < wait)
        wait = ms;
    if (wait == INFINITE)
        return false;
    if (m_signal->event())
        WaitForSingleObject(m_signal->event(), wait);
    else
        Sleep(wait < kRefusedPollMs ? wait : kRefusedPollMs); // nothing to wake on
    return poll();
}

void OperationBatch::wait() {
    while (waitFor(INFINITE)) {
    }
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
