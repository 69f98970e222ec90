// The sessions adapter's apartment guard against Wine's real combase leaves
// every kind of caller's thread as it was.

#include <windows.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include <thread>

#include "sessions/Combase.h"
#include "sessions/WinRtApartment.h"
#include "harness/Waiting.h"
#include "standins/common/Apartment.h"

namespace {

struct ApartmentCase {
    const char* name;
    bool initialise;
    // Read only when `initialise` is true, so the 0 in the "WithNone" row selects nothing.
    DWORD model;
};

class WinRtApartmentOf : public testing::TestWithParam<ApartmentCase> {};

TEST_P(WinRtApartmentOf, ACallersThreadHasOneInsideAndIsLeftAsItWas) {
    const vexlo::sessions::Combase combase;
    // Checked before the thread exists: a failed assertion returns at once, and destroying a
    // joinable std::thread would terminate the program.
    ASSERT_TRUE(combase.available());
    int before = 0, inside = 0, after = 0;
    // Apartments belong to threads, so a new thread gives each case a known start and leaves the
    // test runner's own thread alone.
    std::thread caller([&] {
        if (GetParam().initialise)
            CoInitializeEx(nullptr, GetParam().model);
        before = vexlo::standins::apartmentType();
        {
            // The inner scope destroys the guard before `after` is read, so that reading shows
            // what the guard left behind.
            const vexlo::sessions::WinRtApartment guard(combase);
            inside = vexlo::standins::apartmentType();
        }
        after = vexlo::standins::apartmentType();
        // Runs after the last reading; earlier, it would end the caller's own apartment and spoil
        // the comparison with `before`.
        if (GetParam().initialise)
            CoUninitialize();
    });
    const vexlo::harness::WaitingFor waiting("the caller thread");
    caller.join();
    EXPECT_NE(inside, -1) << "no apartment for the work";
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(
    Threads, WinRtApartmentOf,
    testing::Values(ApartmentCase{"WithNone", false, 0},
                    ApartmentCase{"MultiThreaded", true, COINIT_MULTITHREADED},
                    ApartmentCase{"SingleThreaded", true, COINIT_APARTMENTTHREADED}),
    [](const testing::TestParamInfo<ApartmentCase>& info) { return info.param.name; });

} // namespace
