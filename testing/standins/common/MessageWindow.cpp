/*
 * Gives each window a heap-allocated handler, kept in the window's user data. createMessageWindow
 * passes it through the creation parameter, the procedure takes it over at WM_NCCREATE, offers it
 * messages from then on, and deletes it at WM_NCDESTROY. Destruction also posts WM_QUIT, which
 * ends pumpMessages on that thread.
 */
#include "standins/common/MessageWindow.h"

#include <memory>

namespace vexlo::standins {

namespace {

using HandlerOwner = std::unique_ptr<MessageHandler>;

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        // The window takes the handler over from createMessageWindow.
        auto* owner =
            static_cast<HandlerOwner*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        // If creation fails before this point, the owner in createMessageWindow still holds the
        // handler and frees it; after it, WM_NCDESTROY does.
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner->release()));
    }
    // Messages that arrive before WM_NCCREATE find null here and go to DefWindowProcW.
    auto* handler = reinterpret_cast<MessageHandler*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY) {
        // This is a window's last message; clearing both pointers keeps the deleted handler from
        // being called.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete handler;
        handler = nullptr;
    }
    // Posted before the handler is asked, so the loop ends even when the handler claims
    // WM_DESTROY.
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    if (handler && *handler) {
        try {
            LRESULT result = 0;
            if ((*handler)(window, message, wParam, lParam, result))
                return result;
        } catch (...) {
            return 0;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

HWND createMessageWindow(const wchar_t* className, const wchar_t* title, MessageHandler handler) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = className;
    if (!RegisterClassW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return nullptr;
    HandlerOwner owner(new MessageHandler(std::move(handler)));
    return CreateWindowW(className, title, WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                         instance, &owner);
}

int pumpMessages() {
    MSG message = {};
    // GetMessageW yields 0 for WM_QUIT and -1 on an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return static_cast<int>(message.wParam);
}

} // namespace vexlo::standins
