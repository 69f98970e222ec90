#pragma once

// The frame of every program we write: --help anywhere prints the usage
// (exit 0) before anything runs; a command line the program refuses is named
// with the usage after it (exit 2); any other failure is named (exit 1).

#include <functional>

#include "common/CommandLine.h"

namespace vexlo::programs {

// Runs `body`, which parses argv, runs the program and yields its exit
// status, under the frame; `name` begins every message.
int runProgram(const char* name, const char* usage, int argc, char** argv,
               const std::function<int()>& body);

} // namespace vexlo::programs
