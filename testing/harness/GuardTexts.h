#pragma once

// The call guard's log texts as the tests expect them, written once here as
// literals (not taken from the guard): each follows
// "call guard <guard id> for host <host id>: ".

namespace vexlo::harness {

const char kGuardStarted[] = "started";
const char kGuardHostEnded[] = "the host ended";
const char kGuardUnloaded[] = "the library was unloaded";
const char kGuardNothingOutstanding[] = "nothing outstanding";
const char kGuardTorn[] = "the record is torn: nothing resumed";
const char kGuardMalformed[] = "the record is malformed: nothing resumed";
const char kGuardBadCommandLine[] = "the command line is not the library's: nothing guarded";
const char kGuardClassicPosted[] = "classic player: play posted to the remoting program";
const char kGuardClassicNoWindow[] = "classic player: no remoting program running, nothing posted";
// The sessions' resume, in the sessions adapter's wording: this and the id,
const char kGuardSessionResumed[] = "Resumed media session ";
// or "Media session <id>" and one of these.
const char kGuardSessionNotPaused[] = " is no longer paused: left alone";
const char kGuardSessionMovedInItem[] = " moved in its item during the call: not resumed";

// The audio sessions' restore: this and the app,
const char kGuardAudioRestored[] = "restored the audio session of ";
// or "audio session of <app>" and this.
const char kGuardAudioSession[] = "audio session of ";
const char kGuardAudioChanged[] = " was changed during the call: left as it is";

const wchar_t kGuardName[] = L"VexloCallGuard.exe";
const wchar_t kGuardLogName[] = L"VexloCallGuard.log";

} // namespace vexlo::harness
