// The version the installed header states is the project's.

#include <gtest/gtest.h>

#include <string>

#include "CMediaPlayerManager.h"

namespace {

TEST(VersionMacro, IsTheProjectVersion) {
    EXPECT_STREQ(VEXLO_MEDIAPLAYERMANAGER_VERSION, VEXLO_VERSION);
    EXPECT_EQ(std::to_string(VEXLO_MEDIAPLAYERMANAGER_VERSION_MAJOR) + "." +
                  std::to_string(VEXLO_MEDIAPLAYERMANAGER_VERSION_MINOR) + "." +
                  std::to_string(VEXLO_MEDIAPLAYERMANAGER_VERSION_PATCH),
              VEXLO_VERSION);
}

} // namespace
