#pragma once

// One look at the audio sessions of every active render endpoint: each
// session's endpoint, process, state and volume, with its volume control.

#include <windows.h>
#include <audiopolicy.h>

#include <string>
#include <vector>

#include "coreaudio/Ole32.h"
#include "win/ComPtr.h"

namespace vexlo::coreaudio {

struct Level {
    float volume = 1.0f;
    bool muted = false;
};

struct ListedAudioSession {
    std::wstring endpoint; // the endpoint's id
    DWORD processId = 0;
    bool active = false; // playing sound now (AudioSessionStateActive)
    bool systemSounds = false;
    Level level;
    vexlo::win::ComPtr<ISimpleAudioVolume> volume;
};

// The sessions of every active render endpoint, or none with the failure
// that ended the look in `failure` (S_OK when it did not fail), and how
// many endpoints are active in `endpoints`. An endpoint whose sessions
// cannot be listed counts as a failure too, once the others are listed.
std::vector<ListedAudioSession> listAudioSessions(const Ole32& ole32, HRESULT& failure,
                                                  UINT& endpoints);

// The session's level now; false when it cannot be read.
bool readLevel(ISimpleAudioVolume& volume, Level& level);

} // namespace vexlo::coreaudio
