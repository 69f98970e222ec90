#pragma once

// What the program's window does with what comes to it, by the program's
// part in this session and desktop:
// - Serving: it holds the serving lock (ServingLock.h) and the title, and
//   its worker serves the library's requests.
// - HandingOver: it holds both, under Wine, until its copy takes them
//   (HandOver.h); requests go on to the copy.
// - Copy: a copy waiting for its starter's word; its worker serves what the
//   starter passes on.
// - Deferring: another program holds the lock, or there is no lock to hold.
//   Its window has no title; what is posted to it is kept, in order, and
//   passed on to the program whose window has the title once one has it,
//   and the program ends; if the holder ends first, this one serves.
// - Claiming: no program's window had the title, and this one serves
//   without the lock, because the lock cannot be made (a name squatted by
//   an object of another type, a mutex this user may not open) or because
//   its holder has shown no titled window for kHolderBoundMs. It takes the
//   title marked as a claim (TitledPrograms.h) and keeps what comes for
//   kSettleMs, in which a program that claimed at the same moment shows
//   itself: the later claim gives way and passes its requests on. Then it
//   serves, watching on: a program that serves with the lock, or an earlier
//   claim, is given way to. Each such decision goes to the decision log.
// One serving program per session and desktop, however many are started:
// the bound is past the longest time a normal hand-over leaves the lock
// held and no window titled.
// A title sent by another program is refused: the window keeps the title it
// took.

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "remoting/Diagnostics.h"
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
    // A lock's holder that shows no titled window for this long is not
    // waited for: a hand-over leaves none titled for a moment only.
    static const DWORD kHolderBoundMs = 5000;
    // How long a claim keeps what comes before it serves: programs that
    // found no title at the same moment see each other's in far less.
    static const DWORD kSettleMs = 300;
    // How often a program serving without the lock looks at the titles.
    static const UINT kWatchMs = 250;

    enum class Role { Serving, HandingOver, Copy, Deferring, Claiming };

    void serve();     // holding the lock: hands over under Wine, else serves here
    void serveHere(); // the worker serves from here on
    void request(UINT message);
    void onTimer();
    void handOverStep();
    void copyStep();
    void deferStep();
    void claim(const std::string& why);
    void claimStep();
    bool giveWayIfServedElsewhere(); // for a claim: true once it gave way
    void deferFromNow();
    // A copy's: once it has the lock, or at once with its starter's claim.
    void takeTitle(DWORD waitMs, DWORD claimed);
    void close();

    HandOver m_handOver;
    ServingLock m_lock;
    std::shared_ptr<Diagnostics> m_diagnostics;
    Role m_role = Role::Deferring;
    HWND m_window = nullptr;
    std::unique_ptr<Worker> m_worker;
    std::vector<UINT> m_kept; // deferring or claiming: what came, for the one to serve it
    DWORD m_deferringSince = 0;
    DWORD m_claimed = 0; // serving without the lock: its claim's tick count
};

} // namespace vexlo::remoting
