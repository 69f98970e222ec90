// SHA-1 against a known vector.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "sessions/Sha1.h"

using vexlo::sessionstest::sha1;

namespace {

// The rule itself, against a known vector: SHA-1 of "abc".
TEST(Sha1, OfAbcIsTheStandardsDigest) {
    const std::vector<uint8_t> digest = sha1({'a', 'b', 'c'});
    char hex[41] = {};
    for (size_t i = 0; i < digest.size(); ++i)
        std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    EXPECT_STREQ(hex, "a9993e364706816aba3e25717850c26c9cd0d89d");
}

} // namespace
