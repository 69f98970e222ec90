// The SDK's shared wide texts, unit for unit.

#include <gtest/gtest.h>

#include <string>

#include "SdkConstants.h"
#include "dll/declarations/ConstantCase.h"

using namespace VexloSdk;
using namespace vexlo::declarationstest;

namespace {

// The wide counterpart needs its own fixture, because the parameter type differs from that of the
// narrow cases.
class SdkWideConstantUnits : public testing::TestWithParam<WideBytes> {};

TEST_P(SdkWideConstantUnits, AreExactly) {
    GetParam().check();
}

// Lengths count wchar_t units, not bytes, so L"Path" is 4. The longest value is written as two
// adjacent literals that the compiler joins: 63 + 38 = 101 units. The first field names the test
// and must be unique within this list.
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

} // namespace
