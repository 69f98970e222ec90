#pragma once

// The adapter with the system calls of FakeSystemCalls.cpp, reset around each
// test.

#include "adapters/wmp/AdapterFixture.h"
#include "adapters/wmp/FakeSystemCalls.h"

namespace vexlo::adaptertest {

class Seams : public AdapterTest {
protected:
    void SetUp() override {
        AdapterTest::SetUp();
        vexlo::seams::reset();
    }
    void TearDown() override {
        vexlo::seams::reset();
        AdapterTest::TearDown();
    }
};

} // namespace vexlo::adaptertest
