#include "standins/sessions/SessionManager.h"

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "standins/common/StandinProtocol.h"
#include "standins/sessions/Session.h"
#include "standins/sessions/SessionVector.h"

namespace vexlo::standins::sessions {

using namespace vexlo::sessions;

namespace {

BOOL CALLBACK collectSessionWindow(HWND window, LPARAM context) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (wcscmp(name, vexlo::standins::kSessionWindowClass) == 0)
        reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
    return TRUE;
}

} // namespace

HRESULT SessionManager::GetSessions(IVectorView<ISession*>** result) {
    if (!inApartment())
        return CO_E_NOTINITIALIZED;
    std::vector<HWND> windows;
    EnumWindows(collectSessionWindow, reinterpret_cast<LPARAM>(&windows));
    std::sort(windows.begin(), windows.end());
    std::vector<ISession*> sessions;
    for (const HWND window : windows) {
        // Its app's id whole, however long.
        std::wstring id(size_t(GetWindowTextLengthW(window)) + 1, L'\0');
        id.resize(size_t(GetWindowTextW(window, &id[0], int(id.size()))));
        sessions.push_back(new Session(window, id));
    }
    *result = new SessionVector(std::move(sessions));
    return S_OK;
}

} // namespace vexlo::standins::sessions
