// The members of the SDK's shared classes that this library exports. Neither
// class has data, so there is nothing to construct, copy or release.

#include "CommonUtilities.h"
#include "IHSInterface.h"

namespace HSAdapterInterface {

IHSInterface::IHSInterface() = default;
IHSInterface::IHSInterface(const IHSInterface&) {}
IHSInterface::~IHSInterface() = default;
IHSInterface& IHSInterface::operator=(const IHSInterface&) {
    return *this;
}

} // namespace HSAdapterInterface

CCommonUtilities& CCommonUtilities::operator=(const CCommonUtilities&) {
    return *this;
}
