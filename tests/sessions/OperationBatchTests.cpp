// Operations are waited for together, woken by their completion handlers (or
// looked at in turns when a provider refuses one), each cancelled at its
// deadline.

#include <windows.h>

#include <gtest/gtest.h>

#include <thread>

#include "sessions/CompletionHandler.h"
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

// Closing an operation that is still running is not allowed: whoever reads
// its late answer closes it.
TEST(OperationBatch, CancelsOneThatOutlivesItsDeadlineOnceAndDoesNotCloseIt) {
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
    EXPECT_EQ(operation.closes, 0);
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

namespace {

// An operation that ends on a thread of its own after `ms`, calling the
// handler it was given, as a provider does; counts the looks at its status.
class ThreadedOperation : public vexlo::win::UncountedComObject<IAsyncInfo> {
public:
    HRESULT STDMETHODCALLTYPE get_Id(unsigned*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Status(AsyncStatus* status) override {
        ++polls;
        *status = AsyncStatus(m_status);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_ErrorCode(HRESULT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Cancel() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Close() override { return S_OK; }

    // Hands `handler` to a thread that completes the operation after `ms`.
    void completeAfter(IUnknown* handler, DWORD ms) {
        handler->AddRef();
        m_thread = std::thread([this, handler, ms] {
            Sleep(ms);
            InterlockedExchange(&m_status, Completed);
            static_cast<vexlo::sessions::CompletionHandler*>(handler)->Invoke(this, Completed);
            handler->Release();
        });
    }
    void join() { m_thread.join(); }

    int polls = 0;

private:
    volatile LONG m_status = Started;
    std::thread m_thread;
};

struct HandlerCase {
    const char* name;
    DWORD completeAfterMs;
    DWORD deadlineMs;
    AsyncStatus status; // as the batch ends
};

class OperationBatchHandler : public testing::TestWithParam<HandlerCase> {};

// Woken by the handler, not by a poll: a few looks in all, however long the
// operation takes; one that answers after its deadline is given up then.
TEST_P(OperationBatchHandler, WakesTheWaitAsTheOperationEnds) {
    const HandlerCase& c = GetParam();
    ThreadedOperation operation;
    const DWORD start = GetTickCount();
    DWORD took = 0;
    {
        vexlo::sessions::OperationBatch batch;
        const size_t number = batch.add(&operation, inMs(c.deadlineMs));
        vexlo::sessions::CompletionHandler* handler =
            batch.handlerFor(number, vexlo::sessions::kIidBoolCompletedHandler);
        ASSERT_NE(handler, nullptr);
        operation.completeAfter(handler, c.completeAfterMs);
        batch.wait();
        took = GetTickCount() - start;
        EXPECT_EQ(batch.status(number), c.status);
    }
    operation.join();
    const DWORD expected = c.completeAfterMs < c.deadlineMs ? c.completeAfterMs : c.deadlineMs;
    EXPECT_GE(took + 16, expected);
    EXPECT_LT(took, expected + 1000) << "not woken as it ended";
    EXPECT_LE(operation.polls, 4) << "looked at in turns, not woken";
}

INSTANTIATE_TEST_SUITE_P(Table, OperationBatchHandler,
                         testing::Values(HandlerCase{"InTime", 150, 2000, Completed},
                                         HandlerCase{"AfterItsDeadline", 400, 150, Started}),
                         [](const testing::TestParamInfo<HandlerCase>& info) {
                             return info.param.name;
                         });

// A provider calls the handler for a pause its batch gave up: the late answer
// is noted for whoever reads it on its own thread, and once closed, no more.
TEST(OperationBatchHandler, NotesALateAnswerOfAPauseUntilClosed) {
    auto* late = new vexlo::sessions::LateAnswers;
    for (const bool closed : {false, true}) {
        if (closed)
            late->close();
        ThreadedOperation operation;
        {
            vexlo::sessions::OperationBatch batch(late);
            const size_t number = batch.add(&operation, inMs(50));
            operation.completeAfter(batch.handlerFor(number,
                                                     vexlo::sessions::kIidBoolCompletedHandler,
                                                     L"App.exe", true),
                                    200);
            batch.wait();
        }
        operation.join();
        const auto answers = late->take();
        ASSERT_EQ(answers.size(), closed ? 0u : 1u);
        if (!closed) {
            EXPECT_EQ(answers[0].id, L"App.exe");
            EXPECT_TRUE(answers[0].pause);
        }
    }
    late->release();
}

// What the handler is asked for: the handler's own id, IUnknown and
// IAgileObject, so that no provider marshals it; nothing else.
TEST(OperationBatchHandler, IsAgileAndAnswersItsOwnId) {
    ScriptedOperation operation(0);
    vexlo::sessions::OperationBatch batch;
    IUnknown* handler = batch.handlerFor(batch.add(&operation, inMs(1000)),
                                         vexlo::sessions::kIidBoolCompletedHandler);
    ASSERT_NE(handler, nullptr);
    const GUID agile = {
        0x94ea2b94, 0xe9cc, 0x49e0, {0xc0, 0xff, 0xee, 0x64, 0xca, 0x8f, 0x5b, 0x90}};
    for (const GUID& iid : {vexlo::sessions::kIidBoolCompletedHandler, agile, IID_IUnknown}) {
        IUnknown* found = nullptr;
        EXPECT_EQ(handler->QueryInterface(iid, reinterpret_cast<void**>(&found)), S_OK);
        if (found)
            found->Release();
    }
    IUnknown* marshal = nullptr;
    EXPECT_EQ(handler->QueryInterface(IID_IMarshal, reinterpret_cast<void**>(&marshal)),
              E_NOINTERFACE);
    batch.wait();
}

} // namespace
