#pragma once

// Hosts of their own (remoting_meeting_host beside the test), each with one
// call whose pause and resume wait for the test's events, so that their
// calls come at moments the test chooses. They end with their owner.

#include <windows.h>

#include <string>
#include <vector>

#include "harness/ChildProcess.h"
#include "harness/ProgramFolder.h"
#include "remoting/RemotingPrograms.h"
#include "win/UniqueHandle.h"

namespace vexlo::remotingtest {

class MeetingHosts {
public:
    // Starts one host per entry of `external`, each starting the remoting
    // program from "External" where its entry is true; `name` is the test's
    // own, for the events the hosts share.
    MeetingHosts(const std::wstring& name, const std::vector<bool>& external)
        : m_pause(CreateEventW(nullptr, TRUE, FALSE, (name + L".pause").c_str())),
          m_play(CreateEventW(nullptr, TRUE, FALSE, (name + L".play").c_str())),
          m_ready(CreateSemaphoreW(nullptr, 0, LONG(external.size()), (name + L".ready").c_str())) {
        for (const bool fromExternal : external)
            m_hosts.push_back(start(name, fromExternal));
    }

    // Whether every host has loaded the library and waits for its pause.
    bool ready() const {
        for (const vexlo::harness::ChildProcess& host : m_hosts)
            if (!host || WaitForSingleObject(m_ready.get(), kGenerousMs) != WAIT_OBJECT_0)
                return false;
        return true;
    }
    // Every host's pauseMedia, at once.
    void pause() const { SetEvent(m_pause.get()); }
    // Every host's playMedia, at once; each host then ends.
    void play() const { SetEvent(m_play.get()); }
    // Whether every host has ended.
    bool exited() const {
        for (const vexlo::harness::ChildProcess& host : m_hosts)
            if (!host.exited(kGenerousMs))
                return false;
        return true;
    }

private:
    static vexlo::harness::ChildProcess start(const std::wstring& name, bool external) {
        return vexlo::harness::startChild(
            L"\"" + vexlo::harness::besideThisProgram(L"remoting_meeting_host.exe") + L"\" " +
            name + (external ? L" external" : L""));
    }

    vexlo::win::UniqueHandle m_pause, m_play, m_ready;
    std::vector<vexlo::harness::ChildProcess> m_hosts;
};

} // namespace vexlo::remotingtest
