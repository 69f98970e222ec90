#pragma once

// The values on the wire between the library and the remoting program, as the
// tests expect them. They are written here once, as literals, and never taken
// from the product's protocol header, so that a wrong or swapped value there
// cannot be shared by the code and its tests; tests/protocol compares the two.

namespace vexlo::harness {

const unsigned kPauseMessage = 1126;
const unsigned kPlayMessage = 1125;
// The two messages as the test remoting program records them.
const char kPauseReceived[] = "1126 0 0";
const char kPlayReceived[] = "1125 0 0";

const wchar_t kRemotingName[] = L"ZovozazeRozoZUR.exe";
const char kRemotingNameA[] = "ZovozazeRozoZUR.exe";
const wchar_t kRemotingTitle[] = L"Zovozaze Rozo ZUR";
const char kExternalFolder[] = "External";
const char kMediaInterfaceFolder[] = "Media Interface";
const wchar_t kExternalFolderW[] = L"External";
const wchar_t kMediaInterfaceFolderW[] = L"Media Interface";

// The remoting program's count of its control sites alive, asked by a sent
// message registered by this name.
const wchar_t kLiveSitesQuery[] = L"ZovozazeRozoZUR.LiveSites";

const wchar_t kPlayerClass[] = L"WMPlayerApp";
const wchar_t kPlayerTitle[] = L"Windows Media Player";

} // namespace vexlo::harness
