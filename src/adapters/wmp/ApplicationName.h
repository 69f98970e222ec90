#pragma once

// The application name under which the adapter starts the remoting program.
//
// The start path is made from the 8-bit folder that
// CCommonUtilities::getExecutablePath yields, and the log line shows it so.
// Where that folder is the ANSI form of the host's own folder and the ANSI
// code page cannot spell the folder's name (letters outside it became '?'),
// widening its bytes names a folder that does not exist: the program could
// never be started (error 123). There, and only there, the application name
// is built from the host's folder as the system names it in 16-bit text.

#include <string>

#include "win/TextConversion.h"

namespace MediaPlayerAdapter {

// `path`, made from the folder that CCommonUtilities::getExecutablePath
// yields, as the application name to start: `path` widened, or, where that
// folder is the lossy ANSI form of the host's folder, the host's folder in
// 16-bit text followed by the rest of `path` widened.
std::wstring remotingApplicationName(const std::string& path);

} // namespace MediaPlayerAdapter
