/*
 * Finds the player's window and sends it operations, waiting a bounded time for the answer.
 */
#include "standins/common/StandinWindow.h"

#include "protocol/RemotingProtocol.h"

namespace vexlo::standins {

HWND playerWindow() {
    return FindWindowW(vexlo::protocol::kPlayerWindowClass, vexlo::protocol::kPlayerWindowTitle);
}

LRESULT operateStandinWindow(HWND window, vexlo::standins::Operation operation, LPARAM argument) {
    // The system gives every process that registers this string the same number.
    static const UINT s_message = RegisterWindowMessageW(vexlo::standins::kPlayerMessage);
    DWORD_PTR state = 0;
    // A missing, hung or slow window yields 0, which no State value uses.
    if (!window || !SendMessageTimeoutW(window, s_message, operation, argument, SMTO_ABORTIFHUNG,
                                        5000, &state))
        return 0;
    return LRESULT(state);
}

LRESULT operateStandinPlayer(vexlo::standins::Operation operation, LPARAM argument) {
    return operateStandinWindow(playerWindow(), operation, argument);
}

} // namespace vexlo::standins
