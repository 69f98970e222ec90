// The lines a policy adds, through the real DLL in this process, which
// links VexloMediaPolicy.dll: one line for each app the call would have
// paused and the policy does not, none for an app that was not playing,
// and the lines of a call that pauses as before.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CMediaPolicy.h"
#include "harness/LogTexts.h"
#include "harness/ManagerSuite.h"
#include "harness/StandinPlayer.h"
#include "standins/common/StandinProtocol.h"

using namespace VexloMediaPolicy;
using testing::ElementsAreArray;

namespace {

struct LinesRow {
    const char* name;
    std::function<void()> policy;
    std::vector<std::string> lines; // both adapters', in order
};

void PrintTo(const LinesRow& row, std::ostream* out) {
    *out << row.name;
}

class PolicyLines : public vexlo::harness::ManagerSuite,
                    public testing::WithParamInterface<LinesRow> {
protected:
    void TearDown() override {
        CMediaPolicy::resetPolicy();
        s_manager->playMedia(0);
    }
};

TEST_P(PolicyLines, SayWhatThePolicyDidNotPause) {
    // The classic player's window alone: a call that pauses it is the
    // remoting program's tests' affair. It closes before the resume, which
    // would start the remoting program.
    auto classic = std::make_unique<vexlo::harness::StandinPlayer>("playing");
    vexlo::harness::StandinPlayer music("playing", "MusicApp.exe");
    vexlo::harness::StandinPlayer radio("paused", "Radio.exe");
    CMediaPolicy::setAppAction(L"wmplayer.exe", LeaveAlone);
    GetParam().policy();
    s_log->takeRecords();
    s_manager->pauseMedia(0);
    std::vector<std::string> lines;
    for (const auto& record : s_log->takeRecords()) {
        if (record.functionName.rfind("MediaPlayerAdapter::WMPImpl::", 0) == 0 ||
            record.functionName.rfind("MediaPlayerAdapter::SessionsImpl::", 0) == 0)
            lines.push_back(record.message);
    }
    EXPECT_THAT(lines, ElementsAreArray(GetParam().lines));
    classic.reset();
    s_manager->playMedia(0);
    EXPECT_EQ(music.operate(vexlo::standins::kReadState), vexlo::standins::kPlaying);
    EXPECT_EQ(radio.operate(vexlo::standins::kReadState), vexlo::standins::kPaused);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PolicyLines,
    testing::Values(
        LinesRow{"SessionAppPaused",
                 [] {},
                 {"Windows Media Player not paused: the host's policy leaves it alone",
                  "Paused media session MusicApp.exe"}},
        LinesRow{"Lowered",
                 [] {
                     CMediaPolicy::setDefaultAction(Lower, 20);
                     CMediaPolicy::setAppAction(L"wmplayer.exe", Lower, 35);
                 },
                 {"Windows Media Player not paused: the host's policy lowers it to 35%",
                  "Media session MusicApp.exe not paused: the host's policy lowers it to 20%"}},
        LinesRow{"Muted",
                 [] { CMediaPolicy::setDefaultAction(Mute); },
                 {"Windows Media Player not paused: the host's policy leaves it alone",
                  "Media session MusicApp.exe not paused: the host's policy mutes it"}},
        LinesRow{"LeftAlone",
                 [] { CMediaPolicy::setAppAction(L"MUSICAPP.exe", LeaveAlone); },
                 {"Windows Media Player not paused: the host's policy leaves it alone",
                  "Media session MusicApp.exe not paused: the host's policy leaves it alone"}}),
    [](const testing::TestParamInfo<LinesRow>& info) { return info.param.name; });

} // namespace
