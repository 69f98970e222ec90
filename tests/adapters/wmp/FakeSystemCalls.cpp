#include "adapters/wmp/FakeSystemCalls.h"

#include <psapi.h>

#include <algorithm>

#include "adapters/wmp/SystemCalls.h"

namespace vexlo::seams {

int fakeProcesses = 0;
int enumerations = 0;
DWORD largestRoomBytes = 0;
bool closeBeforePost = false;
int hiddenLookUps = 0;
std::vector<Start> starts;

namespace {
std::vector<std::string> s_calls;
} // namespace

void note(const std::string& event) {
    s_calls.push_back(event);
}

std::vector<std::string> takeCalls() {
    std::vector<std::string> taken;
    taken.swap(s_calls);
    return taken;
}

void reset() {
    fakeProcesses = 0;
    closeBeforePost = false;
    hiddenLookUps = 0;
    starts.clear();
    s_calls.clear();
}

} // namespace vexlo::seams

namespace MediaPlayerAdapter {

// The invented identifiers come first, so enough of them fill a small buffer and push the real
// processes out. With 2000 of them and room for 4096 bytes, the caller gets 1024 invented ones and
// a returned size equal to its room, the sign that the list may be longer.
BOOL enumerateProcesses(DWORD* processIds, DWORD bytes, DWORD* bytesReturned) {
    vexlo::seams::s_calls.push_back("enumerate");
    ++vexlo::seams::enumerations;
    vexlo::seams::largestRoomBytes = std::max(vexlo::seams::largestRoomBytes, bytes);
    std::vector<DWORD> listed;
    // Very high numbers, spaced by four as Windows spaces its own identifiers.
    for (int i = 0; i < vexlo::seams::fakeProcesses; ++i)
        listed.push_back(0x7FFF0000u + 4 * i);
    // The real list is read into a buffer of its own, so that the caller's room cuts the joined
    // list only once, below.
    std::vector<DWORD> real(8192);
    DWORD realBytes = 0;
    if (!K32EnumProcesses(real.data(), real.size() * sizeof(DWORD), &realBytes))
        return FALSE;
    listed.insert(listed.end(), real.begin(), real.begin() + realBytes / sizeof(DWORD));
    const size_t fits = std::min<size_t>(listed.size(), bytes / sizeof(DWORD));
    std::copy(listed.begin(), listed.begin() + fits, processIds);
    *bytesReturned = fits * sizeof(DWORD);
    return TRUE;
}

BOOL startProcess(const wchar_t* applicationName, wchar_t* commandLine,
                  SECURITY_ATTRIBUTES* processAttributes, SECURITY_ATTRIBUTES* threadAttributes,
                  BOOL inheritHandles, DWORD creationFlags, void* environment,
                  const wchar_t* currentFolder, STARTUPINFOW* startup,
                  PROCESS_INFORMATION* information) {
    vexlo::seams::s_calls.push_back("start");
    vexlo::seams::Start start;
    start.hasApplicationName = applicationName != nullptr;
    // A wstring can't be built from a null pointer, so null becomes an empty text and
    // hasApplicationName keeps the two apart.
    start.applicationName = applicationName ? applicationName : L"";
    start.hasCommandLine = commandLine != nullptr;
    start.processAttributes = processAttributes;
    start.threadAttributes = threadAttributes;
    start.inheritHandles = inheritHandles;
    start.creationFlags = creationFlags;
    start.environment = environment;
    start.currentFolder = currentFolder;
    if (startup)
        start.startup = *startup;
    // Recorded before the real call, so a start that Windows refuses is listed too.
    vexlo::seams::starts.push_back(start);
    return CreateProcessW(applicationName, commandLine, processAttributes, threadAttributes,
                          inheritHandles, creationFlags, environment, currentFolder, startup,
                          information);
}

HWND findWindowTitled(const wchar_t* title) {
    vexlo::seams::s_calls.push_back("find");
    // Counts down per look-up: with 2 set, the first two find nothing and the third asks Windows.
    if (vexlo::seams::hiddenLookUps > 0) {
        --vexlo::seams::hiddenLookUps;
        return nullptr;
    }
    return FindWindowW(nullptr, title);
}

void sleepFor(DWORD milliseconds) {
    vexlo::seams::s_calls.push_back("sleep " + std::to_string(milliseconds));
    Sleep(milliseconds);
}

BOOL postToWindow(HWND window, UINT message) {
    vexlo::seams::s_calls.push_back("post " + std::to_string(message));
    // SendMessageW returns only after the window has handled the close, so the post that follows
    // meets a window that has already acted on it.
    if (vexlo::seams::closeBeforePost)
        SendMessageW(window, WM_CLOSE, 0, 0);
    return PostMessageA(window, message, 0, 0);
}

} // namespace MediaPlayerAdapter
