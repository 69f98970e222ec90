#pragma once

// What the program's window does with what comes to it, by the program's
// part in this session and desktop:
// - Serving: it holds the serving lock (ServingLock.h) and the title, and
//   its worker serves the library's requests.
// - HandingOver: it holds both, under Wine, until its copy takes them
//   (HandOver.h); requests go on to the copy.
// - Copy: a copy waiting for its starter's word; its worker serves what the
//   starter passes on.
// - Deferring: another program holds the lock. Its window never has the
//   title; what is posted to it is kept, in order, and passed on to the
//   holder once the holder's window has the title, and the program ends;
//   if the holder ends first, this one serves.
// One serving program per session and desktop, however many are started.
// A title sent by another program is refused: the window keeps the title it
// took.

#include <windows.h>

#include <memory>
#include <vector>

#include "remoting/HandOver.h"
#include "remoting/ServingLock.h"
#include "remoting/Worker.h"

namespace vexlo::remoting {

class Program {
public:
    // Takes the serving lock unless this is a copy: first thing, before
    // the window.
    explicit Program(const wchar_t* commandLine);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The window's first title: the protocol's for the holder, else none.
    const wchar_t* firstTitle() const;
    // Once the window exists.
    void start(HWND window);
    LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    enum class Role { Serving, HandingOver, Copy, Deferring };

    void serve();     // holding the lock: hands over under Wine, else serves here
    void serveHere(); // the worker serves from here on
    void request(UINT message);
    void onTimer();
    void handOverStep();
    void copyStep();
    void deferStep();
    void takeTitle(DWORD waitMs); // a copy's: once it has the lock
    void close();

    HandOver m_handOver;
    ServingLock m_lock;
    Role m_role = Role::Deferring;
    HWND m_window = nullptr;
    std::unique_ptr<Worker> m_worker;
    std::vector<UINT> m_kept; // deferring: what came, for the holder
};

} // namespace vexlo::remoting
