// A host that dies in the middle of a call with an app lowered or muted,
// through the real library and its real call guard, with the stand-in
// endpoints registered: the guard restores, under the Core Audio adapter's
// own rule, each audio session still exactly as it was set, leaves one the
// user changed, and clears what it handled from the kept file. When the
// guard dies with its host, a new host's first request restores from the
// kept file.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "callguard/GuardLogFile.h"
#include "callguard/library/GuardedHosts.h"
#include "harness/GuardTexts.h"
#include "harness/Processes.h"
#include "harness/ProgramFolder.h"
#include "harness/StandinPlayer.h"
#include "harness/Waiting.h"
#include "standins/common/StandinProtocol.h"
#include "standins/endpoints/World.h"

using namespace vexlo::harness;
using namespace vexlo::callguardtest;
using testing::ElementsAreArray;
using vexlo::standins::endpoints::World;

namespace {

// The name the app is started under in SetUp, and the one by which the guard's lines name its
// session.
const std::string kApp = "SilentApp.exe";

// What the app's audio session is set to. A volume of -1 stands for no session; it lies far from
// each level the rows expect, so a missing session fails the comparison.
struct Heard {
    float volume;
    bool muted;
};

// Decides who restores: the guard that outlives its host, or, when both are killed, the next host
// from the kept file.
enum class Ending { HostKilled, HostAndGuardKilled };

// One way for a call to be cut short. `during` is checked before anything is killed, so a row
// fails early if its policy did not take effect.
struct Row {
    const char* name;
    const char* policy;
    Heard during;       // as the call sets it
    bool userChangesIt; // to kUserVolume, mid-call
    Ending ending;
    Heard after;
    std::vector<std::string> lines; // the guard's, when it outlives the host
};

// GoogleTest finds this by the type's namespace and prints the row's name in place of its raw
// bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// Unlike each other and unlike the lowered 0.4, so the volume heard at the end tells a restored
// session from one left lowered and from one the user set.
const float kBefore = 0.8f, kUserVolume = 0.7f;

class GuardedAudio : public testing::TestWithParam<Row> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_world.valid());
        m_world.with([](World& world) {
            vexlo::standins::endpoints::initializeWorld(world);
            return 0;
        });
        // Started once the world is initialized, and before set(), which looks the session up by
        // this app's process id.
        m_app =
            std::make_unique<StandinPlayer>(L"SilentApp.exe", "playing", L"--silent-app --audio 0",
                                            vexlo::standins::kSilentAppWindowClass);
        set({kBefore, false});
    }
    // The host and the app are let go here and not left to the members' destruction, which comes
    // after TearDown and so after the check for leftovers.
    void TearDown() override {
        m_host.reset();
        m_app.reset();
        expectNothingLeftRunning();
    }

    Heard heard() {
        return m_world.with([&](World& world) {
            const int slot = vexlo::standins::endpoints::sessionOf(world, 0, m_app->processId());
            return slot < 0 ? Heard{-1.0f, false}
                            : Heard{world.sessions[slot].volume, world.sessions[slot].muted != 0};
        });
    }
    // Does nothing, without a failure, when the app has no session; the next heard() then gives
    // -1. It serves both for the level before the call and for the user's change during it.
    void set(Heard level) {
        m_world.with([&](World& world) {
            const int slot = vexlo::standins::endpoints::sessionOf(world, 0, m_app->processId());
            if (slot >= 0) {
                world.sessions[slot].volume = level.volume;
                world.sessions[slot].muted = level.muted;
            }
            return 0;
        });
    }
    // Tells only whether the file exists, not what it holds. The folder is read from this
    // process's environment at each call, the same variable the started programs inherit.
    bool kept() const {
        wchar_t folder[MAX_PATH] = {};
        GetEnvironmentVariableW(L"LOCALAPPDATA", folder, MAX_PATH);
        return GetFileAttributesW(
                   (std::wstring(folder) + L"\\Vexlo\\VexloAudioChanges.dat").c_str()) !=
               INVALID_FILE_ATTRIBUTES;
    }

    // Members are destroyed in reverse order, so the log's folder goes last, after the programs
    // that may still write to it.
    GuardLogFile m_log; // before the app and the hosts, which inherit its folder
    vexlo::standins::endpoints::SharedWorld m_world;
    std::unique_ptr<StandinPlayer> m_app;
    std::unique_ptr<Host> m_host;
};

// The tolerance absorbs float rounding, yet is far below 0.1, the smallest gap between two volumes
// used here (0.8 and 0.7).
void expectHeard(Heard actual, Heard expected, const char* when) {
    EXPECT_NEAR(actual.volume, expected.volume, 0.001f) << when;
    EXPECT_EQ(actual.muted, expected.muted) << when;
}

TEST_P(GuardedAudio, RestoresOnlyWhatIsStillAsSet) {
    const Row& row = GetParam();
    m_host = std::make_unique<Host>(programFolder(),
                                    std::vector<std::string>{row.policy, "pause", "ready"});
    ASSERT_TRUE(m_host->signalled()) << "the host ended before its signal";
    // Looked up while the host still runs: the id picks out the guard's log lines later, and the
    // process handle lets the test wait for its end or kill it.
    const Guard guard = guardOf(m_log, m_host->id);
    ASSERT_NE(guard.id, 0u) << "no guard started for the host";
    expectHeard(heard(), row.during, "mid-call");
    EXPECT_TRUE(kept()) << "nothing kept mid-call";
    if (row.userChangesIt)
        set({kUserVolume, false});

    if (row.ending == Ending::HostKilled) {
        // Only the host is ended. The level, the log and the kept file are read after the guard
        // has ended, when it can change nothing more.
        m_host->process.end();
        EXPECT_TRUE(ended(guard)) << "the guard did not end";
        expectHeard(heard(), row.after, "after the guard");
        EXPECT_THAT(m_log.linesOf(guard.id, m_host->id), ElementsAreArray(row.lines));
        // Holds for the user's change too: a session the guard leaves alone counts as handled and
        // is cleared from the file.
        EXPECT_FALSE(kept()) << "the guard left what it handled in the kept file";
        return;
    }
    // The guard first, so that it never sees its host end.
    ASSERT_TRUE(TerminateProcess(guard.process.get(), 9));
    // TerminateProcess returns before the process is gone, so its end is awaited before the host
    // is ended.
    EXPECT_TRUE(ended(guard));
    m_host->process.end();
    // The level is still the call's, so the restoring seen below can only be the new host's work.
    expectHeard(heard(), row.during, "with neither the host nor its guard");
    ASSERT_TRUE(kept()) << "nothing kept for a later host";

    // Given no policy, unlike the first host. The level is read after its signal, by which time
    // its first request must have restored the session.
    m_host = std::make_unique<Host>(programFolder(), std::vector<std::string>{"pause", "ready"});
    ASSERT_TRUE(m_host->signalled()) << "the new host ended before its signal";
    expectHeard(heard(), row.after, "after the new host's first request");
    EXPECT_FALSE(kept()) << "the kept file was not cleared";
    m_host->process.end();
    // Its request paused nothing: any guard it started ends with it.
    EXPECT_TRUE(waitUntil([] { return processesNamed(kGuardName).empty(); }, kHostRequestMs))
        << "the new host's guard did not end";
}

// Lowering by 50 takes 0.8 to 0.4, while muting leaves the volume at 0.8 and sets only the flag.
// The guard must therefore undo two different kinds of change to reach the same kAsBefore.
const Heard kLowered{0.4f, false}, kMuted{kBefore, true}, kAsBefore{kBefore, false},
    kUsers{kUserVolume, false};
const std::string kRestored = kGuardAudioRestored + kApp;

// In the user's row the session is at 0.7 and no longer at the 0.4 that was set, so it stays there
// and the guard logs it as changed. The rows that kill the guard leave `lines` empty, since that
// path never compares them.
INSTANTIATE_TEST_SUITE_P(Rows, GuardedAudio,
                         testing::Values(Row{"LoweredThenHostKilled",
                                             "policy=lower:50",
                                             kLowered,
                                             false,
                                             Ending::HostKilled,
                                             kAsBefore,
                                             {kGuardStarted, kGuardHostEnded, kRestored}},
                                         Row{"MutedThenHostKilled",
                                             "policy=mute",
                                             kMuted,
                                             false,
                                             Ending::HostKilled,
                                             kAsBefore,
                                             {kGuardStarted, kGuardHostEnded, kRestored}},
                                         Row{"UserChangedTheVolumeThenHostKilled",
                                             "policy=lower:50",
                                             kLowered,
                                             true,
                                             Ending::HostKilled,
                                             kUsers,
                                             {kGuardStarted, kGuardHostEnded,
                                              kGuardAudioSession + kApp + kGuardAudioChanged}},
                                         Row{"HostAndGuardKilledThenANewHost",
                                             "policy=lower:50",
                                             kLowered,
                                             false,
                                             Ending::HostAndGuardKilled,
                                             kAsBefore,
                                             {}},
                                         Row{"MutedHostAndGuardKilledThenANewHost",
                                             "policy=mute",
                                             kMuted,
                                             false,
                                             Ending::HostAndGuardKilled,
                                             kAsBefore,
                                             {}}),
                         [](const testing::TestParamInfo<Row>& info) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits and underscores, so a new row's name must keep to that.
                             return std::string(info.param.name);
                         });

} // namespace
