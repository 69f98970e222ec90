// VexloMediaPolicy.dll as a host uses it, read back as the manager reads it
// (GetModuleHandleW, then the library's export): bad input is refused with
// its own result and changes nothing, names are compared without case, and
// a policy set from several threads is never read half set.

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "CMediaPolicy.h"
#include "policy/CallPolicy.h"
#include "policy/PolicyTable.h"

using namespace VexloMediaPolicy;
using vexlo::policy::Action;
using vexlo::policy::CallPolicy;

namespace {

// The whole policy as the library hands it over.
std::unique_ptr<vexlo::policy::PolicyTable> copyOfPolicy() {
    // GetModuleHandleW finds only a module this process has already loaded and adds no reference
    // to it, so nothing is loaded here and nothing has to be released.
    const HMODULE library = GetModuleHandleW(L"VexloMediaPolicy.dll");
    EXPECT_NE(library, nullptr) << "the host has not loaded the policy library";
    // The cast goes by way of void* because compilers may warn when a FARPROC is cast straight to
    // a function pointer of another signature.
    const auto copy = reinterpret_cast<vexlo::policy::CopyPolicy>(
        reinterpret_cast<void*>(GetProcAddress(library, "vexloCopyMediaPolicy")));
    EXPECT_NE(copy, nullptr) << "the library exports no copy of its policy";
    auto table = std::make_unique<vexlo::policy::PolicyTable>();
    // Every copy starts from the same byte pattern, so padding, or any part the library leaves
    // unwritten, is equal in two copies and a memcmp of them shows only what the library wrote
    // differently. A field left unwritten also reads as 0xABABABAB rather than as a believable
    // zero.
    std::memset(table.get(), 0xAB, sizeof(*table));
    // The null check keeps a missing export a failed expectation instead of a crash. These are
    // EXPECTs because an ASSERT returns without a value, which a function that returns the table
    // cannot do.
    EXPECT_TRUE(copy && copy(table.get(), sizeof(*table)));
    return table;
}

// The policy belongs to the whole process, not to an object, so it outlives each test. Resetting
// it on both sides gives every test the untouched policy, and TearDown runs even when a failed
// ASSERT has left the test body early.
class PolicyLibrary : public testing::Test {
protected:
    void SetUp() override { CMediaPolicy::resetPolicy(); }
    void TearDown() override { CMediaPolicy::resetPolicy(); }
};

TEST_F(PolicyLibrary, UntouchedItPausesEveryAppAndChangesNoVolume) {
    const auto policy = CallPolicy::readFromHost();
    // After the reset there are no rules, so both names fall through to the default, which is
    // Pause.
    EXPECT_EQ(policy->decisionFor(L"someplayer.exe").action, Action::Pause);
    EXPECT_EQ(policy->decisionFor(L"wmplayer.exe").action, Action::Pause);
    EXPECT_FALSE(policy->lowersOrMutes());
}

TEST_F(PolicyLibrary, AnAppTakesItsOwnActionWhateverTheCaseOfItsName) {
    ASSERT_EQ(CMediaPolicy::setDefaultAction(Lower, 20), PolicySet);
    ASSERT_EQ(CMediaPolicy::setAppAction(L"SomePlayer.exe", Mute), PolicySet);
    // The same app in other letters has to replace the Mute set just before. The rule count of 1
    // below shows that no second rule was made, and the action read back shows that the later call
    // won.
    ASSERT_EQ(CMediaPolicy::setAppAction(L"SOMEPLAYER.EXE", LeaveAlone), PolicySet);
    const auto policy = CallPolicy::readFromHost();
    EXPECT_EQ(copyOfPolicy()->ruleCount, 1u) << "a name in other letters made a second rule";
    EXPECT_EQ(policy->decisionFor(L"someplayer.exe").action, Action::LeaveAlone);
    // This app has no rule, so it takes the default with its level: Lower at 20.
    const vexlo::policy::Decision other = policy->decisionFor(L"otherplayer.exe");
    EXPECT_EQ(other.action, Action::Lower);
    EXPECT_EQ(other.level, 20u);
    // The one rule is LeaveAlone, so it is the default of Lower that makes this true.
    EXPECT_TRUE(policy->lowersOrMutes());

    // Removing the rule, again by a name in other letters, sends the app back to the default, not
    // to the Mute it had earlier.
    ASSERT_EQ(CMediaPolicy::removeAppAction(L"someplayer.EXE"), PolicySet);
    EXPECT_EQ(CallPolicy::readFromHost()->decisionFor(L"someplayer.exe").action, Action::Lower);
    CMediaPolicy::resetPolicy();
    // With the default still at Lower after the removal, only the reset can turn this false.
    EXPECT_FALSE(CallPolicy::readFromHost()->lowersOrMutes());
}

// A snapshot taken is kept as it was, whatever the host sets afterwards.
TEST_F(PolicyLibrary, ASnapshotIsNotChangedByALaterSetting) {
    ASSERT_EQ(CMediaPolicy::setAppAction(L"someplayer.exe", Mute), PolicySet);
    const auto snapshot = CallPolicy::readFromHost();
    ASSERT_EQ(CMediaPolicy::setAppAction(L"someplayer.exe", LeaveAlone), PolicySet);
    ASSERT_EQ(CMediaPolicy::setDefaultAction(Lower, 50), PolicySet);
    // Both parts are checked against the time of the snapshot: the app's rule is still Mute, and
    // the default is still the Pause of the reset, not the Lower 50 set since.
    EXPECT_EQ(snapshot->decisionFor(L"someplayer.exe").action, Action::Mute);
    EXPECT_EQ(snapshot->decisionFor(L"other.exe").action, Action::Pause);
}

// One refused call and the result it must give. The call is held as a function so that it runs
// inside the test, after the policy has been set and copied, and not while the rows are being
// built.
struct BadInput {
    const char* name;
    std::function<PolicyResult()> call;
    PolicyResult expected;
};

// GoogleTest finds this by the argument's type. Without it a failing row would be printed as raw
// bytes instead of its name.
void PrintTo(const BadInput& input, std::ostream* out) {
    *out << input.name;
}

// PolicyLibrary already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PolicyBadInput : public PolicyLibrary, public testing::WithParamInterface<BadInput> {};

// The library holds a policy of the test's own first, so that a change of
// any of its parts would show.
TEST_P(PolicyBadInput, IsRefusedWithItsOwnResultAndChangesNothing) {
    // Level 30 differs from the lower:20 that several text rows begin with. If a good entry were
    // applied before a later one was refused, the default would read 20 and the comparison below
    // would fail.
    ASSERT_EQ(CMediaPolicy::setDefaultAction(Lower, 30), PolicySet);
    ASSERT_EQ(CMediaPolicy::setAppAction(L"someplayer.exe", Mute), PolicySet);
    const auto before = copyOfPolicy();
    EXPECT_EQ(GetParam().call(), GetParam().expected);
    const auto after = copyOfPolicy();
    EXPECT_EQ(std::memcmp(before.get(), after.get(), sizeof(*before)), 0) << "the policy changed";
}

// The action is always a valid one, so the name is what decides the result.
PolicyResult setApp(const std::wstring& name) {
    return CMediaPolicy::setAppAction(name, LeaveAlone);
}

// The outputs start at values that no refused text spells, so a parser that wrote one before
// refusing is caught: for lower:20x, a level of 20 would replace the 77.
PolicyResult parsed(const std::string& text) {
    MediaAction action = LeaveAlone;
    int level = 77;
    const PolicyResult result = CMediaPolicy::parseAction(text, action, level);
    EXPECT_EQ(action, LeaveAlone) << "a refused text set the action";
    EXPECT_EQ(level, 77) << "a refused text set the level";
    return result;
}

// Each row's name becomes part of a test's name, so it must be unique and made of letters, digits
// or underscores. Several rows sit just past a limit: the overlong name is 124 + 4 = 128
// characters where 127 are taken, and levels -1 and 101 flank the range 0 to 100. The level is
// checked even for Mute, which does not use it. In text, lower with no colon is an unknown action,
// while a colon followed by no valid number is a bad level.
INSTANTIATE_TEST_SUITE_P(
    Rows, PolicyBadInput,
    testing::Values(
        BadInput{"DefaultUnknownAction",
                 [] { return CMediaPolicy::setDefaultAction(MediaAction(4)); },
                 PolicyUnknownAction},
        BadInput{"DefaultNegativeAction",
                 [] { return CMediaPolicy::setDefaultAction(MediaAction(-1)); },
                 PolicyUnknownAction},
        BadInput{"DefaultLevelBelowZero", [] { return CMediaPolicy::setDefaultAction(Lower, -1); },
                 PolicyBadLevel},
        BadInput{"DefaultLevelAbove100", [] { return CMediaPolicy::setDefaultAction(Lower, 101); },
                 PolicyBadLevel},
        BadInput{"DefaultLevelOutOfRangeForMute",
                 [] { return CMediaPolicy::setDefaultAction(Mute, 200); }, PolicyBadLevel},
        BadInput{"AppUnknownAction",
                 [] { return CMediaPolicy::setAppAction(L"someplayer.exe", MediaAction(9)); },
                 PolicyUnknownAction},
        BadInput{"AppLevelAbove100",
                 [] { return CMediaPolicy::setAppAction(L"someplayer.exe", Lower, 101); },
                 PolicyBadLevel},
        BadInput{"EmptyName", [] { return setApp(L""); }, PolicyBadAppName},
        BadInput{"OverlongName", [] { return setApp(std::wstring(124, L'a') + L".exe"); },
                 PolicyBadAppName},
        BadInput{"FullPath", [] { return setApp(L"C:\\Program Files\\Player\\player.exe"); },
                 PolicyBadAppName},
        BadInput{"RelativePath", [] { return setApp(L"Player\\player.exe"); }, PolicyBadAppName},
        BadInput{"ForwardSlash", [] { return setApp(L"Player/player.exe"); }, PolicyBadAppName},
        BadInput{"Drive", [] { return setApp(L"C:player.exe"); }, PolicyBadAppName},
        BadInput{"Dot", [] { return setApp(L"."); }, PolicyBadAppName},
        BadInput{"DotDot", [] { return setApp(L".."); }, PolicyBadAppName},
        BadInput{"Wildcard", [] { return setApp(L"*.exe"); }, PolicyBadAppName},
        BadInput{"ControlCharacter", [] { return setApp(L"player\n.exe"); }, PolicyBadAppName},
        BadInput{"RemoveUnknownApp", [] { return CMediaPolicy::removeAppAction(L"other.exe"); },
                 PolicyAppNotFound},
        BadInput{"RemoveBadName", [] { return CMediaPolicy::removeAppAction(L"a\\b.exe"); },
                 PolicyBadAppName},
        BadInput{"ParseEmpty", [] { return parsed(""); }, PolicyUnknownAction},
        BadInput{"ParseUnknown", [] { return parsed("louder:20"); }, PolicyUnknownAction},
        BadInput{"ParseCapitalised", [] { return parsed("Pause"); }, PolicyUnknownAction},
        BadInput{"ParseLowerWithoutLevel", [] { return parsed("lower"); }, PolicyUnknownAction},
        BadInput{"ParseLowerEmptyLevel", [] { return parsed("lower:"); }, PolicyBadLevel},
        BadInput{"ParseLowerAbove100", [] { return parsed("lower:101"); }, PolicyBadLevel},
        BadInput{"ParseLowerNegative", [] { return parsed("lower:-1"); }, PolicyBadLevel},
        BadInput{"ParseLowerNotANumber", [] { return parsed("lower:20x"); }, PolicyBadLevel},
        BadInput{"ParseLowerHuge", [] { return parsed("lower:99999999999"); }, PolicyBadLevel},
        BadInput{"ParseMuteWithLevel", [] { return parsed("mute:5"); }, PolicyUnknownAction},
        BadInput{"TextEmpty", [] { return CMediaPolicy::setPolicyText(L""); }, PolicyUnknownAction},
        BadInput{"TextTrailingComma", [] { return CMediaPolicy::setPolicyText(L"lower:20,"); },
                 PolicyUnknownAction},
        BadInput{"TextBadNameAfterAGoodEntry",
                 [] { return CMediaPolicy::setPolicyText(L"lower:20,a\\b.exe=mute"); },
                 PolicyBadAppName},
        BadInput{"TextNoName", [] { return CMediaPolicy::setPolicyText(L"leave,=mute"); },
                 PolicyBadAppName},
        BadInput{"TextBadLevel", [] { return CMediaPolicy::setPolicyText(L"x.exe=lower:101"); },
                 PolicyBadLevel},
        BadInput{"TextUnknownAction",
                 [] { return CMediaPolicy::setPolicyText(L"x.exe=mute,y.exe=louder"); },
                 PolicyUnknownAction},
        BadInput{"TextActionBeyondAscii",
                 [] { return CMediaPolicy::setPolicyText(L"x.exe=mut\u00e9"); },
                 PolicyUnknownAction},
        BadInput{"TextSpaceAroundAnAction",
                 [] { return CMediaPolicy::setPolicyText(L"lower:20, mute"); },
                 PolicyUnknownAction},
        BadInput{"TextOneAppTooMany",
                 [] {
                     // The text names exactly kMaxApps new apps, and the rule the test has already
                     // set for someplayer.exe is the one too many. The refusal comes at the last
                     // entry, so everything before it, the new default included, must leave no
                     // trace.
                     std::wstring text = L"leave";
                     for (unsigned i = 0; i < kMaxApps; ++i)
                         text += L",app" + std::to_wstring(i) + L".exe=mute";
                     return CMediaPolicy::setPolicyText(text);
                 },
                 PolicyTooManyApps}),
    [](const testing::TestParamInfo<BadInput>& info) { return info.param.name; });

TEST_F(PolicyLibrary, TheLongestNameAndTheLastAppAreTakenOneMoreIsNot) {
    const std::wstring longest = std::wstring(123, L'a') + L".exe";
    // 123 + 4 characters is exactly the limit. The assertion fails here if the limit is changed
    // without this test.
    ASSERT_EQ(longest.size(), kMaxAppName);
    EXPECT_EQ(setApp(longest), PolicySet);
    // Counting starts at 1 because the longest name has taken the first place: 1 + (kMaxApps - 1)
    // rules fill the table.
    for (unsigned i = 1; i < kMaxApps; ++i)
        ASSERT_EQ(setApp(L"app" + std::to_wstring(i) + L".exe"), PolicySet) << i;
    EXPECT_EQ(CallPolicy::readFromHost()->decisionFor(longest).action, Action::LeaveAlone);
    const auto before = copyOfPolicy();
    EXPECT_EQ(setApp(L"onemore.exe"), PolicyTooManyApps);
    // The app already has LeaveAlone, so this succeeds without altering the table. The comparison
    // below therefore covers both calls, and also shows that the stored name is not rewritten in
    // the new letters.
    EXPECT_EQ(setApp(L"APP1.EXE"), PolicySet) << "an app that has a rule can still change it";
    const auto after = copyOfPolicy();
    EXPECT_EQ(std::memcmp(before.get(), after.get(), sizeof(*before)), 0);
}

TEST_F(PolicyLibrary, ReadsEveryActionAsWritten) {
    const struct {
        const char* text;
        MediaAction action;
        int level;
    } rows[] = {{"pause", Pause, 0},   {"mute", Mute, 0},         {"leave", LeaveAlone, 0},
                {"lower:0", Lower, 0}, {"lower:100", Lower, 100}, {"lower:020", Lower, 20}};
    for (const auto& row : rows) {
        // Neither 99 nor -5 is expected by any row, so an output the parser fails to set is
        // noticed, including the level of 0 that goes with pause, mute and leave. The row
        // lower:020 must read as decimal 20, not as octal 16.
        MediaAction action = MediaAction(99);
        int level = -5;
        EXPECT_EQ(CMediaPolicy::parseAction(row.text, action, level), PolicySet) << row.text;
        EXPECT_EQ(action, row.action) << row.text;
        EXPECT_EQ(level, row.level) << row.text;
    }
}

// Each entry sets what the host's own call would; the last word on the
// default, or on an app, is the one kept.
TEST_F(PolicyLibrary, ReadsAPolicyAsWrittenEntryByEntry) {
    // This rule is set before the text and not named in it, which shows that the text adds to the
    // policy in place rather than replacing it.
    ASSERT_EQ(CMediaPolicy::setAppAction(L"kept.exe", Mute), PolicySet);
    // The default goes from lower:20 to mute to lower:35, and SomePlayer.exe from pause to mute
    // under another spelling. In odd=name.exe=lower:5 the last equals sign divides name from
    // action, so the name itself may hold one.
    ASSERT_EQ(CMediaPolicy::setPolicyText(
                  L"lower:20,SomePlayer.exe=pause,game.exe=leave,odd=name.exe=lower:5,"
                  L"someplayer.EXE=mute,mute,lower:35"),
              PolicySet);
    const auto policy = CallPolicy::readFromHost();
    const struct {
        const wchar_t* app;
        Action action;
        std::uint32_t level;
    } rows[] = {{L"someplayer.exe", Action::Mute, 0},
                {L"game.exe", Action::LeaveAlone, 0},
                {L"odd=name.exe", Action::Lower, 5},
                {L"kept.exe", Action::Mute, 0},
                {L"anything.exe", Action::Lower, 35}};
    for (const auto& row : rows) {
        const vexlo::policy::Decision decision = policy->decisionFor(row.app);
        EXPECT_EQ(decision.action, row.action) << row.app;
        EXPECT_EQ(decision.level, row.level) << row.app;
    }
    // The four are kept.exe, someplayer.exe, game.exe and odd=name.exe. The repeated app and the
    // entries for the default add no rule.
    EXPECT_EQ(copyOfPolicy()->ruleCount, 4u);
}

TEST_F(PolicyLibrary, EveryResultIsDescribedInItsOwnWords) {
    // A set drops duplicates, so two results with the same words would leave fewer than six. A new
    // result has to be added to both the list and the count by hand.
    std::set<std::string> texts;
    for (PolicyResult result : {PolicySet, PolicyUnknownAction, PolicyBadAppName, PolicyBadLevel,
                                PolicyTooManyApps, PolicyAppNotFound})
        texts.insert(CMediaPolicy::describe(result));
    EXPECT_EQ(texts.size(), 6u);
}

// Writers on several threads set pairs of action and level; a reader's
// copy always holds one of the pairs, never the action of one and the level
// of another.
TEST_F(PolicyLibrary, IsNeverReadHalfSetWhileThreadsSetIt) {
    std::atomic<bool> stop{false};
    std::vector<std::thread> writers;
    // The writers compete for the one default, while each has an app of its own, so there can be
    // three rules at most.
    for (int writer = 0; writer < 3; ++writer) {
        // stop is captured by reference so that the writers see it change; writer is captured by
        // value because the loop variable moves on while the thread runs.
        writers.emplace_back([&stop, writer] {
            const std::wstring app = L"app" + std::to_wstring(writer) + L".exe";
            for (int i = 0; !stop; ++i) {
                // Odd passes set the default to Lower 40 and the app to Mute 0; even passes set
                // Mute 0 and Lower 60. A mixed read such as Mute with 40, or a rule holding the
                // default's 40, matches none of the allowed pairs.
                CMediaPolicy::setDefaultAction(i % 2 ? Lower : Mute, i % 2 ? 40 : 0);
                CMediaPolicy::setAppAction(app, i % 2 ? Mute : Lower, i % 2 ? 0 : 60);
            }
        });
    }
    for (int read = 0; read < 2000; ++read) {
        const auto table = copyOfPolicy();
        // Pause with 0 is allowed because the first reads may come before any writer has replaced
        // the reset policy.
        ASSERT_TRUE((table->defaultAction == Lower && table->defaultLevel == 40) ||
                    (table->defaultAction == Pause && table->defaultLevel == 0) ||
                    (table->defaultAction == Mute && table->defaultLevel == 0))
            << table->defaultAction << " " << table->defaultLevel;
        // The count may be anything from 0 to 3, since each writer's rule appears only once its
        // first pass gets that far.
        ASSERT_LE(table->ruleCount, 3u);
        for (std::uint32_t i = 0; i < table->ruleCount; ++i)
            ASSERT_TRUE((table->rules[i].action == Lower && table->rules[i].level == 60) ||
                        (table->rules[i].action == Mute && table->rules[i].level == 0));
    }
    // The flag has to be set before the joins, because the writers loop until they see it.
    stop = true;
    for (std::thread& writer : writers)
        writer.join();
}

} // namespace
