// A host that frees the library straight after a request whose session
// operation never completed: the adapter cancelled it and handed the system
// no code, so nothing of the library is called after it is gone.

#include <windows.h>

#include <gtest/gtest.h>

#include "standins/common/ExportedManager.h"
#include "adapters/sessions/ProviderRecord.h"
#include "harness/StandinPlayer.h"
#include "win/UniqueHandle.h"

namespace {

TEST(SessionsUnload, StraightAfterARequestWithAPendingOperationLeavesNothingBehind) {
    ProviderRecord provider;
    vexlo::harness::StandinPlayer stuck("playing", "Stuck.exe", "never");
    vexlo::harness::StandinPlayer slow("playing", "Slow.exe", "slow");
    auto log = VexloLogManager::CLogManager::inMemory();
    vexlo::win::UniqueModule module(LoadLibraryW(L"VexloMediaPlayerManager.dll"));
    ASSERT_TRUE(module);
    {
        const vexlo::standins::ExportedManager library(module.get());
        ASSERT_TRUE(library.complete()) << "an operation is not exported";
        auto manager = library.getInstance(log);
        library.pauseMedia(manager.get(), 0);
        library.endConnection(manager.get());
    }
    ASSERT_TRUE(FreeLibrary(module.release()));
    EXPECT_EQ(GetModuleHandleW(L"VexloMediaPlayerManager.dll"), nullptr);
    // The stuck operation's thread and the provider live on; give them time
    // to call anything they were given.
    Sleep(1500);
    EXPECT_EQ(provider.count("put_Completed"), 0);
    EXPECT_EQ(provider.count("Cancel"), 1);
    EXPECT_EQ(slow.operate(vexlo::standins::kReadState), vexlo::standins::kPaused);
}

} // namespace
