// A host that loads the library itself, on a thread in a single-threaded
// apartment, in the multi-threaded one or in none, while a session answers
// its pause late: after the deadline, after endConnectionWithMediaPlayers,
// after FreeLibrary, or never with the library unloaded. Each row checks
// that the host's calls return in their bounds (no hang), that the process
// lives on (no crash: a call into a freed module ends it), that what the
// library holds is given back (no leaked handle), that the host's log is
// written on the host's thread alone and never after
// endConnectionWithMediaPlayers, and that a session that answers in time is
// held up by none of it.

#include <windows.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "harness/Bounds.h"
#include "harness/ProcessCounters.h"
#include "adapters/sessions/ProviderRecord.h"
#include "standins/common/ExportedManager.h"
#include "harness/StandinPlayer.h"
#include "harness/TemporaryFile.h"
#include "harness/Waiting.h"
#include "win/TextConversion.h"
#include "win/UniqueHandle.h"

namespace {

const DWORD kOperationMs = 1000, kRequestMs = 2000; // the adapter's bounds
const DWORD kLateMs = 1500;                         // when the stand-in's late session answers
const DWORD kAtOnceMs = 500; // FreeLibrary and endConnection with nothing to wait for
const wchar_t kLibrary[] = L"VexloMediaPlayerManager.dll";
const char kLateLine[] = "Media session Late.exe answered after its deadline: it paused later";

enum class Moment { AfterTheDeadline, AfterEndConnection, AfterFreeLibrary, Never };
enum class Apartment { Single, Multi, None };

struct UnloadCase {
    const char* name;
    Moment moment;
    Apartment apartment;
};

// The host's log as written to its file: each line's thread and text.
struct LogLine {
    unsigned long thread;
    std::string text;
};

std::vector<LogLine> logLines(const std::wstring& path) {
    std::vector<LogLine> lines;
    std::ifstream in(path.c_str());
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find("[thread ");
        lines.push_back({at == std::string::npos ? 0 : std::stoul(line.substr(at + 8)), line});
    }
    return lines;
}

bool hasLine(const std::vector<LogLine>& lines, const std::string& text) {
    for (const LogLine& line : lines) {
        if (line.text.size() >= text.size() &&
            line.text.compare(line.text.size() - text.size(), text.size(), text) == 0)
            return true;
    }
    return false;
}

class SessionsUnload : public testing::TestWithParam<UnloadCase> {
protected:
    // The provider's threads and the thread pool start once per process:
    // one cycle before any row, so that what they hold is no row's leak.
    static void SetUpTestSuite() {
        ProviderRecord provider;
        vexlo::harness::StandinPlayer warm("playing", "Warm.exe");
        HMODULE module = LoadLibraryW(kLibrary);
        ASSERT_TRUE(module);
        {
            const vexlo::standins::ExportedManager library(module);
            auto manager = library.getInstance(VexloLogManager::CLogManager::inMemory());
            library.pauseMedia(manager.get(), 0);
            library.playMedia(manager.get(), 0);
            library.endConnection(manager.get());
        }
        FreeLibrary(module);
        vexlo::harness::waitUntil([] { return !GetModuleHandleW(kLibrary); },
                                  vexlo::harness::kLastReleaseMs);
    }

    // The row's host, on a thread of its own in the row's apartment.
    void host(const UnloadCase& c);

    ProviderRecord m_provider;
    vexlo::harness::TemporaryFile m_log{L"log"};
};

void SessionsUnload::host(const UnloadCase& c) {
    // The thread's message queue, which its first send to a stand-in makes
    // (under Wine a handle of the process's, kept for the thread's life), is
    // the row's own: a look at it makes it.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
    vexlo::harness::StandinPlayer late("playing", "Late.exe",
                                       c.moment == Moment::Never ? "hung" : "late");
    vexlo::harness::StandinPlayer prompt("playing", "Prompt.exe");
    auto handlesBefore = vexlo::harness::processHandlesButRegistryKeys();
    size_t linesAtEnd = 0;
    HMODULE module = LoadLibraryW(kLibrary);
    ASSERT_TRUE(module);
    {
        const vexlo::standins::ExportedManager library(module);
        ASSERT_TRUE(library.complete()) << "an operation is not exported";
        auto manager = library.getInstance(
            std::make_shared<VexloLogManager::CLogManager>(vexlo::win::narrow(m_log.path())));
        const DWORD start = GetTickCount();
        library.pauseMedia(manager.get(), 0);
        const DWORD took = GetTickCount() - start;
        EXPECT_GE(took + vexlo::harness::kTickMs, kOperationMs)
            << "the late pause was not given its time";
        EXPECT_LT(took, kRequestMs + 3000) << "the request outlived its bound by far";
        EXPECT_EQ(prompt.operate(vexlo::standins::kReadState), vexlo::standins::kPaused)
            << "the late session held up the prompt one";
        EXPECT_TRUE(
            hasLine(logLines(m_log.path()), "Media session Late.exe did not pause: timed out"));
        if (c.moment == Moment::AfterTheDeadline) {
            ASSERT_TRUE(vexlo::harness::waitUntil(
                [&] {
                    return m_provider.countStartingWith("handler called") > 0 &&
                           late.operate(vexlo::standins::kReadState) == vexlo::standins::kPaused;
                },
                kLateMs + vexlo::harness::kLastReleaseMs));
            Sleep(vexlo::harness::kQuietMs); // the late handler has returned
            library.playMedia(manager.get(), 0);
            EXPECT_TRUE(hasLine(logLines(m_log.path()), kLateLine))
                << "the late answer was not logged at the next request";
        }
        const DWORD endStart = GetTickCount();
        library.endConnection(manager.get());
        EXPECT_LT(GetTickCount() - endStart, kAtOnceMs);
        linesAtEnd = logLines(m_log.path()).size();
        // A library that stays mapped keeps what it holds while loaded
        // (its manager, its guard's handles); nothing more may appear.
        if (c.moment == Moment::Never)
            handlesBefore = vexlo::harness::processHandlesButRegistryKeys();
        if (c.moment == Moment::AfterEndConnection) {
            EXPECT_TRUE(vexlo::harness::waitUntil(
                [&] { return m_provider.countStartingWith("handler called") > 0; },
                kLateMs + vexlo::harness::kLastReleaseMs));
        }
    }
    const DWORD freeStart = GetTickCount();
    ASSERT_TRUE(FreeLibrary(module));
    EXPECT_LT(GetTickCount() - freeStart, kAtOnceMs) << "the unload waited";
    if (c.moment == Moment::AfterFreeLibrary) {
        // Still held by the late operation's handler, then given back.
        EXPECT_NE(GetModuleHandleW(kLibrary), nullptr) << "freed under a handler a provider holds";
        EXPECT_TRUE(vexlo::harness::waitUntil(
            [&] { return m_provider.countStartingWith("handler called") > 0; },
            kLateMs + vexlo::harness::kLastReleaseMs));
    }
    if (c.moment == Moment::Never) {
        // The hung operation keeps its handler, and so the module, for the
        // process's life; nothing of it runs.
        Sleep(kLateMs);
        EXPECT_EQ(m_provider.count("handler let go") + 1, m_provider.count("put_Completed agile"))
            << "the hung operation's handler was let go, or another was kept";
        EXPECT_NE(GetModuleHandleW(kLibrary), nullptr);
    } else {
        EXPECT_TRUE(vexlo::harness::waitUntil([] { return !GetModuleHandleW(kLibrary); },
                                              vexlo::harness::kLastReleaseMs))
            << "the module was never given back";
    }
    const std::vector<LogLine> lines = logLines(m_log.path());
    EXPECT_EQ(lines.size(), linesAtEnd) << "the host's log was written after the end";
    for (const LogLine& line : lines)
        EXPECT_EQ(line.thread, GetCurrentThreadId()) << line.text;
    std::map<unsigned, std::wstring> handlesAfter;
    vexlo::harness::waitUntil(
        [&] {
            handlesAfter = vexlo::harness::processHandlesButRegistryKeys();
            return handlesAfter.size() <= handlesBefore.size();
        },
        vexlo::harness::kLastReleaseMs);
    for (const auto& [value, kind] : handlesAfter)
        EXPECT_TRUE(handlesBefore.count(value))
            << "leaked: " << vexlo::win::narrow(kind) << " " << value;
    EXPECT_EQ(m_provider.count("put_Completed not agile"), 0);
}

TEST_P(SessionsUnload, LeavesNothingBehindAndCallsNothingFreed) {
    const UnloadCase c = GetParam();
    std::thread thread([&] {
        const HRESULT joined = c.apartment == Apartment::None
                                   ? S_FALSE
                                   : CoInitializeEx(nullptr, c.apartment == Apartment::Single
                                                                 ? COINIT_APARTMENTTHREADED
                                                                 : COINIT_MULTITHREADED);
        host(c);
        if (c.apartment != Apartment::None && SUCCEEDED(joined))
            CoUninitialize();
    });
    thread.join();
}

std::vector<UnloadCase> unloadCases() {
    const struct {
        const char* name;
        Moment moment;
    } moments[] = {{"AfterTheDeadline", Moment::AfterTheDeadline},
                   {"AfterEndConnection", Moment::AfterEndConnection},
                   {"AfterFreeLibrary", Moment::AfterFreeLibrary},
                   {"NeverWithTheLibraryUnloaded", Moment::Never}};
    const struct {
        const char* name;
        Apartment apartment;
    } apartments[] = {{"SingleThreaded", Apartment::Single},
                      {"MultiThreaded", Apartment::Multi},
                      {"NoApartment", Apartment::None}};
    static std::vector<std::string> names;
    std::vector<UnloadCase> cases;
    names.reserve(16);
    for (const auto& moment : moments) {
        for (const auto& apartment : apartments) {
            names.push_back(std::string(moment.name) + "_" + apartment.name);
            cases.push_back({names.back().c_str(), moment.moment, apartment.apartment});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Moments, SessionsUnload, testing::ValuesIn(unloadCases()),
                         [](const testing::TestParamInfo<UnloadCase>& info) {
                             return info.param.name;
                         });

} // namespace
