#include "standins/sessions/SessionManager.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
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

// The session's id: its window's title, whatever its length, where "%XX"
// stands for the character of hexadecimal code XX, so that an id may hold
// what a title cannot (a NUL) or a command line mangles (a line's end).
std::wstring sessionIdOf(HWND window) {
    std::wstring title(size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    title.resize(size_t(GetWindowTextW(window, &title[0], int(title.size()))));
    std::wstring id;
    for (size_t i = 0; i < title.size(); ++i) {
        if (title[i] == L'%' && i + 2 < title.size() && std::iswxdigit(title[i + 1]) &&
            std::iswxdigit(title[i + 2])) {
            id += wchar_t(std::wcstoul(title.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            id += title[i];
        }
    }
    return id;
}

} // namespace

HRESULT SessionManager::GetSessions(IVectorView<ISession*>** result) {
    if (!inApartment())
        return CO_E_NOTINITIALIZED;
    std::vector<HWND> windows;
    EnumWindows(collectSessionWindow, reinterpret_cast<LPARAM>(&windows));
    std::sort(windows.begin(), windows.end());
    std::vector<ISession*> sessions;
    for (const HWND window : windows)
        sessions.push_back(new Session(window, sessionIdOf(window)));
    *result = new SessionVector(std::move(sessions));
    return S_OK;
}

} // namespace vexlo::standins::sessions
