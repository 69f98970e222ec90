// The folder of the remoting program's start, chosen by isExternal.

#include <climits>

#include "adapters/wmp/AdapterFixture.h"
#include "harness/LogTexts.h"

using namespace vexlo::adaptertest;
using namespace vexlo::harness;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// otherIsExternal selects the opposite folder, so a mistaken second start would show up as a path
// line for that folder.
struct FolderCase {
    const char* name;
    int isExternal;
    const char* folder;
    int otherIsExternal;
};

// AdapterTest is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ConnectionFolder : public AdapterTest, public testing::WithParamInterface<FolderCase> {};

TEST_P(ConnectionFolder, IsChosenByIsExternalOnlyForAStart) {
    const FolderCase& c = GetParam();
    EXPECT_TRUE(connect(c.isExternal));
    EXPECT_THAT(logMessages(), ElementsAre(pathLine(programFolderAnsi(), c.folder),
                                           vexlo::harness::kRemotingStarted));
    ASSERT_TRUE(waitForStarts(1));
    // Widens character by character, which is enough because both folder names are plain ASCII.
    const std::wstring folder(c.folder, c.folder + strlen(c.folder));
    EXPECT_EQ(m_recorder.starts()[0].exe, recorderPath(folder));

    // The running program is found by its name alone, so this attempt neither builds a path nor
    // starts anything, and the log stays empty.
    EXPECT_TRUE(connect(c.otherIsExternal)) << "the running program serves either folder";
    EXPECT_THAT(logMessages(), IsEmpty());
    EXPECT_EQ(m_recorder.starts().size(), 1u);
}

// Zero alone selects the Media Interface folder. The values 2, -1 and INT_MIN rule out a
// comparison with 1 or a test for positive numbers.
INSTANTIATE_TEST_SUITE_P(Values, ConnectionFolder,
                         testing::Values(FolderCase{"Zero", 0, kMediaInterfaceFolder, 1},
                                         FolderCase{"One", 1, kExternalFolder, 0},
                                         FolderCase{"Two", 2, kExternalFolder, 0},
                                         FolderCase{"MinusOne", -1, kExternalFolder, 0},
                                         FolderCase{"Lowest", INT_MIN, kExternalFolder, 0}),
                         [](const testing::TestParamInfo<FolderCase>& info) {
                             return info.param.name;
                         });

} // namespace
