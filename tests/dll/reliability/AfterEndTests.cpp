// Calls after the end of the connection reach no player.

#include "dll/reliability/BlackBoxHost.h"
#include "harness/LogTexts.h"

using namespace vexlo::blackbox;
using namespace vexlo::harness;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using AfterEnd = BlackBoxHost;

// The fixture has a player window open, so the silence comes from the ended connection and not
// from a lack of players.
TEST_F(AfterEnd, RequestsAndASecondEndReachNoPlayer) {
    s_manager->endConnectionWithMediaPlayers();
    s_manager->pauseMedia(0);
    s_manager->playMedia(0);
    s_manager->endConnectionWithMediaPlayers();
    // The two requests still write their start lines; neither call that ends the connection adds
    // one.
    const auto lines = vexlo::harness::messagesOf(s_log->takeRecords());
    EXPECT_THAT(lines, ElementsAre(vexlo::harness::kPauseStart, vexlo::harness::kPlayStart));
    // A count of zero is met at once, so this waits only the extra time in which a stray message
    // would show.
    EXPECT_THAT(messages(0), IsEmpty());
    EXPECT_THAT(processesNamed(kRemotingName), IsEmpty());
    EXPECT_EQ(VexloMediaPlayerManager::CMediaPlayerManager::getInstance(nullptr), s_manager);
}

} // namespace
