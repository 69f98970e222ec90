// The connection attempt: finding the remoting program or starting it, and
// waiting for its window.

#include <regex>

#include "adapters/wmp/AdapterFixture.h"
#include "adapters/wmp/ProgramCopy.h"
#include "harness/LogTexts.h"
#include "harness/TestWindow.h"
#include "standins/common/StandinProtocol.h"

using namespace vexlo::adaptertest;
using namespace vexlo::harness;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Connection = AdapterTest;

// The program and its window both exist before the attempt, so the attempt writes no line and
// starts nothing.
TEST_F(Connection, ARunningProgramWithItsWindowIsFoundWithoutAStart) {
    ASSERT_NO_FATAL_FAILURE(startRecorder());
    bool found = false;
    const DWORD elapsed = millisecondsOf([&] { found = connect(0); });
    EXPECT_TRUE(found);
    EXPECT_EQ(remotingWindow(), FindWindowW(nullptr, kRemotingTitle));
    // The tick allows for the coarse clock: a measured 34 ms still passes, as 34 + 16 = 50.
    EXPECT_GE(elapsed + kTickMs, 50u) << "the look-up comes after a 50 ms sleep";
    EXPECT_THAT(logMessages(), IsEmpty());
    EXPECT_EQ(m_recorder.starts().size(), 1u) << "only the test's own start";
}

TEST_F(Connection, ARunningProgramWithoutAWindowIsWaitedForAndNotStartedAgain) {
    ASSERT_NO_FATAL_FAILURE(startRecorder(L"none"));
    // Starts as true so that the false expected below can only come from the attempt.
    bool found = true;
    const DWORD elapsed = millisecondsOf([&] { found = connect(0); });
    EXPECT_FALSE(found);
    EXPECT_EQ(remotingWindow(), nullptr);
    // An attempt that finds no window lasts at least 550 ms; with the tick allowed for, a measured
    // 534 ms passes.
    EXPECT_GE(elapsed + kTickMs, 550u);
    EXPECT_THAT(logMessages(), IsEmpty());
    EXPECT_EQ(m_recorder.starts().size(), 1u);
}

// The look-up goes by title and ignores the window class. The windowless program is there only to
// keep the attempt from starting another.
TEST_F(Connection, AnyWindowWithTheTitleIsFound) {
    ASSERT_NO_FATAL_FAILURE(startRecorder(L"none"));
    TestWindow window(L"VexloSomeOtherClass", kRemotingTitle);
    EXPECT_TRUE(connect(0));
    EXPECT_EQ(remotingWindow(), window.handle());
}

// The result tells whether a window was found, not whether the start succeeded: the look-up
// follows even a failed start.
TEST_F(Connection, AWindowWithTheTitleIsFoundEvenWhenTheStartFailed) {
    setExecutablePath(programFolderAnsi() + "\\missing");
    TestWindow window(L"VexloSomeOtherClass", kRemotingTitle);
    EXPECT_TRUE(connect(0));
    EXPECT_EQ(remotingWindow(), window.handle());
    EXPECT_THAT(m_recorder.starts(), IsEmpty());
}

TEST_F(Connection, AMissingExecutableIsLoggedAsNotStartedOnEveryAttempt) {
    const std::string folder = programFolderAnsi() + "\\missing";
    setExecutablePath(folder);
    // The second round shows that a failure is not remembered: the start is tried, logged and
    // waited for again in full.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        bool found = true;
        const DWORD elapsed = millisecondsOf([&] { found = connect(0); });
        EXPECT_FALSE(found);
        EXPECT_GE(elapsed + kTickMs, 550u);
        const auto lines = logMessages();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], pathLine(folder, kMediaInterfaceFolder));
        // The whole line has to match, and the first digit can't be 0, so a line reporting error 0
        // would fail.
        EXPECT_TRUE(std::regex_match(
            lines[1],
            std::regex("Zovozaze rozo ZUR process could not be started, error [1-9]\\d*")))
            << lines[1];
    }
}

// A start from a path past the system's limit fails with an error that says
// little (Wine's differs from call to call): its line names the length.
TEST_F(Connection, AStartFromAPathTooLongNamesItsLength) {
    const struct {
        int isExternal;
        std::size_t pathLength;
        const char* expected;
    } cases[] = {
        {0, 259, "error [1-9]\\d*"},
        {0, 260,
         "error [1-9]\\d*: its path has 260 characters, more than the 259 a program is "
         "started from"},
        {1, 259, "error [1-9]\\d*"},
        {1, 400,
         "error [1-9]\\d*: its path has 400 characters, more than the 259 a program is "
         "started from"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.pathLength);
        const std::string tail = std::string("\\") +
                                 (row.isExternal ? kExternalFolder : kMediaInterfaceFolder) +
                                 "\\ZovozazeRozoZUR.exe";
        std::string folder = programFolderAnsi() + "\\missing-";
        folder.append(row.pathLength - tail.size() - folder.size(), 'x');
        setExecutablePath(folder);
        EXPECT_FALSE(connect(row.isExternal));
        const auto lines = logMessages();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].size(), std::string("filepath : ").size() + row.pathLength);
        EXPECT_TRUE(std::regex_match(
            lines[1], std::regex(std::string("Zovozaze rozo ZUR process could not be started, ") +
                                 row.expected)))
            << lines[1];
    }
}

TEST_F(Connection, LinesAreWrittenUnderTheirFunctionsWithTypeOne) {
    ASSERT_TRUE(connect(0));
    const auto records = m_log->takeRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].functionName, "MediaPlayerAdapter::WMPImpl::getRemotingProcessPath");
    EXPECT_EQ(records[1].functionName, "MediaPlayerAdapter::WMPImpl::connectToWMPRemotingProcess");
    for (const auto& record : records)
        EXPECT_EQ(record.type, VexloLogManager::LogTypes(1));
}

TEST_F(Connection, StartsTheProgramPlainlyWithTheHostsEnvironmentAndCurrentFolder) {
    // The process identifier ties the mark to this run. The started program can report it only if
    // it inherited this process's environment.
    const std::wstring mark = L"host-" + std::to_wstring(GetCurrentProcessId());
    SetEnvironmentVariableW(vexlo::standins::kRecorderMark, mark.c_str());
    wchar_t previous[MAX_PATH + 1] = {};
    GetCurrentDirectoryW(MAX_PATH, previous);
    wchar_t temporary[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH, temporary);
    std::wstring current(temporary);
    if (current.size() > 3 && current.back() == L'\\')
        current.pop_back();
    SetCurrentDirectoryW(current.c_str());

    const bool found = connect(0);
    // The folder and the mark are restored before the first check, since a failed ASSERT leaves
    // the test at once and later tests would run with them.
    SetCurrentDirectoryW(previous);
    SetEnvironmentVariableW(vexlo::standins::kRecorderMark, nullptr);

    // The library's lines say whether it started the program: a start the
    // system refused names its error, and a program taken for running
    // leaves the second line out.
    EXPECT_THAT(logMessages(), ElementsAre(pathLine(programFolderAnsi(), kMediaInterfaceFolder),
                                           vexlo::harness::kRemotingStarted));
    EXPECT_TRUE(found);
    ASSERT_TRUE(waitForStarts(1)) << processesNamed(kRemotingName).size()
                                  << " program(s) of the name running, none recorded its start";
    const RecorderStart start = m_recorder.starts()[0];
    const std::wstring exe = recorderPath(kMediaInterfaceFolderW);
    // No command line of its own: the system gives it the program's name.
    EXPECT_TRUE(start.commandLine == exe || start.commandLine == L"\"" + exe + L"\"")
        << std::string(start.commandLine.begin(), start.commandLine.end());
    // Windows heeds the show value only when this flag is set, so the two are checked together.
    EXPECT_EQ(start.flags & STARTF_USESHOWWINDOW, DWORD(STARTF_USESHOWWINDOW));
    EXPECT_EQ(start.show, unsigned(SW_SHOWNORMAL));
    EXPECT_EQ(start.mark, mark);
    // Compared without regard to case, as Windows treats folder names.
    EXPECT_EQ(_wcsicmp(start.currentFolder.c_str(), current.c_str()), 0)
        << std::string(start.currentFolder.begin(), start.currentFolder.end());
}

// With nothing before the first backslash, the path starts at the root of the current drive, where
// no such program exists. Hence a path line, an error line and no window.
TEST_F(Connection, AnEmptyFolderMakesAPathFromTheRoot) {
    setExecutablePath("");
    EXPECT_FALSE(connect(0));
    const auto lines = logMessages();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              std::string("filepath : \\") + kMediaInterfaceFolder + "\\" + kRemotingNameA);
}

// A folder's control characters cannot end the line or begin another; its
// backslashes and everything else are written as they are.
TEST_F(Connection, AFolderWithControlCharactersIsLoggedEscaped) {
    setExecutablePath(std::string("C:\\a\r\nforged\tx\x01\0y", 17));
    EXPECT_FALSE(connect(0));
    const auto lines = logMessages();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string("filepath : C:\\a\\r\\nforged\\tx\\x01\\x00y\\") +
                            kMediaInterfaceFolder + "\\" + kRemotingNameA);
}

// pathLine adds its own backslash, so the expected line holds two in a row; Windows still finds
// the program under that path.
TEST_F(Connection, AFolderEndingInABackslashIsUsedUnchanged) {
    const std::string folder = programFolderAnsi() + "\\";
    setExecutablePath(folder);
    EXPECT_TRUE(connect(0));
    EXPECT_THAT(logMessages(), ElementsAre(pathLine(folder, kMediaInterfaceFolder),
                                           vexlo::harness::kRemotingStarted));
    EXPECT_EQ(m_recorder.starts().size(), 1u);
}

TEST_F(Connection, AFolderWithANonAsciiNameIsFound) {
    const std::wstring name = L"M\u00E9dias \u00C6";
    CreateDirectoryW((programFolder() + L"\\" + name).c_str(), nullptr);
    {
        ProgramCopy program(name + L"\\" + kMediaInterfaceFolderW, kRemotingName);
        ASSERT_TRUE(program.created());
        // The same name in single bytes, E9 and C6 for the two accented letters. The literal is
        // split because the "d" of "dias" is a hex digit and would otherwise be read as part of
        // the first escape.
        const std::string folder = programFolderAnsi() + "\\M\xE9"
                                                         "dias \xC6";
        setExecutablePath(folder);
        EXPECT_TRUE(connect(0));
        EXPECT_THAT(logMessages(), ElementsAre(pathLine(folder, kMediaInterfaceFolder),
                                               vexlo::harness::kRemotingStarted));
        ASSERT_TRUE(waitForStarts(1));
        EXPECT_EQ(m_recorder.starts()[0].exe, program.path());
        // Windows does not delete the file of a running program, so it is ended while the copy
        // still exists. RemoveDirectoryW below then needs the folder to be empty.
        endRemotingPrograms();
    }
    RemoveDirectoryW((programFolder() + L"\\" + name).c_str());
}

TEST_F(Connection, AWindowTooLateForTheAttemptIsFoundByTheNextWithoutASecondStart) {
    // The window comes too late for the first attempt, which gives up although the program it
    // started is running.
    recorderWindow(L"900");
    EXPECT_FALSE(connect(0));
    EXPECT_THAT(logMessages(), ElementsAre(pathLine(programFolderAnsi(), kMediaInterfaceFolder),
                                           vexlo::harness::kRemotingStarted));
    // Waits until the window really exists, so that the second attempt does not depend on how fast
    // the machine is.
    ASSERT_TRUE(m_recorder.waitForWindow(kStartTimeoutMs));
    // Succeeds without a log line because the program is already running and only its window had
    // been lacking.
    EXPECT_TRUE(connect(0));
    EXPECT_THAT(logMessages(), IsEmpty());
    EXPECT_EQ(m_recorder.starts().size(), 1u);
}

TEST_F(Connection, AWindowWithinTheAttemptIsFoundByTheAttemptThatStartedIt) {
    // This delay fits within the attempt's own wait, so a single call both starts the program and
    // finds its window.
    recorderWindow(L"200");
    EXPECT_TRUE(connect(0));
    EXPECT_EQ(m_recorder.starts().size(), 1u);
}

} // namespace
