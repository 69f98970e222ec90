/*
 * Runs the app without a media session and judges what a call did to its sound. Both the
 * constructor and heard() find the app's audio session in the shared world by the player's process
 * id on endpoint 0. The caller takes a reading before, during and after a call, and judgeSilentApp
 * compares the three, adding a sentence to faults for each mismatch.
 */
#include "demo/SilentApp.h"

#include <cmath>

#include "CMediaPolicy.h"
#include "standins/common/StandinProtocol.h"

namespace vexlo::demo {

using vexlo::standins::endpoints::World;

namespace {

const float kStartVolume = 0.8f;

std::string percent(float volume) {
    return std::to_string(int(std::lround(volume * 100.0f))) + "%";
}

// Volumes pass through float arithmetic, so they are compared within a tenth of a percent instead
// of exactly.
bool same(const Heard& a, const Heard& b) {
    return a.muted == b.muted && std::fabs(a.volume - b.volume) < 0.001f;
}

} // namespace

// Members are built in declaration order, so m_world exists before the player starts. Without an
// audio session no volume is set, and heard() then yields the default Heard with its volume below
// 0.
SilentApp::SilentApp(const std::string& state)
    : initial(state), m_player(std::make_unique<vexlo::harness::StandinPlayer>(
                          L"SilentApp.exe", state, L"--silent-app --audio 0",
                          vexlo::standins::kSilentAppWindowClass)) {
    m_world.with([&](World& world) {
        const int slot = vexlo::standins::endpoints::sessionOf(world, 0, m_player->processId());
        if (slot >= 0)
            world.sessions[slot].volume = kStartVolume;
        return 0;
    });
}

Heard SilentApp::heard() {
    return m_world.with([&](World& world) {
        const int slot = vexlo::standins::endpoints::sessionOf(world, 0, m_player->processId());
        return slot < 0 ? Heard{}
                        : Heard{world.sessions[slot].volume, world.sessions[slot].muted != 0};
    });
}

std::string SilentApp::describe(const Heard& heard) {
    if (heard.volume < 0.0f)
        return "not heard (no audio session)";
    return heard.muted ? "muted (at " + percent(heard.volume) + ")"
                       : "heard at " + percent(heard.volume);
}

void judgeSilentApp(const std::string& name, const Options& options, const std::string& initial,
                    const Heard& before, const Heard& during, const Heard& after,
                    std::vector<std::string>& faults) {
    // The expectation starts from the reading before this call, not from kStartVolume. With
    // lower:30 and 0.8 before, 0.24 is expected during the call. Muting changes only the flag, so
    // the volume must stay as it was.
    Heard expectedDuring = before;
    if (initial == "playing" && options.policySet &&
        options.policyAction == VexloMediaPolicy::Lower)
        expectedDuring.volume = before.volume * float(options.policyLevel) / 100.0f;
    if (initial == "playing" && options.policySet && options.policyAction == VexloMediaPolicy::Mute)
        expectedDuring.muted = true;
    if (!same(during, expectedDuring))
        faults.push_back(name + " was " + SilentApp::describe(during) + " during the call, not " +
                         SilentApp::describe(expectedDuring));
    if (!same(after, before))
        faults.push_back(name + " was " + SilentApp::describe(after) + " after the call, not " +
                         SilentApp::describe(before));
}

} // namespace vexlo::demo
