/*
 * Maps the protocol's two window messages to requests; any other message yields None, so callers
 * can pass everything through.
 */
#include "remoting/RequestMessage.h"

#include "protocol/RemotingProtocol.h"

namespace vexlo::remoting {

Request requestFor(UINT message) {
    switch (message) {
    case vexlo::protocol::kPauseRequest:
        return Request::Pause;
    case vexlo::protocol::kPlayRequest:
        return Request::Play;
    default:
        return Request::None;
    }
}

} // namespace vexlo::remoting
