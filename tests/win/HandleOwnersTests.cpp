// The handle owners know their empty value and hand over on a move.

#include <windows.h>

#include <gtest/gtest.h>

#include <utility>

#include "win/OpenHandles.h"
#include "win/UniqueHandle.h"

using vexlo::wintest::isOpen;

namespace {

// Each kind is empty at the value its Windows calls return on failure: null for events and
// modules, INVALID_HANDLE_VALUE for CreateFileW. A failed open therefore tests false without a
// separate check.
TEST(HandleOwners, KnowTheirKindsEmptyValue) {
    EXPECT_FALSE(vexlo::win::UniqueHandle());
    EXPECT_FALSE(vexlo::win::UniqueHandle(nullptr));
    EXPECT_FALSE(vexlo::win::UniqueFileHandle());
    EXPECT_FALSE(vexlo::win::UniqueFileHandle(INVALID_HANDLE_VALUE));
    EXPECT_EQ(vexlo::win::UniqueFileHandle().get(), INVALID_HANDLE_VALUE);
    EXPECT_FALSE(vexlo::win::UniqueModule());
}

TEST(HandleOwners, MovingHandsOverWithoutClosing) {
    const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    vexlo::win::UniqueHandle first(event);
    vexlo::win::UniqueHandle second(std::move(first));
    EXPECT_FALSE(first);
    EXPECT_EQ(second.get(), event);
    EXPECT_TRUE(isOpen(event));
    const HANDLE other = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    vexlo::win::UniqueHandle third(other);
    third = std::move(second); // closes `other`, keeps `event`
    // Checked before anything else is opened, because Windows may give a closed handle's value to
    // a new object, which would make it look open again.
    EXPECT_FALSE(isOpen(other));
    EXPECT_TRUE(isOpen(event));
    // By now `third` alone owns `event`; `first` and `second` were emptied by the moves.
    third.reset();
    EXPECT_FALSE(isOpen(event));
}

} // namespace
