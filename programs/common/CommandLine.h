#pragma once

// The command lines of the demonstration, the benchmark and the soak: every
// value whole and in range, every fault named, so that a mistyped option is
// refused instead of quietly becoming another run.

#include <stdexcept>
#include <string>

namespace vexlo::programs {

// A command line the program cannot run with: its main prints what, then the
// usage, and exits 2.
class UsageError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The value after the option at argv[i], moving i onto it.
std::string valueAfter(int argc, char** argv, int& i);

// `text` as a whole number from `lowest` to `highest`, nothing else around it.
long numberIn(const std::string& text, const std::string& option, long lowest, long highest);

// The command line of a program whose one option is `option`, a whole number
// from `lowest` to `highest`: its last value, or `otherwise` without one.
long onlyNumberOption(int argc, char** argv, const std::string& option, long lowest, long highest,
                      long otherwise);

} // namespace vexlo::programs
