// Uses the installed SDK as a host would and reports what the library logged.
// No media player is open, so each request writes only its start line.

#include <cstdio>
#include <string>
#include <vector>

#include "CLogManager.h"
#include "CMediaPlayerManager.h"
#include "SdkConstants.h"

int main() {
    auto log = VexloLogManager::CLogManager::inMemory();
    auto manager = VexloMediaPlayerManager::CMediaPlayerManager::getInstance(log);
    manager->pauseMedia(0);
    manager->playMedia(0);
    manager->endConnectionWithMediaPlayers();
    manager.reset();

    std::vector<std::string> lines;
    for (const auto& record : log->takeRecords())
        lines.push_back(record.message);
    const std::vector<std::string> expected = {"In Constructor", "In Constructor",
                                               "Pause media - start", "Play media - start"};
    for (const std::string& line : lines)
        std::printf("logged: %s\n", line.c_str());
    if (lines != expected || VexloSdk::kSkype != "Skype") {
        std::fprintf(stderr, "sdk_host: the library did not log what a host expects\n");
        return 1;
    }
    std::printf("sdk_host: the installed SDK works\n");
    return 0;
}
