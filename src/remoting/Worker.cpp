#include "remoting/Worker.h"

#include <windows.h>

#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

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
    std::deque<Request> requests; // waiting: the one being served is no longer here
    unsigned long dropped = 0;    // waiting requests dropped since the last line said so
    HWND host = nullptr;
    DWORD threadId = 0;
    vexlo::win::UniqueHandle finished{CreateEventW(nullptr, TRUE, FALSE, nullptr)};

    void run();
    void serveQueued(PlayerRequests& player);
    void serve(PlayerRequests& player, Request request);
    bool queue(Request request);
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
        unsigned long droppedNow;
        {
            std::lock_guard<std::mutex> hold(lock);
            if (requests.empty())
                return;
            request = requests.front();
            requests.pop_front();
            droppedNow = std::exchange(dropped, 0);
        }
        if (droppedNow)
            diagnostics->write("queue: " + std::to_string(droppedNow) +
                               " waiting requests dropped, the oldest: at most " +
                               std::to_string(kMostWaiting) + " wait");
        serve(player, request);
    }
}

void Worker::Shared::serve(PlayerRequests& player, Request request) {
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

// Under the lock. A request like the last one waiting is served with it:
// the answer to a pause after a pause, or a play after a play, is the same.
// Past kMostWaiting the oldest waiting go, never the newest. Yields whether
// the worker is to be woken.
bool Worker::Shared::queue(Request request) {
    if (!requests.empty() && requests.back() == request)
        return false;
    requests.push_back(request);
    if (requests.size() > kMostWaiting) {
        requests.pop_front();
        ++dropped;
    }
    return true;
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
        if (!m_shared->queue(request))
            return;
        host = m_shared->host;
    }
    if (host)
        PostMessageW(host, kWake, 0, 0);
}

} // namespace vexlo::remoting
