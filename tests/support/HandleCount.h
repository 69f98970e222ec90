#pragma once

// The number of handles this process holds, from the system's handle list
// (GetProcessHandleCount is not reliable under Wine). -1 when the list
// cannot be read.

namespace testsupport {

long processHandleCount();

} // namespace testsupport
