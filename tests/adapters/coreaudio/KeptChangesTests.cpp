// A host that dies with an app lowered, through the real DLL in stand-in
// hosts, with the stand-in endpoints registered: the lowering stays only
// until a new host's first request, which restores it from the kept file
// when it is still as set and leaves it when the user changed it since.

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "callguard/GuardLogFile.h"
#include "harness/Bounds.h"
#include "harness/ProgramFolder.h"
#include "harness/StandinHost.h"
#include "harness/StandinPlayer.h"
#include "standins/common/StandinProtocol.h"
#include "standins/endpoints/World.h"

using vexlo::harness::StandinHost;
using vexlo::harness::StandinPlayer;
using vexlo::standins::endpoints::World;

namespace {

struct Row {
    const char* name;
    bool userChangesAfterTheDeath;
    float after;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

class KeptChanges : public testing::TestWithParam<Row> {
protected:
    float volume() {
        return m_world.with([&](World& world) {
            const int slot = vexlo::standins::endpoints::sessionOf(world, 0, m_app->processId());
            return slot < 0 ? -1.0f : world.sessions[slot].volume;
        });
    }
    void setVolume(float volume) {
        m_world.with([&](World& world) {
            const int slot = vexlo::standins::endpoints::sessionOf(world, 0, m_app->processId());
            if (slot >= 0)
                world.sessions[slot].volume = volume;
            return 0;
        });
    }
    bool kept() const {
        return GetFileAttributesW((m_appData() + L"\\Vexlo\\VexloAudioChanges.dat").c_str()) !=
               INVALID_FILE_ATTRIBUTES;
    }
    static std::wstring m_appData() {
        wchar_t folder[MAX_PATH] = {};
        GetEnvironmentVariableW(L"LOCALAPPDATA", folder, MAX_PATH);
        return folder;
    }

    // The hosts and the app inherit the local application data folder of
    // the log's owner.
    vexlo::callguardtest::GuardLogFile m_log;
    vexlo::standins::endpoints::SharedWorld m_world;
    std::unique_ptr<StandinPlayer> m_app;
};

TEST_P(KeptChanges, ANewHostRestoresOnlyWhatIsStillAsSet) {
    m_world.with([](World& world) {
        vexlo::standins::endpoints::initializeWorld(world);
        return 0;
    });
    m_app = std::make_unique<StandinPlayer>(L"SilentApp.exe", "playing", L"--silent-app --audio 0",
                                            vexlo::standins::kSilentAppWindowClass);
    StandinHost first(vexlo::harness::programFolder(), {"policy=lower:50", "pause", "signal"});
    ASSERT_TRUE(first.signalled(vexlo::harness::kHostRequestMs));
    EXPECT_NEAR(volume(), 0.5f, 0.001f) << "not lowered mid-call";
    EXPECT_TRUE(kept()) << "nothing kept before the host's death";
    first.process.end();
    EXPECT_NEAR(volume(), 0.5f, 0.001f) << "restored with no host";
    if (GetParam().userChangesAfterTheDeath)
        setVolume(0.7f);

    StandinHost next(vexlo::harness::programFolder(), {"pause", "signal"});
    ASSERT_TRUE(next.signalled(vexlo::harness::kHostRequestMs));
    EXPECT_NEAR(volume(), GetParam().after, 0.001f);
    EXPECT_FALSE(kept()) << "the kept file was not cleared";
    next.process.end();
    m_app.reset();
}

INSTANTIATE_TEST_SUITE_P(Rows, KeptChanges,
                         testing::Values(Row{"AsSet", false, 1.0f},
                                         Row{"ChangedSinceByTheUser", true, 0.7f}),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

} // namespace
