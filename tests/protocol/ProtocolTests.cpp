// The protocol header that the library and the remoting program share holds
// the values that the tests expect on the wire.

#include <gtest/gtest.h>

#include <string>

#include "protocol/RemotingProtocol.h"
#include "harness/WireLiterals.h"

namespace {

// Compares each constant of the protocol header with the test harness's own constant for it, so a
// change to one side alone fails here, and since EXPECT_EQ does not stop the test, one run reports
// every pair that differs.
TEST(RemotingProtocol, HoldsTheWireValues) {
    EXPECT_EQ(vexlo::protocol::kPauseRequest, vexlo::harness::kPauseMessage);
    EXPECT_EQ(vexlo::protocol::kPlayRequest, vexlo::harness::kPlayMessage);
    // The string object makes this a comparison of characters; two bare pointers would be compared
    // by address.
    EXPECT_EQ(std::wstring(vexlo::protocol::kWindowTitle), vexlo::harness::kRemotingTitle);
    // The narrow and wide names are separate constants, so each needs its own check.
    EXPECT_EQ(std::string(vexlo::protocol::kExecutableName), vexlo::harness::kRemotingNameA);
    EXPECT_EQ(std::wstring(vexlo::protocol::kExecutableNameW), vexlo::harness::kRemotingName);
    EXPECT_EQ(std::string(vexlo::protocol::kExternalFolder), vexlo::harness::kExternalFolder);
    EXPECT_EQ(std::string(vexlo::protocol::kMediaInterfaceFolder),
              vexlo::harness::kMediaInterfaceFolder);
    EXPECT_EQ(std::wstring(vexlo::protocol::kPlayerWindowClass), vexlo::harness::kPlayerClass);
    EXPECT_EQ(std::wstring(vexlo::protocol::kPlayerWindowTitle), vexlo::harness::kPlayerTitle);
    EXPECT_EQ(std::wstring(vexlo::protocol::kLiveSitesQuery), vexlo::harness::kLiveSitesQuery);
}

} // namespace
