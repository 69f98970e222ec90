// Callers in every kind of apartment are served and left in it.

#include <windows.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include <thread>

#include "adapters/sessions/SessionsReliabilitySuite.h"
#include "harness/StandinPlayer.h"
#include "harness/Waiting.h"
#include "standins/common/Apartment.h"
#include "standins/common/StandinProtocol.h"

using namespace vexlo::sessionstest;
using vexlo::harness::StandinPlayer;

namespace {

// Runs one pause and one resume on a fresh thread for three starting conditions: no COM
// initialisation, a multithreaded apartment and a single-threaded one. The thread records its
// apartment before, between and after the requests, and the main thread checks the records once it
// has joined it.
struct CallerCase {
    const char* name;
    bool initialise;
    DWORD model;
};

class SessionsCaller : public SessionsReliability,
                       public testing::WithParamInterface<CallerCase> {};

TEST_P(SessionsCaller, IsServedAndLeftInTheApartmentItHad) {
    StandinPlayer music("playing", "MusicApp.exe");
    int before = 0, afterPause = 0, afterPlay = 0;
    LRESULT during = 0;
    // A failure value to begin with, so the S_OK check cannot pass unless the thread reached its
    // last step.
    HRESULT reinitialised = E_FAIL;
    std::thread caller([&] {
        if (GetParam().initialise)
            CoInitializeEx(nullptr, GetParam().model);
        before = vexlo::standins::apartmentType();
        s_manager->pauseMedia(0);
        afterPause = vexlo::standins::apartmentType();
        during = music.operate(vexlo::standins::kReadState);
        s_manager->playMedia(0);
        afterPlay = vexlo::standins::apartmentType();
        // Undoes the thread's own initialisation alone, so one left by the requests would show in
        // the next CoInitializeEx.
        if (GetParam().initialise)
            CoUninitialize();
        // Truly as it was: no initialisation of the library's is left on the
        // thread, which a caller could then not give an apartment of its own.
        reinitialised = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        // S_FALSE counts as success too and needs its CoUninitialize.
        if (SUCCEEDED(reinitialised))
            CoUninitialize();
    });
    const vexlo::harness::WaitingFor waiting("the caller thread's pause and play");
    // The thread writes this function's locals by reference, so they are read only after the join.
    caller.join();
    EXPECT_EQ(afterPause, before);
    EXPECT_EQ(afterPlay, before);
    // A leftover single-threaded initialisation would give S_FALSE, a multithreaded one
    // RPC_E_CHANGED_MODE.
    EXPECT_EQ(reinitialised, S_OK) << "the thread could not be given a single-threaded apartment";
    EXPECT_EQ(during, vexlo::standins::kPaused);
    EXPECT_EQ(music.operate(vexlo::standins::kReadState), vexlo::standins::kPlaying);
}

INSTANTIATE_TEST_SUITE_P(
    Apartments, SessionsCaller,
    testing::Values(CallerCase{"WithNone", false, 0},
                    CallerCase{"MultiThreaded", true, COINIT_MULTITHREADED},
                    CallerCase{"SingleThreaded", true, COINIT_APARTMENTTHREADED}),
    [](const testing::TestParamInfo<CallerCase>& info) { return info.param.name; });

} // namespace
