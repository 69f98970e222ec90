#include "Record.h"

#include <objbase.h>

#include "StandinSettings.h"
#include "Apartment.h"
#include "StandinProtocol.h"

namespace vexlo::standins::sessions {

void record(const std::string& line) {
    const std::wstring path =
        vexlo::standins::userSetting(vexlo::standins::kSessionsSettings, L"Record");
    if (!path.empty())
        vexlo::standins::appendLine(path, line);
}

bool inApartment() {
    return vexlo::standins::apartmentType() != -1;
}

} // namespace vexlo::standins::sessions
