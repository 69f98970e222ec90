#include "remoting/Worker.h"

#include <windows.h>

#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "win/ComPtr.h"
#include "remoting/PlayerRequests.h"
#include "win/UniqueHandle.h"

namespace vexlo::remoting {

namespace {

const UINT kWake = WM_APP + 1;                 // to the host window: requests are queued
const DWORD kShutdownMs = 2000;                // what the program's exit waits for the worker
const int kHostWidth = 320, kHostHeight = 240; // a size the control can lay itself out in

} // namespace

struct Worker::Shared {
    std::shared_ptr<Diagnostics> diagnostics;
    std::mutex lock;
    std::deque<Request> requests;
    HWND host = nullptr;
    DWORD threadId = 0;
    vexlo::win::UniqueHandle finished{CreateEventW(nullptr, TRUE, FALSE, nullptr)};

    void run();
    void serveQueued(PlayerRequests& player);
};

void Worker::Shared::run() {
    {
        {
            std::lock_guard<std::mutex> hold(lock);
            threadId = GetCurrentThreadId();
        }
        const vexlo::win::ComApartment apartment(COINIT_APARTMENTTHREADED);
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"VexloRemotingControlHost";
        RegisterClassW(&windowClass);
        // Hidden, and without the remoting window's title, which the library looks for.
        const HWND window =
            CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, kHostWidth,
                            kHostHeight, nullptr, nullptr, windowClass.hInstance, nullptr);
        PlayerRequests player(window,
                              [this](const std::string& line) { diagnostics->write(line); });
        {
            std::lock_guard<std::mutex> hold(lock);
            host = window;
        }
        serveQueued(player); // those that came before the window existed
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (message.hwnd == window && message.message == kWake)
                serveQueued(player);
            else
                DispatchMessageW(&message);
        }
        {
            std::lock_guard<std::mutex> hold(lock);
            host = nullptr;
        }
        if (window)
            DestroyWindow(window);
    }
    SetEvent(finished.get());
}

// Serves every queued request, including those queued meanwhile: a wake
// message that a control's own message loop dispatches is lost, its
// request is not.
void Worker::Shared::serveQueued(PlayerRequests& player) {
    for (;;) {
        Request request;
        {
            std::lock_guard<std::mutex> hold(lock);
            if (requests.empty())
                return;
            request = requests.front();
            requests.pop_front();
        }
        try {
            if (request == Request::Pause)
                player.pause();
            else
                player.play();
        } catch (const std::exception& error) {
            diagnostics->write(std::string("request failed: ") + error.what());
        } catch (...) {
            diagnostics->write("request failed");
        }
    }
}

Worker::Worker(std::shared_ptr<Diagnostics> diagnostics) : m_shared(std::make_shared<Shared>()) {
    m_shared->diagnostics = std::move(diagnostics);
    std::thread([shared = m_shared] { shared->run(); }).detach();
}

Worker::~Worker() {
    // WM_QUIT only once the thread has its queue: posted before, it would be lost.
    for (int attempt = 0; attempt < 100; ++attempt) {
        DWORD threadId;
        {
            std::lock_guard<std::mutex> hold(m_shared->lock);
            threadId = m_shared->threadId;
        }
        if ((threadId && PostThreadMessageW(threadId, WM_QUIT, 0, 0)) ||
            WaitForSingleObject(m_shared->finished.get(), 0) == WAIT_OBJECT_0)
            break;
        Sleep(10);
    }
    WaitForSingleObject(m_shared->finished.get(), kShutdownMs);
}

void Worker::submit(Request request) {
    HWND host;
    {
        std::lock_guard<std::mutex> hold(m_shared->lock);
        m_shared->requests.push_back(request);
        host = m_shared->host;
    }
    if (host)
        PostMessageW(host, kWake, 0, 0);
}

} // namespace vexlo::remoting
