/*
 * Finds the top-level windows that carry the protocol's title and reads each one's claim from a
 * window property. titledPrograms() gathers them through addTitled(), and givesWayTo() then ranks
 * a claim against one of them.
 */
#include "remoting/TitledPrograms.h"

#include "protocol/RemotingProtocol.h"

namespace vexlo::remoting {

namespace {

// A window property: global atoms, so that every process reads it.
const wchar_t kClaimProperty[] = L"VexloRemoting.Claim";

struct Search {
    DWORD own;
    DWORD alsoOwn;
    std::vector<TitledProgram> found;
};

BOOL CALLBACK addTitled(HWND window, LPARAM context) {
    Search& search = *reinterpret_cast<Search*>(context);
    wchar_t title[64] = {};
    if (GetWindowTextW(window, title, 64) <= 0 || wcscmp(title, vexlo::protocol::kWindowTitle) != 0)
        return TRUE;
    TitledProgram program;
    program.window = window;
    // A window destroyed since it was listed has no thread and is skipped. An alsoOwn of 0
    // excludes no second process.
    if (!GetWindowThreadProcessId(window, &program.processId) || program.processId == search.own ||
        (search.alsoOwn && program.processId == search.alsoOwn))
        return TRUE;
    program.claimed = claimOf(window);
    program.marked = program.claimed != 0;
    search.found.push_back(program);
    return TRUE;
}

} // namespace

std::vector<TitledProgram> titledPrograms(DWORD own, DWORD alsoOwn) {
    Search search{own, alsoOwn, {}};
    EnumWindows(addTitled, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void markClaim(HWND window, DWORD claimed) {
    // 0 means "not marked".
    SetPropW(window, kClaimProperty, reinterpret_cast<HANDLE>(UINT_PTR(claimed ? claimed : 1)));
}

void clearClaim(HWND window) {
    RemovePropW(window, kClaimProperty);
}

DWORD claimOf(HWND window) {
    return DWORD(reinterpret_cast<UINT_PTR>(GetPropW(window, kClaimProperty)));
}

bool givesWayTo(DWORD claimed, const TitledProgram& other) {
    if (!other.marked)
        return true;
    // By the tick count's distance, which stays right across its wrap.
    const LONG later = LONG(claimed - other.claimed);
    // A claim at 0x00000010 against one at 0xFFFFFFF0 gives 32, so it is the later and gives way;
    // seen from the other side it is -32, and that one stays. On a tie the process ids decide, so
    // two claims never both give way to each other.
    return later > 0 || (later == 0 && GetCurrentProcessId() > other.processId);
}

} // namespace vexlo::remoting
