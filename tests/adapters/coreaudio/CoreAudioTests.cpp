// What a call does to an app heard through its audio sessions, as the
// policy says: each action for an app with no media session, one with a
// media session and the classic player, crossed with what the user does to
// the session's volume during the call. Only what is still exactly as it
// was set is restored, and one line says why the rest is not.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "adapters/coreaudio/CoreAudioSuite.h"

using namespace vexlo::coreaudiotest;
using testing::ElementsAreArray;

namespace {

enum class During { Nothing, ChangesVolume, Mutes, Unmutes };

// One call from start to end: the policy in force, what is heard after pauseMedia, what happens
// next, what is heard after playMedia, and the exact lines logged.
struct Row {
    const char* name;
    const char* kind;   // "silent", "session" or "classic"
    const char* policy; // the default action, "" for none set
    During during;
    Heard midCall, after;
    std::vector<std::string> lines;
    // Compared only for the "session" kind. The default suits rows whose action leaves the app
    // playing, so only the row that pauses it sets another value.
    LRESULT sessionMidCall = vexlo::standins::kPlaying; // the media session's state
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter; without it
// a row would be printed as raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

class CoreAudioCall : public CoreAudioFixture, public testing::WithParamInterface<Row> {};

TEST_P(CoreAudioCall, ChangesOnlyWhatThePolicySaysAndRestoresOnlyWhatIsAsSet) {
    const Row& row = GetParam();
    StandinPlayer& app = startApp(row.kind);
    // With an empty policy nothing is set, and the row runs on what resetPolicy left in SetUp.
    if (*row.policy) {
        MediaAction action;
        int level;
        // Fills `action` and `level`, which have no value before; the assertion ends the test if
        // parsing fails, so they are not used unset.
        ASSERT_EQ(CMediaPolicy::parseAction(row.policy, action, level), PolicySet);
        ASSERT_EQ(CMediaPolicy::setDefaultAction(action, level), PolicySet);
    }
    s_manager->pauseMedia(0);
    expectHeard(heard(app, 0), row.midCall, "mid-call");
    if (std::string(row.kind) == "session") {
        EXPECT_EQ(app.operate(vexlo::standins::kReadState), row.sessionMidCall);
    }
    switch (row.during) {
    case During::Nothing:
        break;
    // Each change alters one of volume and mute and keeps the other at its mid-call value, so a
    // difference in either one alone must be enough to stop the restore.
    case During::ChangesVolume:
        setHeard(app, 0, {0.3f, row.midCall.muted});
        break;
    case During::Mutes:
        setHeard(app, 0, {row.midCall.volume, true});
        break;
    case During::Unmutes:
        setHeard(app, 0, {row.midCall.volume, false});
        break;
    }
    s_manager->playMedia(0);
    expectHeard(heard(app, 0), row.after, "after the call");
    // Compares the whole list in order, so an extra line fails the row too, and an empty list
    // demands that nothing was logged.
    EXPECT_THAT(lines(), ElementsAreArray(row.lines));
}

const Heard kAsBefore = {kBefore, false};
// 0.8 halved is 0.4, the result of "lower:50"; expectHeard allows a difference of 0.001.
const Heard kLowered = {kBefore * 0.5f, false};
const Heard kMuted = {kBefore, true};

// The percentages are fixed, so this fits only rows with "lower:50" that start from kBefore: 80%
// times 50% is 40%.
std::vector<std::string> lowered(const std::string& app) {
    return {"Lowered the audio session of " + app + " from 80% to 40%",
            "Restored the audio session of " + app};
}
std::vector<std::string> muted(const std::string& app) {
    return {"Muted the audio session of " + app, "Restored the audio session of " + app};
}
// The second line takes the place of "Restored", and it names SilentApp.exe, so only rows of the
// "silent" kind can use this.
std::vector<std::string> leftAsChanged(const std::string& first) {
    return {first, "Audio session of SilentApp.exe was changed during the call: left as it is"};
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CoreAudioCall,
    testing::Values(
        Row{"SilentLowered", "silent", "lower:50", During::Nothing, kLowered, kAsBefore,
            lowered("SilentApp.exe")},
        Row{"SilentLoweredUserChangesVolume",
            "silent",
            "lower:50",
            During::ChangesVolume,
            kLowered,
            {0.3f, false},
            leftAsChanged("Lowered the audio session of SilentApp.exe from 80% to 40%")},
        Row{"SilentLoweredUserMutes",
            "silent",
            "lower:50",
            During::Mutes,
            kLowered,
            {kBefore * 0.5f, true},
            leftAsChanged("Lowered the audio session of SilentApp.exe from 80% to 40%")},
        Row{"SilentMuted", "silent", "mute", During::Nothing, kMuted, kAsBefore,
            muted("SilentApp.exe")},
        Row{"SilentMutedUserUnmutes", "silent", "mute", During::Unmutes, kMuted, kAsBefore,
            leftAsChanged("Muted the audio session of SilentApp.exe")},
        Row{"SilentMutedUserChangesVolume",
            "silent",
            "mute",
            During::ChangesVolume,
            kMuted,
            {0.3f, true},
            leftAsChanged("Muted the audio session of SilentApp.exe")},
        Row{"SilentLeftAlone", "silent", "leave", During::Nothing, kAsBefore, kAsBefore, {}},
        Row{"SilentPausedCannotBe", "silent", "pause", During::Nothing, kAsBefore, kAsBefore, {}},
        Row{"SilentByDefault", "silent", "", During::Nothing, kAsBefore, kAsBefore, {}},
        Row{"SilentByDefaultUserMutes",
            "silent",
            "",
            During::Mutes,
            kAsBefore,
            {kBefore, true},
            {}},
        Row{"SessionAppLowered", "session", "lower:50", During::Nothing, kLowered, kAsBefore,
            lowered("MusicApp.exe")},
        Row{"SessionAppMuted", "session", "mute", During::Nothing, kMuted, kAsBefore,
            muted("MusicApp.exe")},
        Row{"SessionAppPausedNotLowered",
            "session",
            "pause",
            During::Nothing,
            kAsBefore,
            kAsBefore,
            {},
            vexlo::standins::kPaused},
        Row{"SessionAppLeftAlone", "session", "leave", During::Nothing, kAsBefore, kAsBefore, {}},
        Row{"ClassicLowered", "classic", "lower:50", During::Nothing, kLowered, kAsBefore,
            lowered("wmplayer.exe")},
        Row{"ClassicMuted", "classic", "mute", During::Nothing, kMuted, kAsBefore,
            muted("wmplayer.exe")},
        Row{"ClassicLeftAlone", "classic", "leave", During::Nothing, kAsBefore, kAsBefore, {}}),
    [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

} // namespace
