#include "remoting/HandOver.h"

#include <cwchar>
#include <string>

#include "remoting/TitledPrograms.h"
#include "win/DetachedStart.h"
#include "win/ProcessInformation.h"
#include "win/ProcessWindow.h"

namespace vexlo::remoting {

namespace {

const wchar_t kCopyOption[] = L"--handed-over";
const DWORD kCopyWindowMs = 5000; // a start under a loaded Wine, with room to spare
// How long a window that gave up its title still passes on what was posted
// by someone who found it just before: a poster posts at once.
const DWORD kGraceMs = 200;

bool underWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

} // namespace

HandOver::HandOver(const wchar_t* commandLine) {
    const wchar_t* option = commandLine ? std::wcsstr(commandLine, kCopyOption) : nullptr;
    if (!option)
        return;
    m_isCopy = true;
    const DWORD starterId = DWORD(std::wcstoul(option + std::wcslen(kCopyOption), nullptr, 10));
    m_starter.reset(starterId ? OpenProcess(SYNCHRONIZE, FALSE, starterId) : nullptr);
}

bool HandOver::starterEnded() const {
    return !m_starter || WaitForSingleObject(m_starter.get(), 0) == WAIT_OBJECT_0;
}

bool HandOver::begin() {
    if (!underWine() || m_isCopy)
        return false;
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return false;
    std::wstring copyLine = L"\"" + std::wstring(path) + L"\" " + kCopyOption + L" " +
                            std::to_wstring(GetCurrentProcessId());
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    vexlo::win::ProcessInformation started;
    // Detached: no console and no standard handles of ours, and out of the
    // host's job where it allows breakaway, so that the job's end leaves the
    // call guard a program to resume the player through.
    if (!vexlo::win::createProcessOutOfJob(path, &copyLine[0], FALSE, DETACHED_PROCESS, nullptr,
                                           &startup, started))
        return false;
    m_copyId = started.processId();
    m_copy = started.takeProcess();
    m_started = GetTickCount();
    return true;
}

void HandOver::forward(UINT request) {
    if (m_copyWindow)
        PostMessageW(m_copyWindow, request, 0, 0);
    else
        m_kept.push_back(request);
}

void HandOver::close() {
    if (m_copyWindow)
        PostMessageW(m_copyWindow, WM_CLOSE, 0, 0);
    else if (m_copy)
        TerminateProcess(m_copy.get(), 0); // it serves nobody yet
}

HandOver::Step HandOver::step(HWND own, ServingLock& lock) {
    if (m_copyWindow) {
        if (WaitForSingleObject(m_copy.get(), 0) == WAIT_OBJECT_0)
            return Step::Failed; // killed with the title: what it had queued is lost with it
        return GetTickCount() - m_handedOver >= kGraceMs ? Step::Finished : Step::Waiting;
    }
    const HWND copyWindow = vexlo::win::windowOfProcess(m_copyId, kRemotingWindowClass);
    if (!copyWindow) {
        if (WaitForSingleObject(m_copy.get(), 0) != WAIT_OBJECT_0 &&
            GetTickCount() - m_started < kCopyWindowMs)
            return Step::Waiting;
        TerminateProcess(m_copy.get(), 0);
        return Step::Failed;
    }
    // What came here goes first, then the copy is the one the library finds:
    // it waits for the lock once told, so it takes the title as soon as this
    // window has given it up.
    m_copyWindow = copyWindow;
    for (const UINT request : m_kept)
        PostMessageW(m_copyWindow, request, 0, 0);
    m_kept.clear();
    // A starter that serves without the lock hands its claim on with it.
    PostMessageW(m_copyWindow, kTakeTitle, WPARAM(claimOf(own)), 0);
    clearClaim(own);
    SetWindowTextW(own, L"");
    lock.release();
    m_handedOver = GetTickCount();
    return Step::Waiting;
}

std::vector<UINT> HandOver::takeKept() {
    std::vector<UINT> kept;
    kept.swap(m_kept);
    return kept;
}

} // namespace vexlo::remoting
