/*
 * Stands between the adapter and two Windows calls, listing processes and posting to a window, and
 * forwards both with changes steered by the seams globals. The globals keep their values from test
 * to test until reset.
 */
#include "FakeSystemCalls.h"

#include <psapi.h>

#include <algorithm>
#include <vector>

#include "SystemCalls.h"

namespace seams {
int fakeProcesses = 0;
int enumerations = 0;
DWORD largestRoomBytes = 0;
bool closeBeforePost = false;
} // namespace seams

namespace MediaPlayerAdapter {

BOOL enumerateProcesses(DWORD* processIds, DWORD bytes, DWORD* bytesReturned) {
    ++seams::enumerations;
    seams::largestRoomBytes = std::max(seams::largestRoomBytes, bytes);
    std::vector<DWORD> listed;
    for (int i = 0; i < seams::fakeProcesses; ++i)
        listed.push_back(0x7FFF0000u + 4 * i);
    std::vector<DWORD> real(8192);
    DWORD realBytes = 0;
    if (!K32EnumProcesses(real.data(), real.size() * sizeof(DWORD), &realBytes))
        return FALSE;
    listed.insert(listed.end(), real.begin(), real.begin() + realBytes / sizeof(DWORD));
    // A short buffer is still a success: with 3000 invented identifiers and room for 1024, the
    // caller gets 4096 bytes of invented ones and no real process.
    const size_t fits = std::min<size_t>(listed.size(), bytes / sizeof(DWORD));
    std::copy(listed.begin(), listed.begin() + fits, processIds);
    *bytesReturned = fits * sizeof(DWORD);
    return TRUE;
}

BOOL postToWindow(HWND window, UINT message) {
    // SendMessageW returns only once the window has handled WM_CLOSE, so a window destroyed by it
    // is gone before the post, which then fails.
    if (seams::closeBeforePost)
        SendMessageW(window, WM_CLOSE, 0, 0);
    return PostMessageA(window, message, 0, 0);
}

} // namespace MediaPlayerAdapter
