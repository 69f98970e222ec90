// The version resources of the binaries we build, read back as Windows reads
// them.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness/GuardTexts.h"
#include "harness/ProgramFolder.h"
#include "harness/WireLiterals.h"

namespace {

using namespace vexlo::harness;

// One row of the suite. The test joins path to the program folder, so it has to be relative to it.
struct Shipped {
    std::wstring path; // from bin/
    std::wstring originalName;
    // Left empty, it asks nothing of the description beyond being there, since a search for an
    // empty text succeeds at position 0.
    std::wstring described = std::wstring(); // a text the description holds
};

// What the description of a stand-in holds: that it is one, for tests only.
const wchar_t kStandin[] = L"test stand-in";

// The call guard where it is built, apart from bin/.
std::wstring builtGuard() {
    // Widens character by character, which holds for ASCII text.
    std::wstring folder(VEXLO_GUARD_FOLDER, VEXLO_GUARD_FOLDER + strlen(VEXLO_GUARD_FOLDER));
    std::replace(folder.begin(), folder.end(), L'/', L'\\');
    return folder + L"\\" + kGuardName;
}

class VersionResource : public testing::TestWithParam<Shipped> {};

// Reads one named string from the table for US English (0409) in Unicode (04B0). A name or table
// that is absent gives an empty string, so the caller's comparison fails instead of reading
// through a null pointer.
std::wstring text(const std::vector<BYTE>& block, const std::wstring& name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring query = L"\\StringFileInfo\\040904B0\\" + name;
    if (!VerQueryValueW(block.data(), query.c_str(), &value, &length) || length == 0)
        return std::wstring();
    // The value points into the block, so it is copied out, up to its terminating null.
    return std::wstring(static_cast<const wchar_t*>(value));
}

TEST_P(VersionResource, CarriesTheProjectVersionNamesAndCopyright) {
    const std::wstring path = vexlo::harness::programFolder() + L"\\" + GetParam().path;
    DWORD ignored = 0;
    // A size of 0 means nothing can be read; stopping here keeps the queries below from running on
    // an empty block.
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version resource";
    std::vector<BYTE> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, block.data()));

    // The root query sets this to a structure inside the block, which must therefore outlive its
    // use.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    const std::wstring version(VEXLO_VERSION, VEXLO_VERSION + strlen(VEXLO_VERSION));
    // Each DWORD packs two parts of the version: 0x00020005 and 0x00010000 give "2.5.1". The
    // fourth part, the low word of the second DWORD, is not in the text.
    const std::wstring fixedVersion = std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." +
                                      std::to_wstring(LOWORD(fixed->dwFileVersionMS)) + L"." +
                                      std::to_wstring(HIWORD(fixed->dwFileVersionLS));
    EXPECT_EQ(fixedVersion, version);
    // Compared as whole DWORDs, so the fourth part must agree between file and product as well.
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
    EXPECT_EQ(text(block, L"FileVersion"), version);
    EXPECT_EQ(text(block, L"ProductVersion"), version);
    EXPECT_EQ(text(block, L"OriginalFilename"), GetParam().originalName);
    EXPECT_EQ(text(block, L"LegalCopyright"),
              std::wstring(VEXLO_COPYRIGHT, VEXLO_COPYRIGHT + strlen(VEXLO_COPYRIGHT)));
    EXPECT_FALSE(text(block, L"FileDescription").empty());
    EXPECT_NE(text(block, L"FileDescription").find(GetParam().described), std::wstring::npos)
        << "the description does not say: "
        << std::string(GetParam().described.begin(), GetParam().described.end());
}

INSTANTIATE_TEST_SUITE_P(
    Binaries, VersionResource,
    testing::Values(Shipped{L"VexloMediaPlayerManager.dll", L"VexloMediaPlayerManager.dll"},
                    Shipped{L"VexloLogManager.dll", L"VexloLogManager.dll"},
                    Shipped{L"CommonUtilities.dll", L"CommonUtilities.dll"},
                    Shipped{std::wstring(kMediaInterfaceFolderW) + L"\\" + kRemotingName,
                            kRemotingName},
                    Shipped{std::wstring(kExternalFolderW) + L"\\" + kRemotingName, kRemotingName},
                    Shipped{builtGuard(), kGuardName},
                    Shipped{L"standin_player.exe", L"standin_player.exe", kStandin},
                    Shipped{L"VexloStandinControl.dll", L"VexloStandinControl.dll", kStandin},
                    Shipped{L"VexloStandinSessions.dll", L"VexloStandinSessions.dll", kStandin},
                    Shipped{L"standin_host.exe", L"standin_host.exe", kStandin},
                    Shipped{L"call_demo.exe", L"call_demo.exe"}, Shipped{L"soak.exe", L"soak.exe"},
                    Shipped{L"remoting_benchmark.exe", L"remoting_benchmark.exe"},
                    Shipped{L"version_tests.exe", L"version_tests.exe"}),
    [](const testing::TestParamInfo<Shipped>& info) {
        // GoogleTest wants unique names without dots, so the name stops at the first dot and the
        // row's index follows: call_demo.exe, at index 10, becomes "call_demo_10". Without the
        // index the two rows of the remoting program would clash.
        std::string name;
        for (const wchar_t* c = info.param.originalName.c_str(); *c && *c != L'.'; ++c)
            name += char(*c);
        return name + "_" + std::to_string(info.index);
    });

} // namespace
