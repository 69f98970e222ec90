// A host that loads the library with LoadLibrary, uses it through the
// exported names, releases its handles and frees it, twice in one process.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CMediaPlayerManager.h"
#include "standins/common/ExportedManager.h"
#include "harness/ProcessCounters.h"
#include "win/UniqueHandle.h"
#include "harness/LogTexts.h"

using testing::ElementsAre;
using testing::IsEmpty;
using vexlo::harness::messagesOf;
using VexloLogManager::CLogManager;
using VexloMediaPlayerManager::CMediaPlayerManager;

namespace {

// One load, use and unload. With endConnection the adapter goes before the
// unload; without, it outlives the library, as a host that never ends the
// connection leaves it.
void useAndUnload(CLogManager& log, const std::shared_ptr<CLogManager>& handle,
                  bool endConnection) {
    // Freed however the case ends; the case frees it itself to see the result.
    vexlo::win::UniqueModule module(LoadLibraryW(L"VexloMediaPlayerManager.dll"));
    ASSERT_TRUE(module);
    const long held = handle.use_count();
    {
        const vexlo::standins::ExportedManager library(module.get());
        ASSERT_TRUE(library.complete()) << "an operation is not exported";
        std::shared_ptr<CMediaPlayerManager> manager = library.getInstance(handle);
        EXPECT_THAT(messagesOf(log),
                    ElementsAre(vexlo::harness::kConstructed, vexlo::harness::kConstructed));
        library.pauseMedia(manager.get(), 0); // no player is open
        library.playMedia(manager.get(), 0);
        EXPECT_THAT(messagesOf(log),
                    ElementsAre(vexlo::harness::kPauseStart, vexlo::harness::kPlayStart));
        EXPECT_EQ(handle.use_count(), held + 2) << "the manager and the adapter hold the log";
        if (endConnection)
            library.endConnection(manager.get());
    } // the host's handle is released before the library is freed
    ASSERT_TRUE(FreeLibrary(module.release()));
    EXPECT_EQ(GetModuleHandleW(L"VexloMediaPlayerManager.dll"), nullptr) << "still loaded";
    EXPECT_THAT(messagesOf(log), IsEmpty()) << "the unload wrote a line";
    // The unload destroyed the manager; the adapter holds on unless it was ended.
    EXPECT_EQ(handle.use_count(), held + (endConnection ? 0 : 1));
}

TEST(Unload, TwiceInOneProcessDestroysTheManagerWithoutALineAndLeaksNoHandle) {
    auto log = CLogManager::inMemory();
    ASSERT_EQ(GetModuleHandleW(L"VexloMediaPlayerManager.dll"), nullptr);
    // A first round lets the host make its one-time handles: the window
    // station and desktop, and the thread handle that a first SCOPED_TRACE keeps.
    {
        SCOPED_TRACE("first round");
        useAndUnload(*log, log, true);
    }
    const long handlesBefore = vexlo::harness::processHandleCount();
    ASSERT_GT(handlesBefore, 0);
    for (const bool endConnection : {true, false}) {
        SCOPED_TRACE(endConnection ? "connection ended" : "connection left open");
        useAndUnload(*log, log, endConnection);
    }
    EXPECT_EQ(vexlo::harness::processHandleCount(), handlesBefore);
    // The count is only worth comparing if it sees a handle this process opens.
    const vexlo::win::UniqueHandle extra(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    EXPECT_EQ(vexlo::harness::processHandleCount(), handlesBefore + 1);
}

} // namespace
