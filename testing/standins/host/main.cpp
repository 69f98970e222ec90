// standin_host.exe: a host of the library that the guard's tests and the
// demonstration end in the middle of a call, as a softphone ends.
//   standin_host idle
//     does nothing until it is ended (a host for a record of the test's own);
//   standin_host <ready> <go> <step>...
//     loads VexloMediaPlayerManager.dll beside itself and takes each step in
//     turn: pause, play, end (endConnectionWithMediaPlayers), unload (frees
//     the library), load (loads it again), signal (sets the inherited event <ready>), ready (sets
//     it and waits for the inherited event <go>), inheritable (makes
//     kInheritables inheritable events that no child of the library may
//     get), quit (returns from main), die (ends its own process at once),
//     policy=TEXT (actions as VexloMediaPolicy.dll's setPolicyText reads
//     them: "lower:20", "wmplayer.exe=leave"). After the last step it waits
//     to be ended.

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "CLogManager.h"
#include "CMediaPolicy.h"
#include "standins/common/ExportedManager.h"
#include "standins/common/StandinHostSteps.h"

namespace {

HANDLE handleArgument(const char* text) {
    return reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(std::strtoul(text, nullptr, 10)));
}

// Kept until the host is ended.
bool makeInheritables() {
    SECURITY_ATTRIBUTES inheritable = {sizeof(inheritable), nullptr, TRUE};
    for (int i = 0; i < vexlo::standins::kInheritables; ++i) {
        if (!CreateEventW(&inheritable, TRUE, FALSE, nullptr))
            return false;
    }
    return true;
}

class Host {
public:
    bool load() {
        m_module = LoadLibraryW(L"VexloMediaPlayerManager.dll");
        if (!m_module)
            return false;
        const vexlo::standins::ExportedManager library(m_module);
        if (!library.complete())
            return false;
        m_library = std::make_unique<vexlo::standins::ExportedManager>(library);
        m_manager = m_library->getInstance(VexloLogManager::CLogManager::inMemory());
        return true;
    }
    // False for a step it does not know, or one it cannot take now.
    bool take(const char* step, HANDLE ready, HANDLE go) {
        if (std::strcmp(step, "signal") == 0 || std::strcmp(step, "ready") == 0) {
            SetEvent(ready);
            return std::strcmp(step, "signal") == 0 ||
                   WaitForSingleObject(go, INFINITE) == WAIT_OBJECT_0;
        }
        if (std::strcmp(step, "die") == 0)
            TerminateProcess(GetCurrentProcess(), 3);
        if (std::strcmp(step, "inheritable") == 0)
            return makeInheritables();
        if (std::strncmp(step, "policy=", 7) == 0) {
            const std::string text = step + 7; // ASCII, as the tests write it
            return VexloMediaPolicy::CMediaPolicy::setPolicyText(
                       std::wstring(text.begin(), text.end())) == VexloMediaPolicy::PolicySet;
        }
        if (std::strcmp(step, "load") == 0)
            return !m_manager && load();
        if (!m_manager)
            return false;
        if (std::strcmp(step, "pause") == 0)
            m_library->pauseMedia(m_manager.get(), 0);
        else if (std::strcmp(step, "play") == 0)
            m_library->playMedia(m_manager.get(), 0);
        else if (std::strcmp(step, "end") == 0)
            m_library->endConnection(m_manager.get());
        else if (std::strcmp(step, "unload") == 0) {
            m_manager.reset();
            m_library.reset();
            return FreeLibrary(std::exchange(m_module, nullptr));
        } else
            return false;
        return true;
    }

private:
    HMODULE m_module = nullptr;
    std::unique_ptr<vexlo::standins::ExportedManager> m_library;
    std::shared_ptr<VexloMediaPlayerManager::CMediaPlayerManager> m_manager;
};

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "idle") == 0) {
        Sleep(INFINITE);
        return 0;
    }
    if (argc < 3)
        return 2;
    const HANDLE ready = handleArgument(argv[1]);
    const HANDLE go = handleArgument(argv[2]);
    Host host;
    if (!host.load())
        return 2;
    for (int index = 3; index < argc; ++index) {
        if (std::strcmp(argv[index], "quit") == 0)
            return 0;
        if (!host.take(argv[index], ready, go))
            return 2;
    }
    Sleep(INFINITE);
    return 0;
}
