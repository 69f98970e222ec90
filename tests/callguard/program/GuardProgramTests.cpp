// The call guard program, started here as the library starts it, with a
// record of the test's own in its section: what it does when its host ends
// or its library is unloaded, by what the record says, and that it ends.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "callguard/record/CallRecord.h"
#include "callguard/GuardLogFile.h"
#include "harness/Bounds.h"
#include "harness/ChildProcess.h"
#include "harness/GuardTexts.h"
#include "harness/Processes.h"
#include "harness/ProgramFolder.h"
#include "harness/TestWindow.h"
#include "harness/Waiting.h"
#include "harness/WireLiterals.h"
#include "win/MappedView.h"
#include "win/UniqueHandle.h"

using namespace vexlo::harness;
using testing::ElementsAre;
using testing::IsEmpty;
using vexlo::callguard::record::CallRecord;
using vexlo::callguardtest::GuardLogFile;
using vexlo::win::UniqueHandle;

namespace {

// How long the log's writer waits for its turn at the file, at the most.
const DWORD kGuardTurnMs = 2000;

// What sets the guard off: the host process ends, or the library's unload event is set while the
// host runs on.
enum class End { Host, Unload };

// The remoting program's window as the host ends: titled; taking its title
// a moment later, as a program still starting or handing over does; or none.
enum class Remoting { Titled, TitledLate, None };
// Below the 500 ms the guard goes on looking (11 looks, 10 gaps of 50 ms), so the first looks find
// no title and a later one does.
const DWORD kLateTitleMs = 300;
// The guard looks for the window as the library does, 11 times 50 ms apart:
// it gives up no sooner than this (a timer tick of slack).
const DWORD kLookingMs = 500;

// One run of the guard: how the record is prepared, what ends its wait, the window it will find,
// whether one play message must reach that window, and the complete log expected, in order.
struct GuardCase {
    const char* name;
    std::function<void(CallRecord&)> record;
    End end;
    Remoting remoting;
    bool posted;
    std::vector<std::string> lines;
};

void PrintTo(const GuardCase& c, std::ostream* out) {
    *out << c.name;
}

// Plays the library's part for a real guard process. The fixture owns the section with the record,
// the unload event, the mutex and an idle host; a test fills the record, calls startGuard, then
// ends the host or sets the event.
class GuardProgram : public testing::TestWithParam<GuardCase> {
protected:
    void SetUp() override {
        // Backed by the paging file and without a name, so the guard can reach it only through an
        // inherited handle.
        m_section.reset(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                           sizeof(CallRecord), nullptr));
        ASSERT_TRUE(m_section);
        m_view = vexlo::win::MappedView(m_section.get(), FILE_MAP_WRITE);
        ASSERT_TRUE(m_view);
        // Has to come before any write to the record: a section starts as zeros, and a record of
        // zeros is read as malformed.
        vexlo::callguard::record::initializeCallRecord(*static_cast<CallRecord*>(m_view.get()));
        m_host = startChild(L"\"" + besideThisProgram(L"standin_host.exe") + L"\" idle");
        ASSERT_TRUE(m_host);
        m_hostId = GetProcessId(m_host.get());
    }
    void TearDown() override {
        // The guard goes first. Were the host ended before it, a guard still waiting after a
        // failed test would take that as its signal and act on the record.
        m_guard.end();
        m_host.end();
        EXPECT_THAT(processesNamed(kRemotingName), IsEmpty()) << "the guard started one";
    }

    // Starts the guard with inheritable copies of the section, the host and
    // the unload event, closed here once it runs.
    void startGuard(bool waitForItsFirstLine = true) {
        // The fixture's own handles are not inheritable, so these copies are made for this one
        // start. They close when the function returns, by when the guard has its own.
        const UniqueHandle section = vexlo::win::duplicateWithSameAccess(m_section.get(), true);
        // SYNCHRONIZE is all that waiting for the host's end takes; the guard gets no other right
        // over the host through this handle.
        const UniqueHandle host = vexlo::win::duplicateHandle(m_host.get(), SYNCHRONIZE, true);
        const UniqueHandle unloaded = vexlo::win::duplicateWithSameAccess(m_unloaded.get(), true);
        const UniqueHandle alive = vexlo::win::duplicateWithSameAccess(m_alive.get(), true);
        // An inherited handle has the same value in the child, so its number can travel as text: a
        // handle of 0x64 is passed as 100, in the decimal form the guard's parser demands.
        const auto value = [](const UniqueHandle& h) {
            return std::to_wstring(reinterpret_cast<ULONG_PTR>(h.get()));
        };
        m_guard =
            startChild(L"\"" + besideThisProgram(kGuardName) + L"\" --section " + value(section) +
                           L" --host " + value(host) + L" --host-id " + std::to_wstring(m_hostId) +
                           L" --unloaded " + value(unloaded) + L" --alive " + value(alive),
                       TRUE);
        ASSERT_TRUE(m_guard);
        m_guardId = GetProcessId(m_guard.get());
        // A test that holds the log back passes false, as it cannot take the first line as the
        // sign that the guard runs.
        if (waitForItsFirstLine)
            EXPECT_TRUE(waitUntil([&] { return !guardLines().empty(); }, kStartTimeoutMs))
                << "the guard wrote no line";
    }

    // Filtered by both ids, so lines of other guards in the same log do not count. Meaningful only
    // after startGuard has set m_guardId.
    std::vector<std::string> guardLines() const { return m_log.linesOf(m_guardId, m_hostId); }
    CallRecord& record() { return *static_cast<CallRecord*>(m_view.get()); }

    GuardLogFile m_log;
    UniqueHandle m_section;
    vexlo::win::MappedView m_view;
    // Manual-reset and unset at first: once set it stays set, however late the guard comes to wait
    // on it.
    UniqueHandle m_unloaded{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    // Created without an owner. The guard takes it while it runs, which a test can see from
    // outside when a wait of 0 ms times out.
    UniqueHandle m_alive{CreateMutexW(nullptr, FALSE, nullptr)};
    ChildProcess m_host;
    ChildProcess m_guard;
    DWORD m_hostId = 0;
    DWORD m_guardId = 0;
};

TEST_P(GuardProgram, FinishesOnlyWhatTheRecordHoldsAndEnds) {
    const GuardCase& c = GetParam();
    // TitledLate and None both begin with an untitled window; for None it is closed before the
    // guard starts.
    TestWindow remoting(L"GuardTestRemoting",
                        c.remoting == Remoting::Titled ? kRemotingTitle : L"");
    if (c.remoting == Remoting::None)
        remoting.close();
    // The record is complete before the guard starts, so nothing writes to it while the guard
    // runs.
    c.record(record());
    startGuard();
    EXPECT_THAT(guardLines(), ElementsAre(kGuardStarted));
    EXPECT_FALSE(m_guard.exited(0)) << "the guard did not wait for its host";
    // Taken before the end is set off, so that the time measured covers all of the guard's
    // looking. The unsigned difference holds even if the tick count wraps in between.
    const DWORD ending = GetTickCount();
    std::thread titling;
    // On a thread of its own, because this one goes on to end the host and wait for the guard
    // while the title is still to come.
    if (c.remoting == Remoting::TitledLate) {
        titling = std::thread([&] {
            Sleep(kLateTitleMs);
            SetWindowTextW(remoting.handle(), kRemotingTitle);
        });
    }
    if (c.end == End::Host)
        m_host.end();
    else
        SetEvent(m_unloaded.get());
    // Expected, not asserted: an early return here would destroy a thread not yet joined, and that
    // terminates the whole test program.
    EXPECT_TRUE(m_guard.exited(kStartTimeoutMs)) << "the guard did not end";
    const DWORD took = GetTickCount() - ending;
    if (titling.joinable())
        titling.join();
    if (c.remoting == Remoting::None) {
        EXPECT_GE(took, kLookingMs) << "the guard gave up looking for the remoting window early";
    }
    // Starts at 1 so that a failed query cannot pass for the exit code 0 wanted below.
    DWORD code = 1;
    GetExitCodeProcess(m_guard.get(), &code);
    EXPECT_EQ(code, 0u);
    if (c.posted) {
        EXPECT_THAT(
            remoting.messages(1, kStartTimeoutMs),
            ElementsAre(testing::AllOf(testing::Field(&PostedMessage::message, kPlayMessage),
                                       testing::Field(&PostedMessage::wParam, 0u),
                                       testing::Field(&PostedMessage::lParam, 0))));
    }
    // The wait above ends with the first message. Only after a quiet time does the count show that
    // no second one followed, or that none came where none was due.
    Sleep(kQuietMs);
    EXPECT_EQ(remoting.messages().size(), c.posted ? 1u : 0u);
    EXPECT_THAT(guardLines(), testing::ElementsAreArray(c.lines));
}

void wmpPaused(CallRecord& r) {
    vexlo::callguard::record::writeWmpPaused(r, true);
}

// Another writer keeps the guard's log from it all along: the guard still
// posts its play as soon as its host has ended, ends within its bound and
// loses no line.
TEST_F(GuardProgram, ALogHeldByAnotherWriterNeitherDelaysNorHoldsTheGuard) {
    // Held to the end of the test, so the guard never gets its turn at the file while it runs.
    const UniqueHandle turn = m_log.holdTheTurn();
    ASSERT_TRUE(turn);
    TestWindow remoting(L"GuardTestRemoting", kRemotingTitle);
    wmpPaused(record());
    startGuard(false);
    const WaitingFor waiting("the guard to hold its mutex");
    ASSERT_TRUE(waitUntil(
        [&] {
            // Taken here while the guard does not hold it yet: given back.
            const DWORD state = WaitForSingleObject(m_alive.get(), 0);
            if (state != WAIT_TIMEOUT)
                ReleaseMutex(m_alive.get());
            // A timeout means someone else owns the mutex, and that can only be the guard: it has
            // started and the host may be ended.
            return state == WAIT_TIMEOUT;
        },
        kStartTimeoutMs, 10));
    const DWORD ended = GetTickCount();
    m_host.end();
    EXPECT_THAT(remoting.messages(1, kStartTimeoutMs), testing::SizeIs(1));
    // Both bounds count from the host's end. The play must come in under 2000 ms, sooner than a
    // single full wait for the log, and the guard's exit in under 4000 ms, so two full waits would
    // already be too long.
    EXPECT_LT(GetTickCount() - ended, kGuardTurnMs) << "the play waited for the log";
    EXPECT_TRUE(m_guard.exited(kStartTimeoutMs));
    EXPECT_LT(GetTickCount() - ended, kGuardTurnMs * 2) << "the guard's end waited for the log";
    EXPECT_THAT(guardLines(), ElementsAre(kGuardStarted, kGuardHostEnded, kGuardClassicPosted));
}

// Each list of lines reads in the same order: started, what set the guard off, and the outcome.
// Where the outcome is not a posted play, posted is false, even if a titled window stands ready.
INSTANTIATE_TEST_SUITE_P(
    Records, GuardProgram,
    testing::Values(GuardCase{"PausedHostEnded",
                              wmpPaused,
                              End::Host,
                              Remoting::Titled,
                              true,
                              {kGuardStarted, kGuardHostEnded, kGuardClassicPosted}},
                    GuardCase{"PausedLibraryUnloaded",
                              wmpPaused,
                              End::Unload,
                              Remoting::Titled,
                              true,
                              {kGuardStarted, kGuardUnloaded, kGuardClassicPosted}},
                    GuardCase{"ResumedHostEnded",
                              [](CallRecord& r) {
                                  // Paused first, so that the guard meets a flag that was set and
                                  // then cleared, not one that was never touched.
                                  wmpPaused(r);
                                  vexlo::callguard::record::writeWmpPaused(r, false);
                              },
                              End::Host,
                              Remoting::Titled,
                              false,
                              {kGuardStarted, kGuardHostEnded, kGuardNothingOutstanding}},
                    GuardCase{"PausedRemotingWindowTitledLate",
                              wmpPaused,
                              End::Host,
                              Remoting::TitledLate,
                              true,
                              {kGuardStarted, kGuardHostEnded, kGuardClassicPosted}},
                    GuardCase{"PausedNoRemotingProgram",
                              wmpPaused,
                              End::Host,
                              Remoting::None,
                              false,
                              {kGuardStarted, kGuardHostEnded, kGuardClassicNoWindow}},
                    GuardCase{"TornRecord",
                              [](CallRecord& r) {
                                  wmpPaused(r);
                                  // One step more leaves the sequence as a writer does that began
                                  // and never finished. The paused flag is set, but must not be
                                  // acted on.
                                  InterlockedIncrement(&r.sequence);
                              },
                              End::Host,
                              Remoting::Titled,
                              false,
                              {kGuardStarted, kGuardHostEnded, kGuardTorn}},
                    GuardCase{"MalformedRecord",
                              [](CallRecord& r) {
                                  wmpPaused(r);
                                  // The record says paused and its sequence is whole, so the size
                                  // check alone keeps the play from being posted.
                                  r.size = 0xffffffff;
                              },
                              End::Unload,
                              Remoting::Titled,
                              false,
                              {kGuardStarted, kGuardUnloaded, kGuardMalformed}}),
    [](const testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });

} // namespace
