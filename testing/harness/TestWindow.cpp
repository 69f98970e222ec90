/*
 * Runs a window on a thread of its own, which creates it, dispatches its messages and ends once it
 * is destroyed. The constructor blocks until run() has reported the handle; from then on keep()
 * stores application messages on that thread and messages() copies them out to the test. m_lock
 * guards the list, and m_changed serves both waits.
 */
#include "harness/TestWindow.h"

#include <chrono>

#include "standins/common/MessageWindow.h"
#include "harness/Waiting.h"

namespace vexlo::harness {

TestWindow::TestWindow(const std::wstring& className, const std::wstring& title) {
    m_thread = std::thread(&TestWindow::run, this, className, title);
    const WaitingFor waiting("a test window's thread to open it");
    std::unique_lock<std::mutex> hold(m_lock);
    // Waits for m_ready rather than for a handle, because a window that could not be made leaves
    // the handle null and would never end the wait.
    m_changed.wait(hold, [this] { return m_ready; });
}

TestWindow::~TestWindow() {
    close();
    const WaitingFor waiting("a test window's thread to end");
    m_thread.join();
}

void TestWindow::close() {
    // WM_CLOSE is sent because only the owning thread may destroy a window. A second close, such
    // as the destructor's, finds no window.
    if (IsWindow(m_window))
        SendMessageW(m_window, WM_CLOSE, 0, 0);
}

std::vector<PostedMessage> TestWindow::messages(size_t atLeast, DWORD waitMs) {
    std::unique_lock<std::mutex> hold(m_lock);
    m_changed.wait_for(hold, std::chrono::milliseconds(waitMs),
                       [&] { return m_messages.size() >= atLeast; });
    return m_messages;
}

bool TestWindow::keep(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // Keeps 0x400 to 0x7FFF, so 1126 is kept, while system and registered messages go on to
    // DefWindowProc.
    if (message < WM_USER || message >= 0x8000)
        return false;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_messages.push_back(PostedMessage{message, wParam, lParam});
    }
    m_changed.notify_all();
    result = 0;
    return true;
}

void TestWindow::run(std::wstring className, std::wstring title) {
    const HWND window = vexlo::standins::createMessageWindow(
        className.c_str(), title.c_str(),
        [this](HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
            return keep(message, wParam, lParam, result);
        });
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_window = window;
        m_ready = true;
    }
    m_changed.notify_all();
    // With no window no WM_QUIT would come, and the destructor's join would hang.
    if (window)
        vexlo::standins::pumpMessages();
}

} // namespace vexlo::harness
