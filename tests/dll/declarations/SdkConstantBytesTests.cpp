// The SDK's shared narrow texts, byte for byte.

#include <gtest/gtest.h>

#include <string>

#include "SdkConstants.h"
#include "dll/declarations/ConstantCase.h"

using namespace VexloSdk;
using namespace vexlo::declarationstest;

namespace {

// A separate fixture type for the narrow texts, so that the instantiation below is bound to this
// suite alone.
class SdkConstantBytes : public testing::TestWithParam<Bytes> {};

TEST_P(SdkConstantBytes, AreExactly) {
    GetParam().check();
}

// The last number of each case is the length in bytes, not in visible characters. The sign takes
// one byte in CP1252, so that name is 11 + 1 + 13 = 25 long, but three bytes in UTF-8, which gives
// 11 + 3 + 13 = 27. The space after each hex escape matters, because an escape runs on for as long
// as hex digits follow and would swallow a letter such as C. A doubled backslash in the source
// counts once, so the folder with a backslash at both ends is 10 + 2 = 12. The first field becomes
// the test's name, so it must be unique here and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Values, SdkConstantBytes,
    testing::Values(
        // The names with a sign, in both encodings, beside the plain names.
        Bytes{"RegisteredSignCp1252", &kAvayaOneXCommunicatorRegisteredCp1252,
              std::string("Avaya one-X\xAE Communicator"), 25},
        Bytes{"TradeMarkUtf8", &kSkypeTradeMarkUtf8, std::string("Skype\xE2\x84\xA2"), 8},
        Bytes{"TradeMarkCp1252", &kAvayaOneXCommunicatorTradeMarkCp1252,
              std::string("Avaya one-X\x99 Communicator"), 25},
        Bytes{"TradeMarkUtf8InName", &kAvayaOneXCommunicatorTradeMarkUtf8,
              std::string("Avaya one-X\xE2\x84\xA2 Communicator"), 27},
        Bytes{"PlainAvaya", &kAvayaOneXCommunicator, "Avaya one-X Communicator", 24},
        Bytes{"PlainSkype", &kSkype, "Skype", 5},
        // Leading and trailing backslashes belong to the values.
        Bytes{"BothBackslashes", &kKestrelundFolder, "\\Kestrelund\\", 12},
        Bytes{"CrashReports", &kCrashReportsFolder, "\\CrashReports\\", 14},
        Bytes{"TrailingBackslash", &kRcpFolder, "rcp\\", 4},
        Bytes{"LeadingBackslash", &kActiveDeviceFile, "\\activeDevice.txt", 17},
        Bytes{"StatesFile", &kCiscoJabberStatesFile,
              "\\Plugins\\StateTranslation\\CiscoJabberStates.dat", 47},
        Bytes{"JabberBootstrap", &kJabberBootstrapFile,
              "\\Cisco Systems\\Cisco Jabber\\jabber-bootstrap.properties", 55},
        Bytes{"TwoColons", &kSoftphonePrefix, "Softphone::", 11},
        // Letter case is part of the value.
        Bytes{"UpperCaseSoftware", &kAvayaCommunicatorSettingsKey,
              "SOFTWARE\\Avaya\\Avaya Communicator\\Settings", 42},
        Bytes{"MixedCaseSoftware", &kSkypePhoneKey, "Software\\Skype\\Phone", 20},
        Bytes{"CapitalP", &kSoftPhoneDataValue, "SoftPhoneData", 13},
        Bytes{"AllCapitals", &kHeadsetStatusKey, "HSSTATUS", 8},
        // The empty value and the shortest field key.
        Bytes{"Empty", &kEmptyValue, "", 0}, Bytes{"MinusOne", &kNoIdValue, "-1", 2}),
    [](const testing::TestParamInfo<Bytes>& info) { return info.param.name; });

} // namespace
