// The sessions adapter's WinRT parts against Wine's real combase: the
// apartment guard leaves every kind of caller's thread as it was, and an
// operation is waited for by polling, cancelled and closed at its deadline.

#include <windows.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include <thread>

#include "AsyncWait.h"
#include "Combase.h"
#include "WinRtAbi.h"
#include "Waiting.h"
#include "Apartment.h"

namespace {

// One state of the caller's thread before the guard is made; model is read only when initialise is
// true.
struct ApartmentCase {
    const char* name;
    bool initialise;
    DWORD model;
};

class WinRtApartmentOf : public testing::TestWithParam<ApartmentCase> {};

TEST_P(WinRtApartmentOf, ACallersThreadHasOneInsideAndIsLeftAsItWas) {
    const vexlo::sessions::Combase combase;
    ASSERT_TRUE(combase.available());
    int before = 0, inside = 0, after = 0;
    // Each case gets a new thread, so neither the test program's own thread nor an earlier case
    // decides what COM state it starts from.
    std::thread caller([&] {
        if (GetParam().initialise)
            CoInitializeEx(nullptr, GetParam().model);
        before = vexlo::standins::apartmentType();
        {
            // The inner block ends the guard before `after` is read, so what its destructor undoes
            // is part of what is tested.
            const vexlo::sessions::WinRtApartment guard(combase);
            inside = vexlo::standins::apartmentType();
        }
        after = vexlo::standins::apartmentType();
        // Balances the CoInitializeEx above on the same thread, once the last reading is taken.
        if (GetParam().initialise)
            CoUninitialize();
    });
    const vexlo::harness::WaitingFor waiting("the caller thread");
    caller.join();
    // The readings are plain ints written by the other thread; they are looked at only after the
    // join, so they need no lock.
    EXPECT_NE(inside, -1) << "no apartment for the work";
    EXPECT_EQ(after, before);
}

// The case names become part of the test names, where gtest allows no spaces.
INSTANTIATE_TEST_SUITE_P(
    Threads, WinRtApartmentOf,
    testing::Values(ApartmentCase{"WithNone", false, 0},
                    ApartmentCase{"MultiThreaded", true, COINIT_MULTITHREADED},
                    ApartmentCase{"SingleThreaded", true, COINIT_APARTMENTTHREADED}),
    [](const testing::TestParamInfo<ApartmentCase>& info) { return info.param.name; });

// An operation that completes after `pollsToComplete` looks at its status,
// or never (-1), and counts what is asked of it.
class ScriptedOperation : public IAsyncInfo {
public:
    explicit ScriptedOperation(int pollsToComplete, HRESULT statusResult = S_OK)
        : m_pollsToComplete(pollsToComplete), m_statusResult(statusResult) {}

    // AddRef and Release count nothing and yield fixed numbers: the object lives on the test's
    // stack, so no release may delete it.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetIids(ULONG*, IID**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetRuntimeClassName(HSTRING*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTrustLevel(TrustLevel*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Id(unsigned*) override { return E_NOTIMPL; }
    // The look is counted before it is compared, so with 3 the first three looks give Started and
    // the fourth Completed. A failing result leaves *status untouched.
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

TEST(AwaitOperation, ReturnsOnceItCompletesWithoutCancelling) {
    ScriptedOperation operation(3);
    EXPECT_EQ(vexlo::sessions::awaitOperation(operation, 5000), Completed);
    // Three looks that found it Started and the one that found it Completed.
    EXPECT_EQ(operation.polls, 4);
    EXPECT_EQ(operation.cancels, 0);
}

TEST(AwaitOperation, CancelsAndClosesOneThatOutlivesItsDeadline) {
    ScriptedOperation operation(-1);
    const DWORD start = GetTickCount();
    // An operation given up on yields Started, the status it last reported, which a caller can
    // tell from Completed and Error.
    EXPECT_EQ(vexlo::sessions::awaitOperation(operation, 200), Started);
    // The unsigned subtraction stays right when the tick count wraps; the lower bound comes to 184
    // ms.
    EXPECT_GE(GetTickCount() - start, 200u - 16u); // a timer tick of slack
    EXPECT_EQ(operation.cancels, 1);
    EXPECT_EQ(operation.closes, 1);
}

TEST(AwaitOperation, TakesAFailingStatusAsAnError) {
    // With 0 the first look would otherwise find it Completed, so Error can come only from the
    // failing HRESULT; the single poll shows that it is not asked again.
    ScriptedOperation operation(0, E_FAIL);
    EXPECT_EQ(vexlo::sessions::awaitOperation(operation, 5000), Error);
    EXPECT_EQ(operation.polls, 1);
}

TEST(Combase, ActivatingAClassNobodyProvidesFailsAsOnWindows8) {
    const vexlo::sessions::Combase combase;
    ASSERT_TRUE(combase.available());
    // Declared after combase, which it was given, so it is destroyed first.
    const vexlo::sessions::WinRtApartment guard(combase);
    // Starts as something other than null, so the last check shows that the failed call cleared
    // it.
    void* factory = reinterpret_cast<void*>(1);
    EXPECT_EQ(combase.activationFactory(L"Vexlo.Tests.NoSuchClass",
                                        vexlo::sessions::kIidManagerStatics, &factory),
              HRESULT(REGDB_E_CLASSNOTREG));
    EXPECT_EQ(factory, nullptr);
}

} // namespace
