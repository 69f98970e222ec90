#include "StandinPlayer.h"

#include <fstream>
#include <stdexcept>

#include "ProcessInformation.h"
#include "RemotingProtocol.h"

namespace {

std::wstring besideThisProgram(const std::wstring& name) {
    wchar_t path[MAX_PATH + 1] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    // The + 1 keeps the backslash; without one, npos + 1 is 0 and the bare name remains.
    return folder.substr(0, folder.find_last_of(L'\\') + 1) + name;
}

HWND playerWindow() {
    return FindWindowW(RemotingProtocol::kPlayerWindowClass, RemotingProtocol::kPlayerWindowTitle);
}

} // namespace

StandinPlayer::StandinPlayer() {
    // playerWindow finds a window of any process; one already open would end the wait below at
    // once and receive the destructor's WM_CLOSE.
    if (playerWindow())
        throw std::runtime_error("a media player window is open already; close it first");
    wchar_t folder[MAX_PATH + 1] = {};
    wchar_t file[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH, folder);
    // With 0 as its number the call also creates the file, under an unused name.
    GetTempFileNameW(folder, L"ply", 0, file);
    m_recordFile = file;

    const std::wstring program = besideThisProgram(L"standin_player.exe");
    std::wstring commandLine = L"\"" + program + L"\" --record \"" + m_recordFile + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    Win32::ProcessInformation started;
    if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, DETACHED_PROCESS,
                        nullptr, nullptr, &startup, started.receive()))
        throw std::runtime_error("cannot start standin_player.exe (error " +
                                 std::to_string(GetLastError()) + ")");
    m_process = started.takeProcess();
    // Generous: a first start under Wine on a loaded machine.
    for (int waited = 0; !playerWindow(); waited += 20) {
        // A player that has already exited ends the wait early.
        if (waited > 20000 || WaitForSingleObject(m_process.get(), 0) == WAIT_OBJECT_0)
            throw std::runtime_error("the stand-in player did not open its window");
        Sleep(20);
    }
}

StandinPlayer::~StandinPlayer() {
    if (const HWND window = playerWindow())
        PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(m_process.get(), 10000) != WAIT_OBJECT_0)
        TerminateProcess(m_process.get(), 1);
    DeleteFileW(m_recordFile.c_str());
}

std::vector<std::string> StandinPlayer::newEvents() {
    std::ifstream in(m_recordFile.c_str());
    std::vector<std::string> events;
    size_t index = 0;
    for (std::string line; std::getline(in, line) && !in.eof(); ++index) {
        // A line without its end is still being written: read it next time.
        if (index >= m_read)
            events.push_back(line);
    }
    // After 3 lines read, a file with 5 complete lines yields the last two and m_read becomes 5.
    m_read = index;
    return events;
}
