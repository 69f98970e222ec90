// Operations are waited for together by polling, each cancelled and closed
// at its deadline.

#include <windows.h>

#include <gtest/gtest.h>

#include "sessions/OperationBatch.h"
#include "sessions/WinRtAbi.h"
#include "win/ComObject.h"

namespace {

// An operation that completes after `pollsToComplete` looks at its status,
// or never (-1), and counts what is asked of it.
class ScriptedOperation : public vexlo::win::UncountedComObject<IAsyncInfo> {
public:
    explicit ScriptedOperation(int pollsToComplete, HRESULT statusResult = S_OK)
        : m_pollsToComplete(pollsToComplete), m_statusResult(statusResult) {}

    HRESULT STDMETHODCALLTYPE get_Id(unsigned*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Status(AsyncStatus* status) override {
        ++polls;
        if (FAILED(m_statusResult))
            return m_statusResult;
        *status = m_pollsToComplete >= 0 && polls > m_pollsToComplete ? Completed : Started;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_ErrorCode(HRESULT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Cancel() override {
        ++cancels;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Close() override {
        ++closes;
        return S_OK;
    }

    int polls = 0, cancels = 0, closes = 0;

private:
    int m_pollsToComplete;
    HRESULT m_statusResult;
};

DWORD inMs(DWORD ms) {
    return GetTickCount() + ms;
}

TEST(OperationBatch, ReturnsOnceItCompletesWithoutCancellingAndClosesAtItsEnd) {
    ScriptedOperation operation(3);
    {
        vexlo::sessions::OperationBatch batch;
        const size_t number = batch.add(&operation, inMs(5000));
        batch.wait();
        EXPECT_EQ(batch.status(number), Completed);
        EXPECT_EQ(batch.outcome(number), "");
        EXPECT_EQ(operation.polls, 4);
        EXPECT_EQ(operation.closes, 0) << "closed before its results could be read";
    }
    EXPECT_EQ(operation.cancels, 0);
    EXPECT_EQ(operation.closes, 1);
}

TEST(OperationBatch, CancelsAndClosesOneThatOutlivesItsDeadlineOnce) {
    ScriptedOperation operation(-1);
    const DWORD start = GetTickCount();
    {
        vexlo::sessions::OperationBatch batch;
        const size_t number = batch.add(&operation, inMs(200));
        batch.wait();
        EXPECT_GE(GetTickCount() - start, 200u - 16u); // a timer tick of slack
        EXPECT_EQ(batch.status(number), Started);
        EXPECT_EQ(batch.outcome(number), "timed out");
    }
    EXPECT_EQ(operation.cancels, 1);
    EXPECT_EQ(operation.closes, 1);
}

TEST(OperationBatch, TakesAFailingStatusAsAnError) {
    ScriptedOperation operation(0, E_FAIL);
    vexlo::sessions::OperationBatch batch;
    const size_t number = batch.add(&operation, inMs(5000));
    batch.wait();
    EXPECT_EQ(batch.status(number), Error);
    EXPECT_EQ(batch.outcome(number), "failed 0x80004005");
    EXPECT_EQ(operation.polls, 1);
}

TEST(OperationBatch, AnOperationThatCouldNotStartCountsAsFailed) {
    vexlo::sessions::OperationBatch batch;
    const size_t number = batch.add(nullptr, inMs(5000), E_ACCESSDENIED);
    batch.wait();
    EXPECT_EQ(batch.outcome(number), "failed 0x80070005");
}

// Each is waited for until its own deadline, all at the same time: two that
// never complete are both cancelled at theirs, and one that completes is not
// held up by them.
TEST(OperationBatch, WaitsForSeveralTogether) {
    ScriptedOperation first(-1), quick(3), second(-1);
    const DWORD start = GetTickCount();
    vexlo::sessions::OperationBatch batch;
    batch.add(&first, inMs(300));
    const size_t quickNumber = batch.add(&quick, inMs(5000));
    batch.add(&second, inMs(400));
    batch.wait();
    const DWORD took = GetTickCount() - start;
    EXPECT_GE(took, 400u - 16u);
    EXPECT_LT(took, 5000u) << "waited for them one after another";
    EXPECT_EQ(batch.status(quickNumber), Completed);
    EXPECT_EQ(quick.polls, 4);
    EXPECT_EQ(first.cancels, 1);
    EXPECT_EQ(second.cancels, 1);
}

} // namespace
