// A host of the media player manager: what the library logs for a call's
// pause and resume.

#include <cstdio>

#include "CMediaPlayerManager.h"

using VexloLogManager::CLogManager;

namespace {
void printLog(CLogManager& log) {
    for (const auto& record : log.takeRecords())
        std::printf("    log  %s:%d  %s\n", record.functionName.c_str(), record.line,
                    record.message.c_str());
}
} // namespace

int main() {
    auto log = CLogManager::inMemory();
    auto manager = VexloMediaPlayerManager::CMediaPlayerManager::getInstance(log);
    std::printf("getInstance\n");
    printLog(*log);
    std::printf("call starts: pauseMedia(0)\n");
    manager->pauseMedia(0);
    printLog(*log);
    std::printf("call ends: playMedia(0)\n");
    manager->playMedia(0);
    printLog(*log);
    manager->endConnectionWithMediaPlayers();
    return 0;
}
