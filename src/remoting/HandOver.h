#pragma once

// Under Wine a program's standard output and input are its starter's,
// whatever the starter asked for: the remoting program, which outlives its
// host, would hold a host's piped output open, and whoever reads that pipe
// would wait for the remoting program to end. So under Wine the program, as
// started, starts a copy of itself detached from its starter's console and
// output, and hands over to it. The copy's window has no title at first, so
// that nobody posts to it out of turn: the requests that came to the
// program's own window until the copy's is up go on to it in order, then
// the copy's window takes the title the library looks for, the program's
// own gives it up, and, once nobody who found it can still be posting to
// it, the program ends. A copy whose starter ends before the hand-over
// (killed) takes the title itself. Closing the program's window during the
// hand-over closes the copy too. On Windows none of this runs. (Standard
// error stays the starter's under Wine, where Wine's own diagnostics go:
// Wine gives no program a way to drop it.)

#include <windows.h>

#include <vector>

#include "win/UniqueHandle.h"

namespace vexlo::remoting {

// The class of the program's window; its title is the protocol's.
constexpr wchar_t kRemotingWindowClass[] = L"VexloRemotingWindow";

class HandOver {
public:
    static const UINT_PTR kTimer = 1;
    static const UINT kLookMs = 10;

    // The copy's side: true when `commandLine` is a copy's; its starter's
    // process then in `starter` (empty when it has ended already).
    static bool isCopy(const wchar_t* commandLine, vexlo::win::UniqueHandle& starter);

    // The starter's side: under Wine and unless this is the copy, starts the
    // copy; false when there is no need or it could not be started.
    bool begin(const wchar_t* commandLine);
    bool active() const { return bool(m_copy); }

    // A request of the library's: posted on to the copy, or kept until its
    // window is up.
    void forward(UINT request);
    // The program's window is closing: so does the copy, or it ends.
    void close();

    enum class Step { Waiting, Finished, Failed };
    // One look, on the window's timer: Finished once the requests are the
    // copy's and `own` may close; Failed when the copy ended or showed no
    // window in time, and the requests kept (takeKept) are this program's.
    Step step(HWND own);
    std::vector<UINT> takeKept();

private:
    vexlo::win::UniqueHandle m_copy;
    DWORD m_copyId = 0;
    DWORD m_started = 0;
    HWND m_copyWindow = nullptr;
    DWORD m_handedOver = 0; // when the title went to the copy
    std::vector<UINT> m_kept;
};

} // namespace vexlo::remoting
