// Fan-out: every player visited, each asked anew, only open ones reached.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CMediaPlayerManager.h"
#include "harness/LogTexts.h"
#include "manager/ScriptedPlayers.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using vexlo::harness::messagesOf;
using VexloLogManager::CLogManager;
using VexloMediaPlayerManager::CMediaPlayerManager;

namespace {

// One request to three players: which are open, what is asked, and the exact journal it must
// leave.
struct FanOutCase {
    const char* name;
    bool openA, openB, openC;
    bool pause; // else resume
    // Passed to the players unchanged; the row with -7 shows that it is not reduced to 0 or 1.
    int isExternal;
    // An open player leaves two entries, the question and the request; a closed one only the
    // question. With b closed and a pause of 1: "a open?", "a pause 1", "b open?", "c open?", "c
    // pause 1".
    std::vector<std::string> journal;
};

class ManagerFanOut : public testing::TestWithParam<FanOutCase> {
protected:
    // Both suites of this fixture share the one manager of the process.
    static void SetUpTestSuite() {
        // googletest runs this once for the parameterised suite and once for the plain one. A
        // second run would script new players that the existing manager never registers, and
        // s_players would no longer be the ones it asks.
        if (s_manager)
            return;
        s_log = CLogManager::inMemory();
        s_players = scriptPlayers({"a", "b", "c"});
        s_manager = CMediaPlayerManager::getInstance(s_log);
        takeJournal();
    }
    static std::shared_ptr<CLogManager> s_log;
    static std::shared_ptr<CMediaPlayerManager> s_manager;
    // Plain pointers for setting `open`; the manager deletes its players when the connection ends,
    // so no test of this fixture may end it.
    static std::vector<ScriptedPlayer*> s_players;
};
std::shared_ptr<CLogManager> ManagerFanOut::s_log;
std::shared_ptr<CMediaPlayerManager> ManagerFanOut::s_manager;
std::vector<ScriptedPlayer*> ManagerFanOut::s_players;

TEST_P(ManagerFanOut, AsksEveryPlayerAndForwardsToTheOpenOnes) {
    const FanOutCase& c = GetParam();
    s_players[0]->open = c.openA;
    s_players[1]->open = c.openB;
    s_players[2]->open = c.openC;
    // The log outlives each row, so what earlier rows wrote goes first.
    s_log->takeRecords();
    if (c.pause)
        s_manager->pauseMedia(c.isExternal);
    else
        s_manager->playMedia(c.isExternal);
    // Compares the whole sequence, so a skipped question, a changed order or an extra request
    // fails as well.
    EXPECT_THAT(takeJournal(), ElementsAreArray(c.journal));
    EXPECT_THAT(messagesOf(s_log->takeRecords()),
                ElementsAre(c.pause ? vexlo::harness::kPauseStart : vexlo::harness::kPlayStart));
}

// One row per line, in FanOutCase's columns.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Requests, ManagerFanOut, testing::Values(
    //         name                                 a open b open c open pause  isExternal journal
    FanOutCase{"PauseAllOpen",                      true,  true,  true,  true,  0,  {"a open?", "a pause 0", "b open?", "b pause 0", "c open?", "c pause 0"}},
    FanOutCase{"PauseMiddleClosed",                 true,  false, true,  true,  1,  {"a open?", "a pause 1", "b open?", "c open?", "c pause 1"}},
    FanOutCase{"PauseFirstClosedDoesNotEndTheWalk", false, true,  true,  true,  -7, {"a open?", "b open?", "b pause -7", "c open?", "c pause -7"}},
    FanOutCase{"PauseNoneOpen",                     false, false, false, true,  0,  {"a open?", "b open?", "c open?"}},
    FanOutCase{"ResumeAllOpen",                     true,  true,  true,  false, 2,  {"a open?", "a play 2", "b open?", "b play 2", "c open?", "c play 2"}},
    FanOutCase{"ResumeOnlyLastOpen",                false, false, true,  false, 0,  {"a open?", "b open?", "c open?", "c play 0"}},
    FanOutCase{"ResumeNoneOpen",                    false, false, false, false, 0,  {"a open?", "b open?", "c open?"}}),
    [](const testing::TestParamInfo<FanOutCase>& info) { return info.param.name; });
// clang-format on

TEST_F(ManagerFanOut, APlayerClosedAtThePauseAndOpenAtTheResumeGetsOnlyTheResume) {
    // b changes state between the two calls: an answer remembered from the pause would keep the
    // resume from it.
    s_players[0]->open = true;
    s_players[1]->open = false;
    s_players[2]->open = true;
    s_manager->pauseMedia(0);
    s_players[1]->open = true;
    s_manager->playMedia(0);
    EXPECT_THAT(takeJournal(),
                ElementsAre("a open?", "a pause 0", "b open?", "c open?", "c pause 0", //
                            "a open?", "a play 0", "b open?", "b play 0", "c open?", "c play 0"));
}

} // namespace
