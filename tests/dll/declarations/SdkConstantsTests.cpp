// The SDK's shared texts: the values most easily got wrong, and one set of
// objects per including source file.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "dll/declarations/OtherUnit.h"
#include "SdkConstants.h"

using namespace VexloSdk;

namespace {

// The key is cut into an account part and a fixed path. The path is 33 characters long, so the
// account part is 79 - 33 = 46.
TEST(SdkConstants, TheUserKeyNamesOneFixedAccountAndIs79Long) {
    const std::string suffix = "\\SOFTWARE\\Avaya\\Avaya one-X Agent";
    // This has to stop the test on failure: the offsets below are computed from 79, and substr
    // throws when its start lies past the end of the string.
    ASSERT_EQ(kAvayaOneXAgentUserKey.size(), 79u);
    EXPECT_EQ(kAvayaOneXAgentUserKey.compare(0, 9, "S-1-5-21-"), 0);
    EXPECT_EQ(kAvayaOneXAgentUserKey.substr(79 - suffix.size()), suffix);
    const std::string sid = kAvayaOneXAgentUserKey.substr(0, 79 - suffix.size());
    // The first 9 characters were compared above, so the scan starts after them and allows only
    // digits and dashes in the remaining 37.
    EXPECT_TRUE(std::all_of(sid.begin() + 9, sid.end(), [](char c) {
        return c == '-' || (c >= '0' && c <= '9');
    })) << sid;
}

// Equal text under two names must still be two objects, so the addresses are compared as well as
// the values.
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
    // This pair holds wide strings and so cannot join the table of narrow string pointers above.
    EXPECT_NE(&kLyncPathValue, &kCommunicatorPathValue);
    EXPECT_EQ(kLyncPathValue, kCommunicatorPathValue);
}

TEST(SdkConstants, ErrorTableHas36TextsThatMostlyBeginWithAColon) {
    // Stops the test if the size is wrong, since the checks below read up to index 35.
    ASSERT_EQ(std::size(kErrorTexts), 36u);
    EXPECT_STREQ(kErrorTexts[0], "No SP Error");
    EXPECT_STREQ(kErrorTexts[24], ":Call Hold from HS failed");
    EXPECT_STREQ(kErrorTexts[27], ":Mute on HS Failed");
    EXPECT_STREQ(kErrorTexts[29], "Headset object not found");
    EXPECT_STREQ(kErrorTexts[33], "Softphone initialization failed");
    EXPECT_STREQ(kErrorTexts[35], ":Unknown Exception");
    for (size_t i = 0; i < std::size(kErrorTexts); ++i) {
        SCOPED_TRACE(i);
        // Entries 0, 29 and 33 are the ones without a colon. Entry 24, for example, gives plain ==
        // false and must start with one.
        const bool plain = i == 0 || i == 29 || i == 33;
        EXPECT_EQ(kErrorTexts[i][0] == ':', !plain);
    }
}

// A const object at namespace scope has internal linkage unless declared otherwise, so each source
// file that includes the header gets its own copy: different addresses, equal contents.
TEST(SdkConstants, EachIncludingSourceFileHoldsItsOwnEqualSet) {
    const UnitConstants other = otherUnitConstants();
    EXPECT_NE(other.skype, &kSkype);
    EXPECT_EQ(*other.skype, kSkype);
    EXPECT_NE(other.emptyValue, &kEmptyValue);
    EXPECT_EQ(*other.emptyValue, kEmptyValue);
    EXPECT_NE(other.lync2013Key, &kLync2013Key);
    EXPECT_EQ(*other.lync2013Key, kLync2013Key);
    // Both sides are pointers to a first element here, so this compares where the two tables lie;
    // the loop then compares their texts.
    EXPECT_NE(other.errorTexts, kErrorTexts);
    for (size_t i = 0; i < std::size(kErrorTexts); ++i)
        EXPECT_STREQ(other.errorTexts[i], kErrorTexts[i]);
}

} // namespace
