#include "StandinWindow.h"

#include "RemotingProtocol.h"

namespace standins {

HWND playerWindow() {
    return FindWindowW(RemotingProtocol::kPlayerWindowClass, RemotingProtocol::kPlayerWindowTitle);
}

LRESULT operateStandinWindow(HWND window, Standin::Operation operation) {
    static const UINT s_message = RegisterWindowMessageW(Standin::kPlayerMessage);
    DWORD_PTR state = 0;
    if (!window ||
        !SendMessageTimeoutW(window, s_message, operation, 0, SMTO_ABORTIFHUNG, 5000, &state))
        return 0;
    return LRESULT(state);
}

LRESULT operateStandinPlayer(Standin::Operation operation) {
    return operateStandinWindow(playerWindow(), operation);
}

} // namespace standins
