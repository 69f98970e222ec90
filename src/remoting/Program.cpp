/*
 * Decides, as a state machine in m_role, whether this window's program answers the library's
 * requests or passes them on. Window messages enter through handle(): a request goes to the
 * worker, to the hand-over or into m_kept, as the role decides, and timer ticks drive most changes
 * of role. The roles share one timer id, so setting it again only changes its pace. start() has to
 * run before requests are dispatched, since request() uses the worker made from there. The mutex
 * belongs to the thread that took it, so construction, messages and destruction belong on one
 * thread.
 */
#include "remoting/Program.h"

#include "protocol/RemotingProtocol.h"
#include "remoting/ControlSite.h"
#include "remoting/Diagnostics.h"
#include "remoting/TitledPrograms.h"

namespace vexlo::remoting {

Program::Program(const wchar_t* commandLine)
    : m_handOver(commandLine), m_diagnostics(std::make_shared<Diagnostics>()) {
    // A copy does not try the lock here. The wait of 0 keeps startup from blocking: when the mutex
    // is held elsewhere or could not be made, the role stays at its default, Deferring.
    if (m_handOver.isCopy())
        m_role = Role::Copy;
    else if (m_lock.take(0))
        m_role = Role::Serving;
    m_deferringSince = GetTickCount();
}

Program::~Program() {
    m_worker.reset(); // its last request served before the lock goes
    m_lock.release();
}

const wchar_t* Program::firstTitle() const {
    return m_role == Role::Serving ? vexlo::protocol::kWindowTitle : L"";
}

void Program::start(HWND window) {
    m_window = window;
    if (!m_lock.available() && m_role != Role::Copy)
        m_diagnostics->write("serving: the serving lock cannot be made (error " +
                             std::to_string(m_lock.error()) +
                             "), serving only where no other program's window has the title");
    if (m_role == Role::Serving)
        serve();
    else if (m_role == Role::Copy)
        serveHere(); // what the starter passes on is served here; the title comes later
    // Tested only now because serve() may have turned Serving into HandingOver, which needs the
    // ticks. A program serving with the lock runs no timer.
    if (m_role != Role::Serving)
        SetTimer(window, HandOver::kTimer, HandOver::kLookMs, nullptr);
}

// Also reached from a settled claim, without the lock. Either way m_kept goes on in the order it
// came and is then emptied, so that a later change of role cannot send it twice.
void Program::serve() {
    if (m_handOver.begin()) {
        m_role = Role::HandingOver;
        for (const UINT kept : m_kept)
            m_handOver.forward(kept);
        m_kept.clear();
        return;
    }
    serveHere();
    m_role = Role::Serving;
    for (const UINT kept : m_kept)
        m_worker->submit(requestFor(kept));
    m_kept.clear();
}

// A program that gave way and comes to serve again keeps the worker it already has.
void Program::serveHere() {
    if (!m_worker)
        m_worker = std::make_unique<Worker>(m_diagnostics);
}

void Program::request(UINT message) {
    switch (m_role) {
    case Role::Serving:
    case Role::Copy:
        m_worker->submit(requestFor(message));
        return;
    case Role::HandingOver:
        m_handOver.forward(message);
        return;
    case Role::Deferring:
    case Role::Claiming:
        m_kept.push_back(message);
        return;
    }
}

void Program::onTimer() {
    switch (m_role) {
    case Role::Serving:
        // A program that got the lock while deferring, or as a copy, still has that role's timer
        // running. Its m_claimed is 0, so the first tick here ends it.
        if (!m_claimed)
            KillTimer(m_window, HandOver::kTimer);
        else
            giveWayIfServedElsewhere();
        return;
    case Role::HandingOver:
        return handOverStep();
    case Role::Copy:
        return copyStep();
    case Role::Deferring:
        return deferStep();
    case Role::Claiming:
        return claimStep();
    }
}

void Program::handOverStep() {
    switch (m_handOver.step(m_window, m_lock)) {
    case HandOver::Step::Waiting:
        return;
    case HandOver::Step::Finished:
        KillTimer(m_window, HandOver::kTimer);
        DestroyWindow(m_window);
        return;
    case HandOver::Step::Failed:
        // The lock and title back, if they went to the copy before it ended.
        m_kept = m_handOver.takeKept();
        deferFromNow();
        if (!m_lock.take(0))
            return; // another program serves, and deferStep passes on, or none and it claims
        KillTimer(m_window, HandOver::kTimer);
        m_claimed = 0;
        SetWindowTextW(m_window, vexlo::protocol::kWindowTitle);
        serveHere();
        m_role = Role::Serving;
        for (const UINT kept : m_kept)
            m_worker->submit(requestFor(kept));
        m_kept.clear();
        return;
    }
}

// A copy whose starter ended before its word takes the lock and the title
// itself.
void Program::copyStep() {
    if (m_handOver.starterEnded())
        takeTitle(0, 0);
}

void Program::takeTitle(DWORD waitMs, DWORD claimed) {
    // The starter's word and copyStep() can both lead here; whichever comes after the role has
    // changed does nothing.
    if (m_role != Role::Copy)
        return;
    if (claimed) {
        // The starter served without the lock: its claim is the copy's.
        m_claimed = claimed;
        markClaim(m_window, claimed);
        m_handOver.copyServes();
        SetWindowTextW(m_window, vexlo::protocol::kWindowTitle);
        m_role = Role::Serving;
        SetTimer(m_window, HandOver::kTimer, kWatchMs, nullptr);
        return;
    }
    if (m_lock.take(waitMs)) {
        m_handOver.copyServes();
        SetWindowTextW(m_window, vexlo::protocol::kWindowTitle);
        m_role = Role::Serving;
        return;
    }
    // While the starter still runs, a failed wait changes nothing: the role stays Copy and the
    // next tick or message tries again.
    if (m_handOver.starterEnded())
        deferFromNow(); // another program serves, its requests go there, or none and it claims
}

void Program::deferFromNow() {
    m_role = Role::Deferring;
    m_deferringSince = GetTickCount();
}

void Program::deferStep() {
    const std::vector<TitledProgram> titled = titledPrograms(GetCurrentProcessId());
    if (!titled.empty()) {
        // The lock's holder first: a claim may yet give way to it.
        HWND holder = titled.front().window;
        for (const TitledProgram& program : titled)
            if (!program.marked)
                holder = program.window;
        for (const UINT kept : m_kept)
            PostMessageW(holder, kept, 0, 0);
        m_kept.clear();
        KillTimer(m_window, HandOver::kTimer);
        DestroyWindow(m_window);
        return;
    }
    if (m_lock.take(0)) {
        SetWindowTextW(m_window, vexlo::protocol::kWindowTitle);
        serve();
        return;
    }
    if (!m_lock.available())
        return claim("no other program's window has the title: serving without the lock");
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFF00 to 0x00001300 is
    // 0x1400, or 5120 ms, which is past the 5000 ms bound.
    if (GetTickCount() - m_deferringSince >= kHolderBoundMs)
        claim("the serving lock's holder has shown no window with the title for " +
              std::to_string(kHolderBoundMs) + " ms: serving without the lock");
}

void Program::claim(const std::string& why) {
    m_diagnostics->write("serving: " + why);
    m_claimed = GetTickCount();
    // The mark goes on before the title. The other way round, a program looking in between would
    // see a titled window without a mark and take it for the lock's holder.
    markClaim(m_window, m_claimed);
    SetWindowTextW(m_window, vexlo::protocol::kWindowTitle);
    m_role = Role::Claiming;
}

void Program::claimStep() {
    // The order matters: giving way sets m_claimed to 0 and the role to Deferring, so the age of
    // the claim must not be looked at after it.
    if (giveWayIfServedElsewhere() || GetTickCount() - m_claimed < kSettleMs)
        return;
    serve();
    // If serve() began a hand-over instead, the timer keeps its pace for handOverStep().
    if (m_role == Role::Serving)
        SetTimer(m_window, HandOver::kTimer, kWatchMs, nullptr);
}

bool Program::giveWayIfServedElsewhere() {
    for (const TitledProgram& other : titledPrograms(GetCurrentProcessId())) {
        if (!givesWayTo(m_claimed, other))
            continue;
        m_diagnostics->write("serving: program " + std::to_string(other.processId) +
                             (other.marked ? " claimed the title first" : " serves with the lock") +
                             ", requests go on to it");
        clearClaim(m_window);
        m_claimed = 0;
        SetWindowTextW(m_window, L"");
        // Back from the slower or equal pace of a claim to that of deferring, whose next step
        // passes m_kept on to the titled window.
        SetTimer(m_window, HandOver::kTimer, HandOver::kLookMs, nullptr);
        deferFromNow();
        return true;
    }
    return false;
}

void Program::close() {
    if (m_handOver.active())
        m_handOver.close();
    DestroyWindow(m_window);
}

LRESULT Program::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    static const UINT s_liveSitesQuery = RegisterWindowMessageW(vexlo::protocol::kLiveSitesQuery);
    // RegisterWindowMessageW yields 0 when it fails, and WM_NULL is also 0; without the second
    // test a WM_NULL would then be answered as this query.
    if (message == s_liveSitesQuery && message != 0)
        return ControlSite::liveSites();
    if (requestFor(message) != Request::None) {
        request(message);
        return 0;
    }
    switch (message) {
    case WM_TIMER:
        if (wParam == HandOver::kTimer)
            onTimer();
        return 0;
    case HandOver::kTakeTitle:
        takeTitle(HandOver::kTakeMs, DWORD(wParam));
        return 0;
    case WM_SETTEXT:
        // The title is this program's own to take or give up, on this
        // thread: one sent from elsewhere (another process: none of ours
        // sends it) would hide the window from the library.
        if (InSendMessageEx(nullptr) != ISMEX_NOSEND)
            return FALSE;
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_CLOSE:
        close();
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        // wParam is zero when the session is not ending after all, for instance because another
        // program refused; this one then goes on as before.
        if (wParam)
            close();
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace vexlo::remoting
