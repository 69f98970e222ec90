/*
 * Ends a test program that runs past its time bound. A listener on the test thread keeps the
 * running test's name and start up to date, while the watchdog thread sleeps on an event with the
 * bound as its timeout. If the timeout comes first, that thread reports the test and the open
 * waits and ends the process; if the destructor sets the event first, it ends quietly.
 */
#include "harness/Watchdog.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "harness/Waiting.h"

namespace vexlo::harness {

namespace {

const UINT kHungExitCode = 3;

// The running test, as a hang report names it.
struct RunningTest {
    std::mutex lock;
    std::string name = "(between tests)";
    DWORD start = GetTickCount();
};

RunningTest& runningTest() {
    static RunningTest* const instance = new RunningTest; // outlives every static destructor
    return *instance;
}

class TestNamer : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& test) override {
        RunningTest& running = runningTest();
        std::lock_guard<std::mutex> hold(running.lock);
        running.name = std::string(test.test_suite_name()) + "." + test.name();
        running.start = GetTickCount();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        RunningTest& running = runningTest();
        std::lock_guard<std::mutex> hold(running.lock);
        running.name = "(between tests)";
    }
};

[[noreturn]] void reportAndExit(const std::string& headline) {
    std::string report = "\nHUNG: " + headline + "\n";
    {
        RunningTest& running = runningTest();
        std::lock_guard<std::mutex> hold(running.lock);
        // Unsigned subtraction stays right when the tick count wraps; 12700 ms is reported as 12
        // s.
        report += "  in test " + running.name + ", for " +
                  std::to_string((GetTickCount() - running.start) / 1000) + " s\n";
    }
    const std::vector<std::string> waits = openWaits();
    if (waits.empty())
        report += "  no wait of the harness open: the test's own code, or the library, is stuck\n";
    for (const std::string& wait : waits)
        report += "  waiting for " + wait + "\n";
    // TerminateProcess does not flush the C streams, so buffered test output is written out first,
    // ahead of the report.
    std::fflush(stdout);
    std::fputs(report.c_str(), stderr);
    std::fflush(stderr);
    // Skips static destructors and DLL detach calls, which could block on something the stuck
    // thread holds.
    TerminateProcess(GetCurrentProcess(), kHungExitCode);
    std::_Exit(kHungExitCode);
}

} // namespace

Watchdog::Watchdog(unsigned boundSeconds) : m_stop(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    if (boundSeconds == 0)
        return;
    // GoogleTest's listener list takes ownership of the object, so nothing here deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new TestNamer);
    m_thread = std::thread([this, boundSeconds] {
        if (WaitForSingleObject(m_stop.get(), boundSeconds * 1000) == WAIT_TIMEOUT)
            reportAndExit("the test program ran past its bound of " + std::to_string(boundSeconds) +
                          " s");
    });
}

Watchdog::~Watchdog() {
    // Ends the wait with a result other than WAIT_TIMEOUT, so no report is made; the join then
    // keeps the event open until the thread is done with it.
    SetEvent(m_stop.get());
    if (m_thread.joinable())
        m_thread.join();
}

unsigned Watchdog::boundFromEnvironment() {
    const char* text = std::getenv("VEXLO_TEST_BOUND_SECONDS");
    // Text that does not start with a number also yields 0, which leaves the watchdog off.
    return text ? unsigned(std::strtoul(text, nullptr, 10)) : 0;
}

} // namespace vexlo::harness
