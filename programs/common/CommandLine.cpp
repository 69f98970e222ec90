/*
 * Strict parsing of option values for the programs' command lines. valueAfter steps the caller's
 * index onto the value, numberIn checks the text, and onlyNumberOption joins the two in a loop. A
 * refusal leaves as a thrown UsageError, so no caller has to test a result.
 */
#include "common/CommandLine.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace vexlo::programs {

std::string valueAfter(int argc, char** argv, int& i) {
    if (i + 1 >= argc)
        throw UsageError(std::string(argv[i]) + " needs a value");
    return argv[++i];
}

long numberIn(const std::string& text, const std::string& option, long lowest, long highest) {
    const std::string range = option + " takes a whole number from " + std::to_string(lowest) +
                              " to " + std::to_string(highest) + ", not '" + text + "'";
    // strtoll alone would take leading blanks and a '+', and saturate on overflow.
    const bool digits = !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) ||
                                          (text[0] == '-' && text.size() > 1));
    if (!digits)
        throw UsageError(range);
    char* end = nullptr;
    errno = 0;
    // strtoll sets errno on overflow but does not clear it on success, so a stale ERANGE would
    // refuse a good number.
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // A stop before the end refuses "12x", and also "-x", where nothing is converted. The range is
    // tested as long long, so the cast below loses nothing.
    if (errno == ERANGE || *end != '\0' || value < lowest || value > highest)
        throw UsageError(range);
    return static_cast<long>(value);
}

long onlyNumberOption(int argc, char** argv, const std::string& option, long lowest, long highest,
                      long otherwise) {
    long value = otherwise;
    for (int i = 1; i < argc; ++i) {
        if (argv[i] != option)
            throw UsageError("unknown option " + std::string(argv[i]));
        value = numberIn(valueAfter(argc, argv, i), option, lowest, highest);
    }
    return value;
}

} // namespace vexlo::programs
