#pragma once

// What the stand-in host and the tests that start it agree on beside the
// words of its command line.

namespace vexlo::standins {

// How many inheritable handles the host's "inheritable" step makes.
const int kInheritables = 256;

} // namespace vexlo::standins
