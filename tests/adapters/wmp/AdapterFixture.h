#pragma once

// A fresh adapter per test, the test remoting programs beside the test
// program, and a guard that ends every remoting program the test leaves.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CLogManager.h"
#include "adapters/wmp/FakeExecutablePath.h"
#include "harness/Bounds.h"
#include "harness/LogTexts.h"
#include "harness/Processes.h"
#include "harness/ProgramFolder.h"
#include "harness/RecorderLog.h"
#include "harness/Waiting.h"
#include "access/WMPImplTestAccess.h"
#include "harness/WireLiterals.h"
#include "standins/common/StandinProtocol.h"

namespace vexlo::adaptertest {

using namespace vexlo::harness;

// The VEXLO_RECORDER_WINDOW setting of the recorders started from now on.
inline void recorderWindow(const wchar_t* setting) {
    SetEnvironmentVariableW(vexlo::standins::kRecorderWindow, setting);
}

// The test remoting program in `folder` ("Media Interface", "External").
inline std::wstring recorderPath(const std::wstring& folder) {
    return programFolder() + L"\\" + folder + L"\\" + kRemotingName;
}

// The log line that names the remoting program's path.
inline std::string pathLine(const std::string& folder, const std::string& subfolder) {
    return "filepath : " + folder + "\\" + subfolder + "\\" + kRemotingNameA;
}

template <typename Action> DWORD millisecondsOf(Action action) {
    const DWORD start = GetTickCount();
    action();
    return GetTickCount() - start;
}

class AdapterTest : public testing::Test {
protected:
    void SetUp() override {
        endRemotingPrograms();
        setExecutablePath(programFolderAnsi());
        recorderWindow(nullptr);
        m_log = VexloLogManager::CLogManager::inMemory();
        m_adapter = MediaPlayerAdapter::WMPImpl::getInstance(m_log);
        m_log->takeRecords();
    }

    void TearDown() override {
        delete static_cast<MediaPlayerInterface::IMediaPlayerFunctions*>(m_adapter);
        endRemotingPrograms();
        EXPECT_THAT(processesNamed(kRemotingName), testing::IsEmpty()) << "left running";
        EXPECT_EQ(FindWindowW(nullptr, kRemotingTitle), nullptr) << "a remoting window was left";
        recorderWindow(nullptr);
        SetEnvironmentVariableW(vexlo::standins::kRecorderExitOn, nullptr);
    }

    static void endRemotingPrograms() { endProcessesNamed(kRemotingName); }

    // Starts a test remoting program from "Media Interface" and, unless it
    // makes none, waits for its window.
    void startRecorder(const wchar_t* windowSetting = nullptr) {
        recorderWindow(windowSetting);
        ASSERT_TRUE(startProgram(recorderPath(kMediaInterfaceFolderW)));
        if (!windowSetting)
            ASSERT_NE(waitForWindow(kRemotingTitle, kStartTimeoutMs), nullptr);
        else
            ASSERT_TRUE(waitForStarts(1));
        recorderWindow(nullptr);
    }

    bool waitForStarts(size_t count) {
        return waitUntil([&] { return m_recorder.starts().size() >= count; }, kStartTimeoutMs, 20);
    }

    std::vector<std::string> logMessages() { return messagesOf(*m_log); }

    bool connect(int isExternal) {
        return MediaPlayerAdapter::WMPImplTestAccess::connect(*m_adapter, isExternal);
    }
    HWND remotingWindow() const {
        return MediaPlayerAdapter::WMPImplTestAccess::remotingWindow(*m_adapter);
    }
    static bool& pausedByUs() { return MediaPlayerAdapter::WMPImplTestAccess::mediaPausedByUs(); }

    RecorderLog m_recorder;
    std::shared_ptr<VexloLogManager::CLogManager> m_log;
    MediaPlayerAdapter::WMPImpl* m_adapter = nullptr;
};

} // namespace vexlo::adaptertest
