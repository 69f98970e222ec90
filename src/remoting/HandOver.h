#pragma once

// Under Wine a program's standard output and input are its starter's,
// whatever the starter asked for: the remoting program, which outlives its
// host, would hold a host's piped output open, and whoever reads that pipe
// would wait for the remoting program to end. So under Wine the program
// that is to serve starts a copy of itself detached from its starter's
// console and output, and hands over to it. Both sides live here.
//
// The starter holds the serving lock (ServingLock.h) and the title. The
// copy's window has no title at first, so that nobody posts to it out of
// turn: the requests that came to the starter's window until the copy's is
// up go on to it in order, then the starter tells the copy to take the
// title (kTakeTitle), gives up its own and the lock, and the copy, which
// waits for the lock, takes both. Once nobody who found the starter's window
// can still be posting to it, the starter ends. The two watch each other
// until then: a starter whose copy ends serves itself, a copy whose starter
// ends takes the lock and the title itself. Closing the starter's window
// during the hand-over closes the copy too. On Windows none of this runs.
// (Standard error stays the starter's under Wine, where Wine's own
// diagnostics go: Wine gives no program a way to drop it.)

#include <windows.h>

#include <vector>

#include "remoting/ServingLock.h"
#include "win/UniqueHandle.h"

namespace vexlo::remoting {

// The class of the program's window; its title is the protocol's.
constexpr wchar_t kRemotingWindowClass[] = L"VexloRemotingWindow";

class HandOver {
public:
    static const UINT_PTR kTimer = 1;
    static const UINT kLookMs = 10;
    // From the starter to its copy: the lock is about to be free, take it
    // and the title; or, with the starter's claim (TitledPrograms.h) in
    // wParam, take the title at once with that claim.
    static const UINT kTakeTitle = WM_APP + 2;
    // What the copy waits for the lock once told to take it.
    static const DWORD kTakeMs = 5000;

    // Reads from `commandLine` whether this program is a copy, and of whom.
    explicit HandOver(const wchar_t* commandLine);

    // The copy's side.
    bool isCopy() const { return m_isCopy; }
    // Whether the copy's starter has ended (or was never known).
    bool starterEnded() const;
    // The copy serves: its starter is watched no longer.
    void copyServes() { m_starter.reset(); }

    // The starter's side: under Wine and unless this is the copy, starts the
    // copy; false when there is no need or it could not be started.
    bool begin();
    bool active() const { return bool(m_copy); }
    // A request of the library's: posted on to the copy, or kept until its
    // window is up.
    void forward(UINT request);
    // The program's window is closing: so does the copy, or it ends.
    void close();

    enum class Step { Waiting, Finished, Failed };
    // One look, on the window's timer: once the copy's window is up, the
    // requests are the copy's and `own`'s title and `lock` go to it;
    // Finished once `own` may close; Failed when the copy ended (before or
    // after it took the title) or showed no window in time, and the requests
    // kept (takeKept) are this program's.
    Step step(HWND own, ServingLock& lock);
    std::vector<UINT> takeKept();

private:
    bool m_isCopy = false;
    vexlo::win::UniqueHandle m_starter;
    vexlo::win::UniqueHandle m_copy;
    DWORD m_copyId = 0;
    DWORD m_started = 0;
    HWND m_copyWindow = nullptr;
    DWORD m_handedOver = 0; // when the title went to the copy
    std::vector<UINT> m_kept;
};

} // namespace vexlo::remoting
