// The main of every test program: GoogleTest and GoogleMock under the
// watchdog, so that a hang names itself before CTest's timeout.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "harness/Watchdog.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const vexlo::harness::Watchdog watchdog(vexlo::harness::Watchdog::boundFromEnvironment());
    return RUN_ALL_TESTS();
}
