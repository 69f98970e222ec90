// CCommonUtilities::getExecutablePath as the shipped DLL yields it: the folder
// of the host's executable (not of the DLL), exactly, without a trailing
// backslash, however long.
// Here: in a program copied into a folder of its own.

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "harness/ChildProcess.h"
#include "CommonUtilities.h"
#include "win/ProcessInformation.h"
#include "harness/ProgramFolder.h"
#include "harness/TemporaryFile.h"
#include "win/TextConversion.h"

using namespace vexlo::harness;

namespace {

const wchar_t kPrinter[] = L"print_executable_path.exe";

// `path` in the form that file functions accept beyond MAX_PATH.
std::wstring extended(const std::wstring& path) {
    return L"\\\\?\\" + path;
}

// A folder below this program's, made with every parent and removed with
// them, holding a copy of the printer.
class PrinterCopy {
public:
    explicit PrinterCopy(const std::vector<std::wstring>& levels) {
        std::wstring folder = programFolder();
        for (const auto& level : levels) {
            folder += L"\\" + level;
            CreateDirectoryW(extended(folder).c_str(), nullptr);
            m_folders.push_back(folder);
        }
        m_path = folder + L"\\" + kPrinter;
        m_copied = CopyFileW(extended(besideThisProgram(kPrinter)).c_str(),
                             extended(m_path).c_str(), FALSE);
    }
    ~PrinterCopy() {
        DeleteFileW(extended(m_path).c_str());
        for (auto folder = m_folders.rbegin(); folder != m_folders.rend(); ++folder)
            RemoveDirectoryW(extended(*folder).c_str());
    }
    PrinterCopy(const PrinterCopy&) = delete;
    PrinterCopy& operator=(const PrinterCopy&) = delete;

    bool copied() const { return m_copied != FALSE; }
    const std::wstring& folder() const { return m_folders.back(); }
    const std::wstring& path() const { return m_path; }

private:
    std::vector<std::wstring> m_folders;
    std::wstring m_path;
    BOOL m_copied = FALSE;
};

// Runs the printer copy with only this program's folder on its search path, so
// that CommonUtilities.dll is loaded from there and not from beside the copy.
// Yields what the copy wrote, or a text that says what went wrong.
std::string printedBy(const PrinterCopy& copy) {
    TemporaryFile output(L"exe");
    std::wstring commandLine = L"\"" + copy.path() + L"\" \"" + output.path() + L"\"";
    std::wstring environment = L"PATH=" + programFolder() + L'\0';
    environment += L'\0';
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    vexlo::win::ProcessInformation started;
    if (!CreateProcessW(extended(copy.path()).c_str(), &commandLine[0], nullptr, nullptr, FALSE,
                        CREATE_UNICODE_ENVIRONMENT, &environment[0], nullptr, &startup,
                        started.receive()))
        return "<not started: error " + std::to_string(GetLastError()) + ">";
    ChildProcess printer(started.takeProcess());
    if (!printer.exited(30000)) // generous: a start under Wine on a loaded machine
        return "<did not exit>";
    DWORD code = 0;
    GetExitCodeProcess(printer.get(), &code);
    if (code != 0)
        return "<exit code " + std::to_string(code) + ">";
    std::ifstream in(output.path().c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct FolderCase {
    const char* name;
    std::vector<std::wstring> levels;
};

class ExecutablePathOf : public testing::TestWithParam<FolderCase> {};

TEST_P(ExecutablePathOf, AHostInTheFolderIsThatFolderExactly) {
    PrinterCopy copy(GetParam().levels);
    ASSERT_TRUE(copy.copied()) << "error " << GetLastError();
    EXPECT_EQ(printedBy(copy), vexlo::win::narrow(copy.folder()));
}

// One folder below this program's, named so that the printer copy's full
// path is `length` characters long.
std::vector<std::wstring> folderForPathOf(size_t length) {
    const size_t around = programFolder().size() + 2 + wcslen(kPrinter);
    return {std::wstring(length > around ? length - around : 1, L'l')};
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ExecutablePathOf,
    testing::Values(FolderCase{"Plain", {L"host"}},
                    FolderCase{"WithSpacesAndAnAnsiLetter", {L"Host Caf\u00e9 Folder"}},
                    // The longest path that Wine starts a program from.
                    FolderCase{"Of255Characters", folderForPathOf(255)}),
    [](const testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

} // namespace
