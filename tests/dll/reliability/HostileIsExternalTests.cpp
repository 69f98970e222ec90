// Odd isExternal values: none crashes, each selects a folder as the manager
// promises.

#include <climits>

#include "dll/reliability/BlackBoxHost.h"
#include "harness/ProgramFolder.h"

using namespace vexlo::blackbox;
using namespace vexlo::harness;
using testing::ElementsAre;

namespace {

// Pairs an isExternal value with the folder expected in the path of the started program.
struct IsExternalCase {
    const char* name;
    int isExternal;
    const wchar_t* folder;
};

// The parameter comes in through WithParamInterface, since BlackBoxHost already supplies the test
// base class.
class HostileIsExternal : public BlackBoxHost,
                          public testing::WithParamInterface<IsExternalCase> {};

// The folder is chosen when the program is started, which the pause does here; the play then uses
// the running program. For -1 the expected path is the test program's folder, then the external
// folder, then the program's name.
TEST_P(HostileIsExternal, SelectsTheFolderOfTheStartAndNothingElse) {
    const IsExternalCase& c = GetParam();
    s_manager->pauseMedia(c.isExternal);
    s_manager->playMedia(c.isExternal);
    EXPECT_THAT(messages(2), ElementsAre(kPauseReceived, kPlayReceived));
    // A second start would mean that the play did not find the running program. A failure stops
    // the test before element 0 is read.
    ASSERT_EQ(m_recorder.starts().size(), 1u);
    EXPECT_EQ(m_recorder.starts()[0].exe,
              programFolder() + L"\\" + c.folder + L"\\" + kRemotingName);
}

// Only zero maps to the media interface folder. The limits and the values on both sides of zero
// guard against a test for 1 or for positive numbers.
INSTANTIATE_TEST_SUITE_P(Values, HostileIsExternal,
                         testing::Values(IsExternalCase{"Lowest", INT_MIN, kExternalFolderW},
                                         IsExternalCase{"MinusOne", -1, kExternalFolderW},
                                         IsExternalCase{"Zero", 0, kMediaInterfaceFolderW},
                                         IsExternalCase{"One", 1, kExternalFolderW},
                                         IsExternalCase{"Two", 2, kExternalFolderW},
                                         IsExternalCase{"Highest", INT_MAX, kExternalFolderW}),
                         [](const testing::TestParamInfo<IsExternalCase>& info) {
                             return info.param.name;
                         });

} // namespace
