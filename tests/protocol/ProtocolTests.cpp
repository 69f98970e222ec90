// The protocol header that the library and the remoting program share holds
// the values that the tests expect on the wire.

#include <gtest/gtest.h>

#include <string>

#include "RemotingProtocol.h"
#include "WireLiterals.h"

namespace {

TEST(RemotingProtocol, HoldsTheWireValues) {
    EXPECT_EQ(RemotingProtocol::kPauseRequest, harness::kPauseMessage);
    EXPECT_EQ(RemotingProtocol::kPlayRequest, harness::kPlayMessage);
    EXPECT_EQ(std::wstring(RemotingProtocol::kWindowTitle), harness::kRemotingTitle);
    EXPECT_EQ(std::string(RemotingProtocol::kExecutableName), harness::kRemotingNameA);
    EXPECT_EQ(std::wstring(RemotingProtocol::kExecutableNameW), harness::kRemotingName);
    EXPECT_EQ(std::string(RemotingProtocol::kExternalFolder), harness::kExternalFolder);
    EXPECT_EQ(std::string(RemotingProtocol::kMediaInterfaceFolder), harness::kMediaInterfaceFolder);
    EXPECT_EQ(std::wstring(RemotingProtocol::kPlayerWindowClass), harness::kPlayerClass);
    EXPECT_EQ(std::wstring(RemotingProtocol::kPlayerWindowTitle), harness::kPlayerTitle);
}

} // namespace
