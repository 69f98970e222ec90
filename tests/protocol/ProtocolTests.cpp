// The protocol header that the library and the remoting program share holds
// the values that the tests expect on the wire.

#include <gtest/gtest.h>

#include <string>

#include "RemotingProtocol.h"
#include "WireLiterals.h"

namespace {

TEST(RemotingProtocol, HoldsTheWireValues) {
    EXPECT_EQ(RemotingProtocol::kPauseRequest, testsupport::kPauseMessage);
    EXPECT_EQ(RemotingProtocol::kPlayRequest, testsupport::kPlayMessage);
    EXPECT_EQ(std::wstring(RemotingProtocol::kWindowTitle), testsupport::kRemotingTitle);
    EXPECT_EQ(std::string(RemotingProtocol::kExecutableName), testsupport::kRemotingNameA);
    EXPECT_EQ(std::wstring(RemotingProtocol::kExecutableNameW), testsupport::kRemotingName);
    EXPECT_EQ(std::string(RemotingProtocol::kExternalFolder), testsupport::kExternalFolder);
    EXPECT_EQ(std::string(RemotingProtocol::kMediaInterfaceFolder),
              testsupport::kMediaInterfaceFolder);
    EXPECT_EQ(std::wstring(RemotingProtocol::kPlayerWindowClass), testsupport::kPlayerClass);
    EXPECT_EQ(std::wstring(RemotingProtocol::kPlayerWindowTitle), testsupport::kPlayerTitle);
}

} // namespace
