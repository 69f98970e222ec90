#pragma once

// The demonstration's app with no media session: a copy of the stand-in
// player named SilentApp.exe, heard through its audio session on the
// stand-in endpoints' first endpoint, which the library can only lower or
// mute, as the host's policy says.

#include <memory>
#include <string>
#include <vector>

#include "demo/DemoOptions.h"
#include "harness/StandinPlayer.h"
#include "standins/endpoints/World.h"

namespace vexlo::demo {

struct Heard {
    float volume = -1.0f; // below 0: no audio session
    bool muted = false;
};

class SilentApp {
public:
    // Starts it in `state`, heard at 80%.
    explicit SilentApp(const std::string& state);

    Heard heard();
    // "heard at 80%", "muted (at 80%)" or "not heard (no audio session)".
    static std::string describe(const Heard& heard);

    const std::string initial;

private:
    vexlo::standins::endpoints::SharedWorld m_world;
    std::unique_ptr<vexlo::harness::StandinPlayer> m_player;
};

// What the call's policy asks of the silent app: lowered to the policy's
// level of its volume or muted during the call if it was playing, and as it
// was before once the call ended; left alone otherwise.
void judgeSilentApp(const std::string& name, const Options& options, const std::string& initial,
                    const Heard& before, const Heard& during, const Heard& after,
                    std::vector<std::string>& faults);

} // namespace vexlo::demo
