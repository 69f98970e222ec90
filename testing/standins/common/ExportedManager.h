#pragma once

// The manager's exported operations in a library a host loaded itself with
// LoadLibrary, found by their names. Each is null when not exported. The
// stand-in host and the tests that load the library themselves share it.

#include <windows.h>

#include <memory>

#include "CMediaPlayerManager.h"

namespace vexlo::standins {

struct ExportedManager {
    using Manager = VexloMediaPlayerManager::CMediaPlayerManager;
    using GetInstance = std::shared_ptr<Manager> (*)(std::shared_ptr<VexloLogManager::CLogManager>);
    using Request = void(__attribute__((thiscall)) *)(Manager*, int);
    using End = void(__attribute__((thiscall)) *)(Manager*);

    explicit ExportedManager(HMODULE module)
        : getInstance(find<GetInstance>(
              module, "_ZN23VexloMediaPlayerManager19CMediaPlayerManager11getInstanceESt10"
                      "shared_ptrIN15VexloLogManager11CLogManagerEE")),
          pauseMedia(find<Request>(
              module, "_ZN23VexloMediaPlayerManager19CMediaPlayerManager10pauseMediaEi")),
          playMedia(find<Request>(module,
                                  "_ZN23VexloMediaPlayerManager19CMediaPlayerManager9playMediaEi")),
          endConnection(find<End>(module, "_ZN23VexloMediaPlayerManager19CMediaPlayerManager"
                                          "29endConnectionWithMediaPlayersEv")) {}

    bool complete() const { return getInstance && pauseMedia && playMedia && endConnection; }

    template <typename Function> static Function find(HMODULE module, const char* name) {
        return reinterpret_cast<Function>(
            reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
    }

    GetInstance getInstance;
    Request pauseMedia;
    Request playMedia;
    End endConnection;
};

} // namespace vexlo::standins
