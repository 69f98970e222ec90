#pragma once

// A row of the tables of the SDK's shared texts.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace vexlo::declarationstest {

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

} // namespace vexlo::declarationstest
