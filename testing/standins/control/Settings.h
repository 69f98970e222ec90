#pragma once

// How the stand-in control behaves in this run, read from
// HKCU\Software\Vexlo\StandinControl when an instance is made, and the
// record of every call it takes. Tests and the demonstration set the values;
// tools/standins.sh registers the control.
//
//   Mode    REG_SZ    remote (the default): remote mode when the site asks for it
//                     absent: no class object, as if the control were not installed
//                     local: never remote, whatever the site asks
//                     fail-pause / fail-play: controls.pause / play fail with E_FAIL
//   SlowMs  REG_DWORD each call into the control takes this much longer
//   SlowPumps REG_DWORD non-zero: while slow, the calling thread's messages are
//                     dispatched, as by a control with a message loop of its own
//   PlayingAs REG_DWORD the WMPPlayState reported while the player plays
//                     (buffering, scanning, ...: playback held up or at
//                     another speed); unset, wmppsPlaying
//   Whereabouts REG_DWORD 0: the player's item and position are not reported
//                     (currentMedia and currentPosition fail), as by a player
//                     playing a stream; unset, reported
//   PauseLagMs REG_DWORD controls.pause returns at once and the player pauses
//                     this much later, as an engine that pauses on its own time
//   PausesThroughMessages REG_DWORD non-zero: controls.pause returns at once
//                     and the player pauses only once the calling thread's
//                     messages are dispatched, as a control whose engine runs
//                     on its apartment's messages
//   Record  REG_SZ    a file each call is appended to, one line each:
//                       <instance> created | destroyed
//                       <instance> <call> [<what it gave>]
//                       <instance> media created | destroyed (its current item)

#include <windows.h>
#include <wmp.h>

#include <string>

namespace vexlo::standins::control {

struct Settings {
    std::wstring mode = L"remote";
    DWORD slowMs = 0;
    bool slowPumps = false;
    WMPPlayState playingAs = wmppsPlaying;
    DWORD pauseLagMs = 0;
    bool pausesThroughMessages = false;
    bool whereabouts = true;
    std::wstring record;

    static Settings read();
};

// Appends one line to the record, if there is one.
void record(const Settings& settings, const std::string& line);

} // namespace vexlo::standins::control
