#pragma once

// A top-level window of the test's own, with the class and title a case
// needs, served by a thread of its own so that it answers while the test
// blocks. It keeps every application message posted to it, in order.

#include <windows.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vexlo::harness {

struct PostedMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class TestWindow {
public:
    TestWindow(const std::wstring& className, const std::wstring& title);
    ~TestWindow(); // destroys the window and waits for its thread
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND handle() const { return m_window; }
    // Destroys the window now, on its own thread; the object stays.
    void close();
    // The messages received so far, waiting up to `waitMs` for at least
    // `atLeast` of them.
    std::vector<PostedMessage> messages(size_t atLeast = 0, DWORD waitMs = 0);

private:
    bool keep(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void run(std::wstring className, std::wstring title);

    std::thread m_thread;
    std::mutex m_lock;
    std::condition_variable m_changed;
    HWND m_window = nullptr;
    bool m_ready = false;
    std::vector<PostedMessage> m_messages;
};

} // namespace vexlo::harness
