#pragma once

// The one-server suites' fixture: the remoting suite's, from which the suite
// of a program started twice by hand derives.

#include "remoting/RemotingPrograms.h"

namespace vexlo::remotingtest {

class OneServer : public RemotingSuite {};

} // namespace vexlo::remotingtest
