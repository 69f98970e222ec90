// The SDK's shared texts: the values most easily got wrong, byte for byte,
// and one set of objects per including source file.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "dll/declarations/OtherUnit.h"
#include "SdkConstants.h"

using namespace VexloSdk;

namespace {

// A constant, its value spelled out (every backslash escaped, signs as bytes)
// and its length in bytes or 16-bit units.
template <typename String> struct ConstantCase {
    const char* name;
    const String* constant;
    String expected;
    size_t length;

    void check() const {
        EXPECT_EQ(expected.size(), length) << "the table's own expectation is inconsistent";
        EXPECT_EQ(constant->size(), length);
        EXPECT_EQ(*constant, expected);
    }
};

using Bytes = ConstantCase<std::string>;
using WideBytes = ConstantCase<std::wstring>;

class SdkConstantBytes : public testing::TestWithParam<Bytes> {};

TEST_P(SdkConstantBytes, AreExactly) {
    GetParam().check();
}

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

class SdkWideConstantUnits : public testing::TestWithParam<WideBytes> {};

TEST_P(SdkWideConstantUnits, AreExactly) {
    GetParam().check();
}

INSTANTIATE_TEST_SUITE_P(
    Values, SdkWideConstantUnits,
    testing::Values(
        WideBytes{"Longest", &kLync2016ClickToRunKey,
                  L"SOFTWARE\\Microsoft\\Office\\ClickToRun\\REGISTRY\\MACHINE\\Software\\"
                  L"Wow6432Node\\Microsoft\\Office\\16.0\\Lync",
                  101},
        WideBytes{"UpperCaseWow64", &kBroadSoftWow64Key,
                  L"SOFTWARE\\WOW6432Node\\BroadSoft\\InstalledBrandedBTBC", 51},
        WideBytes{"UpperCaseWow64Equinox", &kAvayaEquinoxWow64Key,
                  L"SOFTWARE\\WOW6432Node\\Avaya\\Avaya Equinox", 40},
        WideBytes{"Path", &kLyncPathValue, L"Path", 4}),
    [](const testing::TestParamInfo<WideBytes>& info) { return info.param.name; });

TEST(SdkConstants, TheUserKeyNamesOneFixedAccountAndIs79Long) {
    const std::string suffix = "\\SOFTWARE\\Avaya\\Avaya one-X Agent";
    ASSERT_EQ(kAvayaOneXAgentUserKey.size(), 79u);
    EXPECT_EQ(kAvayaOneXAgentUserKey.compare(0, 9, "S-1-5-21-"), 0);
    EXPECT_EQ(kAvayaOneXAgentUserKey.substr(79 - suffix.size()), suffix);
    const std::string sid = kAvayaOneXAgentUserKey.substr(0, 79 - suffix.size());
    EXPECT_TRUE(std::all_of(sid.begin() + 9, sid.end(), [](char c) {
        return c == '-' || (c >= '0' && c <= '9');
    })) << sid;
}

TEST(SdkConstants, RepeatedValuesAreSeparateObjects) {
    const std::pair<const std::string*, const std::string*> pairs[] = {
        {&kMicrosoftLync, &kMicrosoftLyncName},
        {&kSkypeForBusiness, &kSkypeForBusinessName},
        {&kInstallPathValue, &kAgentInstallPathValue},
        {&kPathValue, &kAgentPathValue},
        {&kCiscoTelDefaultValue, &kThreeCxPhoneDefaultValue},
        {&kTeamsInstallLocationValue, &kZoomInstallLocationValue}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(*pair.first);
        EXPECT_NE(pair.first, pair.second);
        EXPECT_EQ(*pair.first, *pair.second);
    }
    EXPECT_NE(&kLyncPathValue, &kCommunicatorPathValue);
    EXPECT_EQ(kLyncPathValue, kCommunicatorPathValue);
}

TEST(SdkConstants, ErrorTableHas36TextsThatMostlyBeginWithAColon) {
    ASSERT_EQ(std::size(kErrorTexts), 36u);
    EXPECT_STREQ(kErrorTexts[0], "No SP Error");
    EXPECT_STREQ(kErrorTexts[24], ":Call Hold from HS failed");
    EXPECT_STREQ(kErrorTexts[27], ":Mute on HS Failed");
    EXPECT_STREQ(kErrorTexts[29], "Headset object not found");
    EXPECT_STREQ(kErrorTexts[33], "Softphone initialization failed");
    EXPECT_STREQ(kErrorTexts[35], ":Unknown Exception");
    for (size_t i = 0; i < std::size(kErrorTexts); ++i) {
        SCOPED_TRACE(i);
        const bool plain = i == 0 || i == 29 || i == 33;
        EXPECT_EQ(kErrorTexts[i][0] == ':', !plain);
    }
}

TEST(SdkConstants, EachIncludingSourceFileHoldsItsOwnEqualSet) {
    const UnitConstants other = otherUnitConstants();
    EXPECT_NE(other.skype, &kSkype);
    EXPECT_EQ(*other.skype, kSkype);
    EXPECT_NE(other.emptyValue, &kEmptyValue);
    EXPECT_EQ(*other.emptyValue, kEmptyValue);
    EXPECT_NE(other.lync2013Key, &kLync2013Key);
    EXPECT_EQ(*other.lync2013Key, kLync2013Key);
    EXPECT_NE(other.errorTexts, kErrorTexts);
    for (size_t i = 0; i < std::size(kErrorTexts); ++i)
        EXPECT_STREQ(other.errorTexts[i], kErrorTexts[i]);
}

} // namespace
