// The Core Audio adapter's rules, through the real DLL: every active
// endpoint is covered, nothing stacks, the system sounds, the host's own
// session and what was not playing at the pause are left alone, and when
// Core Audio fails the rest of the call goes on and one line says so.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adapters/coreaudio/CoreAudioSuite.h"

using namespace vexlo::coreaudiotest;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CoreAudioRules : public CoreAudioFixture {
protected:
    void SetUp() override {
        CoreAudioFixture::SetUp();
        ASSERT_EQ(CMediaPolicy::setDefaultAction(Lower, 50), PolicySet);
    }
};

TEST_F(CoreAudioRules, EveryActiveEndpointIsLoweredAndRestored) {
    StandinPlayer& app = startApp("silent", "playing", L"0,1");
    s_manager->pauseMedia(0);
    expectHeard(heard(app, 0), {0.4f, false}, "first endpoint mid-call");
    expectHeard(heard(app, 1), {0.4f, false}, "second endpoint mid-call");
    s_manager->playMedia(0);
    expectHeard(heard(app, 0), {kBefore, false}, "first endpoint after");
    expectHeard(heard(app, 1), {kBefore, false}, "second endpoint after");
    EXPECT_EQ(lines().size(), 4u);
}

TEST_F(CoreAudioRules, ASecondPauseDoesNotLowerOnTop) {
    StandinPlayer& app = startApp("silent");
    s_manager->pauseMedia(0);
    s_manager->pauseMedia(0);
    expectHeard(heard(app, 0), {0.4f, false}, "after two pauses");
    s_manager->playMedia(0);
    expectHeard(heard(app, 0), {kBefore, false}, "after the call");
    EXPECT_THAT(lines(), ElementsAre("Lowered the audio session of SilentApp.exe from 80% to 40%",
                                     "Restored the audio session of SilentApp.exe"));
}

TEST_F(CoreAudioRules, SystemSoundsTheHostAndSilentSessionsAreLeftAlone) {
    StandinPlayer& quiet = startApp("silent", "paused");
    addSession(quiet.processId(), 1, true);      // the system sounds
    addSession(GetCurrentProcessId(), 0, false); // the host's own
    s_manager->pauseMedia(0);
    m_world.with([&](World& world) {
        for (const auto& session : world.sessions) {
            if (session.used) {
                EXPECT_FLOAT_EQ(session.volume, kBefore) << "process " << session.processId;
            }
        }
        return 0;
    });
    s_manager->playMedia(0);
    EXPECT_THAT(lines(), IsEmpty());
}

TEST_F(CoreAudioRules, AnAppThatStartsPlayingDuringTheCallIsLeftAlone) {
    StandinPlayer& app = startApp("silent", "paused");
    s_manager->pauseMedia(0);
    app.operate(vexlo::standins::kUserPlay);
    s_manager->playMedia(0);
    expectHeard(heard(app, 0), {kBefore, false}, "after the call");
    EXPECT_THAT(lines(), IsEmpty());
}

// A session that cannot be listed at the resume may still be as set: it is
// neither forgotten nor taken for gone, and the next resume restores it.
TEST_F(CoreAudioRules, AResumeThatCannotListTheSessionsLeavesThemForTheNext) {
    StandinPlayer& app = startApp("silent");
    s_manager->pauseMedia(0);
    m_world.with([](World& world) { return world.sessionsFailure = E_NOTIMPL; });
    s_manager->playMedia(0);
    expectHeard(heard(app, 0), {0.4f, false}, "after the failed resume");
    m_world.with([](World& world) { return world.sessionsFailure = S_OK; });
    s_manager->pauseMedia(0);
    expectHeard(heard(app, 0), {0.4f, false}, "after the next pause");
    s_manager->playMedia(0);
    expectHeard(heard(app, 0), {kBefore, false}, "after the next resume");
    EXPECT_THAT(lines(), ElementsAre("Lowered the audio session of SilentApp.exe from 80% to 40%",
                                     "Core Audio failed (0x80004001): no audio session restored; "
                                     "they are tried again at the next resume",
                                     "Restored the audio session of SilentApp.exe"));
}

struct Failure {
    const char* name;
    HRESULT enumerate, sessions;
    const char* line;
    std::uint32_t endpoints = 2;
};

class CoreAudioFailing : public CoreAudioRules, public testing::WithParamInterface<Failure> {};

// The app with a media session is paused and resumed all the same.
TEST_P(CoreAudioFailing, LowersNothingAndTheCallGoesOn) {
    ASSERT_EQ(CMediaPolicy::setAppAction(L"MusicApp.exe", Pause), PolicySet);
    StandinPlayer& silent = startApp("silent");
    StandinPlayer& music = startApp("session");
    m_world.with([](World& world) {
        world.enumerateFailure = GetParam().enumerate;
        world.sessionsFailure = GetParam().sessions;
        world.endpointCount = GetParam().endpoints;
        return 0;
    });
    s_manager->pauseMedia(0);
    expectHeard(heard(silent, 0), {kBefore, false}, "mid-call");
    EXPECT_EQ(music.operate(vexlo::standins::kReadState), vexlo::standins::kPaused);
    s_manager->playMedia(0);
    EXPECT_EQ(music.operate(vexlo::standins::kReadState), vexlo::standins::kPlaying);
    EXPECT_THAT(lines(), ElementsAre(GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CoreAudioFailing,
    testing::Values(Failure{"EndpointsNotListed", E_FAIL, S_OK,
                            "Core Audio failed (0x80004005): apps of endpoints it could not list "
                            "are not lowered or muted"},
                    // What Wine's own enumerator answers for every endpoint.
                    Failure{"SessionsNotImplemented", S_OK, E_NOTIMPL,
                            "Core Audio failed (0x80004001): apps of endpoints it could not list "
                            "are not lowered or muted"},
                    Failure{"NoActiveEndpoint", S_OK, S_OK,
                            "Core Audio lists no active render endpoint: no app lowered or muted",
                            0}),
    [](const testing::TestParamInfo<Failure>& info) { return info.param.name; });

} // namespace
