/*
 * Owns a window on a thread of its own and records the private messages it receives. The
 * constructor returns only once that thread has tried to create the window, and the destructor
 * closes it and joins the thread. The window procedure adds messages under the lock and signals
 * the condition that the waiting methods sleep on.
 */
#include "TestWindow.h"

#include <chrono>

namespace testsupport {

TestWindow::TestWindow(const std::wstring& className, const std::wstring& title) {
    m_thread = std::thread(&TestWindow::run, this, className, title);
    std::unique_lock<std::mutex> hold(m_lock);
    m_changed.wait(hold, [this] { return m_ready; });
}

TestWindow::~TestWindow() {
    // Closing must come first: the message loop ends only after the window is destroyed, and the
    // join would otherwise wait forever.
    close();
    m_thread.join();
}

void TestWindow::close() {
    // DestroyWindow works only on the window's own thread, so the request is sent there. IsWindow
    // makes a second close, or one without a window, do nothing.
    if (IsWindow(m_window))
        SendMessageW(m_window, WM_CLOSE, 0, 0);
}

std::vector<PostedMessage> TestWindow::messages(size_t atLeast, DWORD waitMs) {
    std::unique_lock<std::mutex> hold(m_lock);
    m_changed.wait_for(hold, std::chrono::milliseconds(waitMs),
                       [&] { return m_messages.size() >= atLeast; });
    // A copy, with fewer than atLeast when the time ran out; the record itself is kept.
    return m_messages;
}

LRESULT CALLBACK TestWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // self is null until run stores it, so messages sent during creation get the default handling.
    if (self && message >= WM_USER && message < 0x8000) {
        std::lock_guard<std::mutex> hold(self->m_lock);
        self->m_messages.push_back(PostedMessage{message, wParam, lParam});
        self->m_changed.notify_all();
        return 0;
    }
    if (message == WM_CLOSE) {
        DestroyWindow(window);
        return 0;
    }
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

void TestWindow::run(std::wstring className, std::wstring title) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className.c_str();
    RegisterClassW(&windowClass); // fails harmlessly when another window has the class
    const HWND window = CreateWindowW(className.c_str(), title.c_str(), WS_OVERLAPPEDWINDOW, 0, 0,
                                      100, 100, nullptr, nullptr, windowClass.hInstance, nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_window = window;
        // Set even when creation failed, or the constructor would never wake. The object's pointer
        // is stored before this, so no message sent after construction goes unrecorded.
        m_ready = true;
    }
    m_changed.notify_all();
    if (!window)
        return;
    MSG message;
    // GetMessageW yields 0 for WM_QUIT and -1 for an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
}

} // namespace testsupport
