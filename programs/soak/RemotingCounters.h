#pragma once

// The serving remoting program's own handles and private memory over the
// soak, counted from its first look: the soak kills the program now and
// then, and a program started since is counted from its own first look.

#include <windows.h>

#include <cstddef>
#include <cstdio>

#include "harness/ProcessCounters.h"
#include "protocol/RemotingProtocol.h"
#include "win/UniqueHandle.h"

class RemotingCounters {
public:
    // Looks at the program serving now, if any.
    void look() {
        DWORD id = 0;
        const HWND window = FindWindowW(nullptr, vexlo::protocol::kWindowTitle);
        if (!window || !GetWindowThreadProcessId(window, &id))
            return;
        // Opened for each look alone: a handle kept would count as the host's.
        const vexlo::win::UniqueHandle process(
            OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id));
        if (!process)
            return;
        const Counts now = {vexlo::harness::processHandleCount(id),
                            vexlo::harness::processPrivateBytes(process.get())};
        if (id != m_id) {
            m_id = id;
            m_first = now;
            ++m_programs;
        }
        m_last = now;
    }
    // "remoting handles N memory M KiB" of the last look, for a progress line.
    void printNow() const {
        std::printf("  remoting handles %ld memory %zu KiB", m_last.handles, m_last.bytes / 1024);
    }
    // Its first and last counts, for the report.
    void printReport() const {
        std::printf("remoting program     handles %ld at its first look, %ld at the end; private "
                    "memory %zu KiB, %zu KiB (the last of %d programs seen serving)\n",
                    m_first.handles, m_last.handles, m_first.bytes / 1024, m_last.bytes / 1024,
                    m_programs);
    }

private:
    struct Counts {
        long handles = 0;
        size_t bytes = 0;
    };

    DWORD m_id = 0;
    Counts m_first, m_last;
    int m_programs = 0;
};
