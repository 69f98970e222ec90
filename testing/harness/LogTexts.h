#pragma once

// The library's log texts as the tests expect them, written once here as
// literals (not taken from the library), so that a changed text fails the
// tests that read it.

namespace vexlo::harness {

const char kConstructed[] = "In Constructor";
const char kPauseStart[] = "Pause media - start";
const char kPlayStart[] = "Play media - start";
const char kPauseSent[] = "Message to media player for pausing media";
const char kPlaySent[] = "Message to media player for playing media";
const char kRemotingStarted[] = "Zovozaze rozo ZUR process is started";

} // namespace vexlo::harness
