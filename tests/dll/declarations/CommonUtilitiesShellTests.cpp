// The exported shell of CCommonUtilities, used from a host.

#include <gtest/gtest.h>

#include "CommonUtilities.h"

namespace {

TEST(CommonUtilitiesShell, AssignmentYieldsTheLeftHandObject) {
    CCommonUtilities left;
    CCommonUtilities right;
    EXPECT_EQ(&(left = right), &left);
    EXPECT_EQ(&(left = left), &left);
}

} // namespace
