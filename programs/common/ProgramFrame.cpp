/*
 * Looks for --help first, then runs the body and turns what it throws into a message on stderr and
 * an exit status.
 */
#include "common/ProgramFrame.h"

#include <cstdio>
#include <cstring>
#include <exception>

namespace vexlo::programs {

int runProgram(const char* name, const char* usage, int argc, char** argv,
               const std::function<int()>& body) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("%s", usage);
            return 0;
        }
    }
    try {
        // UsageError is a std::exception too, so its handler must come first.
        return body();
    } catch (const UsageError& error) {
        std::fprintf(stderr, "%s: %s\n%s", name, error.what(), usage);
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return 1;
    }
}

} // namespace vexlo::programs
