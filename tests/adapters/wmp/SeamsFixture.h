#pragma once

// The adapter with the system calls of FakeSystemCalls.cpp, reset around each
// test, and an observer whose news take their place among the calls:
// "about to post a pause", "paused by us 0" or "paused by us 1".

#include "adapters/wmp/AdapterFixture.h"
#include "adapters/wmp/FakeSystemCalls.h"

#include <string>

namespace vexlo::adaptertest {

class NotingObserver : public MediaPlayerAdapter::WMPImpl::PauseObserver {
public:
    void aboutToPostPause() override { vexlo::seams::note("about to post a pause"); }
    void pausedByUsChanged(bool pausedByUs) override {
        vexlo::seams::note(std::string("paused by us ") + (pausedByUs ? "1" : "0"));
    }
};

class Seams : public AdapterTest {
protected:
    void SetUp() override {
        AdapterTest::SetUp();
        vexlo::seams::reset();
        m_adapter->observePauses(&m_observer);
    }
    void TearDown() override {
        vexlo::seams::reset();
        AdapterTest::TearDown();
    }

    NotingObserver m_observer;
};

} // namespace vexlo::adaptertest
