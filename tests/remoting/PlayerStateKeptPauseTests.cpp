// The remoting program's pause outlives the program: one closed, quit or
// killed in the middle of a call leaves its pause kept beside its decision
// log, and the program the library starts for the call's resume takes it up
// under the same rule; memory that is torn, not ours, old or of another
// player resumes nothing, and says so. Through the real DLL, the shipped
// program and the stand-in control, under a local application data folder
// of the test's own.

#include <windows.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "remoting/PlayerStateSuite.h"

using namespace vexlo::harness;
using namespace vexlo::remotingtest;
using testing::ElementsAreArray;

namespace {

enum class Ending { Close, Quit, Kill };
// What happens to the player or the kept file while no program runs.
enum class Gap {
    Nothing,
    UserPlaysAndPausesAgain,
    PlayerReopened,
    Aged,
    OtherSession,
    Torn,
    Hostile
};

struct KeptCase {
    const char* name;
    Ending ending;
    Gap gap;
    std::vector<std::string> lines; // the new program's, at the resume
    LRESULT after;
};

void PrintTo(const KeptCase& c, std::ostream* out) {
    *out << c.name;
}

const std::string kKept = "play: a pause kept by an earlier program ";
const std::string kFromIt = ", nothing resumed from it";
const std::string kTorn = kKept + "cannot be read: torn or not ours" + kFromIt;
// Ticks of 100 ns: 3600 s at 10,000,000 a second.
const long long kTicksPerHour = 36000000000LL;

class PlayerStateKeptPause : public PlayerState, public testing::WithParamInterface<KeptCase> {
protected:
    // The base ends any program still running first: a process gets its environment when it is
    // created, so one started earlier would keep the old folder.
    void SetUp() override {
        PlayerState::SetUp();
        CreateDirectoryW(m_appData.c_str(), nullptr);
        wchar_t saved[MAX_PATH] = {};
        m_hadAppData = GetEnvironmentVariableW(L"LOCALAPPDATA", saved, MAX_PATH) > 0;
        m_savedAppData = saved;
        SetEnvironmentVariableW(L"LOCALAPPDATA", m_appData.c_str()); // the programs inherit it
    }
    void TearDown() override {
        // This comes before the variable is restored because the base still calls playMedia, and
        // it ends the program before its files are deleted.
        PlayerState::TearDown();
        // A null value deletes the variable, so one that was not set before the test is unset
        // again.
        SetEnvironmentVariableW(L"LOCALAPPDATA", m_hadAppData ? m_savedAppData.c_str() : nullptr);
        for (const std::wstring& file : {m_log, m_log + L".1", m_kept, m_kept + L".new"})
            DeleteFileW(file.c_str());
        // RemoveDirectoryW takes only an empty folder, hence files first, then the inner folder,
        // then the outer.
        RemoveDirectoryW(m_folder.c_str());
        RemoveDirectoryW(m_appData.c_str());
    }

    // A missing file fails to open and reads as empty text, the same as a file of no bytes.
    std::string keptText() const {
        std::ifstream in(m_kept.c_str(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void rewriteKept(const std::string& text) const {
        std::ofstream(m_kept.c_str(), std::ios::binary | std::ios::trunc) << text;
    }
    // The kept file with the line that begins with `key` given `value`.
    void setKept(const std::string& key, const std::string& value) const {
        std::istringstream in(keptText());
        std::string text;
        // getline drops the LF but leaves the CR, so untouched lines carry their own and only the
        // replaced one needs it added.
        for (std::string line; std::getline(in, line);)
            text += (line.compare(0, key.size() + 1, key + " ") == 0 ? key + " " + value + "\r"
                                                                     : line) +
                    "\n";
        rewriteKept(text);
    }
    // The 2 taken off are the space after the key and the trailing CR: "written 123" with its CR
    // is 12 characters, and 12 - 7 - 2 leaves the 3 of "123". A key not found gives an empty
    // string.
    std::string keptValue(const std::string& key) const {
        std::istringstream in(keptText());
        for (std::string line; std::getline(in, line);)
            if (line.compare(0, key.size() + 1, key + " ") == 0)
                return line.substr(key.size() + 1, line.size() - key.size() - 2);
        return std::string();
    }

    // The paths below are built from this one and from each other in declaration order, so the
    // order must stay.
    TemporaryFile m_base{L"kpt"};
    const std::wstring m_appData = m_base.path() + L".d";
    const std::wstring m_folder = m_appData + L"\\Vexlo";
    const std::wstring m_log = m_folder + L"\\ZovozazeRozoZUR.log";
    const std::wstring m_kept = m_folder + L"\\ZovozazeRozoZUR.pause";
    bool m_hadAppData = false;
    std::wstring m_savedAppData;
};

TEST_P(PlayerStateKeptPause, TheNextProgramResumesOnlyWhatItMayTrust) {
    const KeptCase& row = GetParam();
    setSetting(L"Mode", L"remote");
    // The control reports item and position; without them a player is judged by its state alone,
    // and the row where the user plays and pauses again would resume.
    setNumber(L"Whereabouts", 1);
    StandinPlayer* player = &openPlayer("playing");
    s_manager->pauseMedia(0);
    // Waiting for this line makes sure the pause is done before the program is ended.
    ASSERT_THAT(remotingLines(1), ElementsAreArray({kPausedIt}));
    ASSERT_FALSE(keptText().empty()) << "the pause was not kept";
    EXPECT_EQ(keptText().find("Windows Media Player"), std::string::npos);

    const HWND serving = FindWindowW(nullptr, kRemotingTitle);
    ASSERT_NE(serving, nullptr);
    // WM_CLOSE reaches the window procedure, WM_QUIT ends a GetMessage loop without it, and a kill
    // runs no more code, so by then the pause must already be on disk.
    switch (row.ending) {
    case Ending::Close:
        PostMessageW(serving, WM_CLOSE, 0, 0);
        break;
    case Ending::Quit:
        PostMessageW(serving, WM_QUIT, 0, 0);
        break;
    case Ending::Kill:
        endProcessesNamed(kRemotingName);
        break;
    }
    // A program still alive could answer the play from its own memory, and the kept file would go
    // untested.
    ASSERT_TRUE(waitUntil([] { return processesNamed(kRemotingName).empty(); }, kSlowRequestMs))
        << "the program did not end";

    switch (row.gap) {
    case Gap::Nothing:
        break;
    case Gap::UserPlaysAndPausesAgain:
        player->act(UserAction::PlaysAndPausesAgain);
        break;
    case Gap::PlayerReopened:
        // The new player is paused too, so its state alone cannot tell it from the old one.
        m_players.clear();
        player = &openPlayer("paused");
        break;
    case Gap::Aged:
        // Five hours back, past the limit of 4 that the expected line names.
        setKept("written", std::to_string(std::stoull(keptValue("written")) - 5 * kTicksPerHour));
        break;
    case Gap::OtherSession:
        setKept("place", keptValue("place") + "X");
        break;
    case Gap::Torn:
        rewriteKept(keptText().substr(0, keptText().size() / 2));
        break;
    case Gap::Hostile:
        rewriteKept(std::string(10000, 'A') + "\r\n");
        break;
    }

    // remotingLines adds to m_lines, so the first program's pause line would otherwise be compared
    // as well.
    m_lines.clear();
    s_manager->playMedia(0);
    EXPECT_THAT(remotingLines(row.lines.size()), ElementsAreArray(row.lines));
    EXPECT_EQ(player->operate(vexlo::standins::kReadState), row.after);
    EXPECT_TRUE(keptText().empty()) << "the kept pause outlived the resume";
    // Tells a deleted file from one merely emptied, which keptText cannot.
    EXPECT_EQ(GetFileAttributesW(m_kept.c_str()), INVALID_FILE_ATTRIBUTES);
}

// A pause taken up from the file is still checked against the player's position before it resumes.
const std::string kMovedInIt = "play: player paused, moved in its item meanwhile, left alone";

// Refused memory gives two lines, the reason and then kNothingOurs; accepted memory gives kTakenUp
// and then the verdict on the player.
INSTANTIATE_TEST_SUITE_P(
    Endings, PlayerStateKeptPause,
    testing::Values(
        KeptCase{"ClosedMidCall", Ending::Close, Gap::Nothing, {kTakenUp, kResumedIt}, kPlaying},
        KeptCase{"QuitMidCall", Ending::Quit, Gap::Nothing, {kTakenUp, kResumedIt}, kPlaying},
        KeptCase{"KilledMidCall", Ending::Kill, Gap::Nothing, {kTakenUp, kResumedIt}, kPlaying},
        KeptCase{"TheUserPausedDuringTheGap",
                 Ending::Kill,
                 Gap::UserPlaysAndPausesAgain,
                 {kTakenUp, kMovedInIt},
                 kPaused},
        KeptCase{"AnotherPlayerSinceIsLeftAlone",
                 Ending::Kill,
                 Gap::PlayerReopened,
                 {kKept + "is of another player window" + kFromIt, kNothingOurs},
                 kPaused},
        KeptCase{"OldMemoryIsRefused",
                 Ending::Kill,
                 Gap::Aged,
                 {kKept + "is older than 4 hours" + kFromIt, kNothingOurs},
                 kPaused},
        KeptCase{"AnotherSessionsMemoryIsRefused",
                 Ending::Kill,
                 Gap::OtherSession,
                 {kKept + "is of another session or desktop" + kFromIt, kNothingOurs},
                 kPaused},
        KeptCase{
            "ATornFileResumesNothing", Ending::Kill, Gap::Torn, {kTorn, kNothingOurs}, kPaused},
        KeptCase{"AHostileFileResumesNothing",
                 Ending::Kill,
                 Gap::Hostile,
                 {kTorn, kNothingOurs},
                 kPaused}),
    [](const testing::TestParamInfo<KeptCase>& info) { return info.param.name; });

} // namespace
