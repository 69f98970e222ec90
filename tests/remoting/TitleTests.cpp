// The serving window keeps its title: another program that retitles it is
// refused, and a host's call is served as ever. Through the real DLL in a
// host of its own and the shipped remoting program, with the stand-in
// player reached by its media keys.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "harness/ChildProcess.h"
#include "remoting/MeetingHosts.h"
#include "remoting/RemotingPrograms.h"

using namespace vexlo::harness;
using namespace vexlo::remotingtest;
using testing::ElementsAre;

namespace {

const wchar_t kOtherTitle[] = L"Another title";

std::wstring titleOf(HWND window) {
    wchar_t title[64] = {};
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 63, reinterpret_cast<LPARAM>(title), SMTO_ABORTIFHUNG,
                        kGenerousMs, &ignored);
    return title;
}

class Title : public RemotingSuite {};

TEST_F(Title, RetitledByAnotherProgramItKeepsItAndServes) {
    const ChildProcess started(startProgram(remotingPath(kMediaInterfaceFolderW)));
    const HWND serving = servingAfter({started.get()});
    ASSERT_NE(serving, nullptr);
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(serving, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kOtherTitle),
                        SMTO_ABORTIFHUNG, kGenerousMs, &ignored);
    SetWindowTextW(serving, kOtherTitle);
    EXPECT_EQ(titleOf(serving), kRemotingTitle);
    EXPECT_EQ(FindWindowW(nullptr, kRemotingTitle), serving);
    const MeetingHosts host(L"VexloTitle." + std::to_wstring(GetCurrentProcessId()), {false});
    ASSERT_TRUE(host.ready());
    host.pause();
    EXPECT_THAT(playerEvents(1), ElementsAre(kPauseKey));
    host.play();
    EXPECT_TRUE(host.exited());
    EXPECT_THAT(playerEvents(1), ElementsAre(kPlayKey));
}

} // namespace
