#include "Record.h"

#include <objbase.h>

#include "StandinSettings.h"
#include "Apartment.h"

namespace StandinSessions {

void record(const std::string& line) {
    const std::wstring path = standins::userSetting(L"Software\\Vexlo\\StandinSessions", L"Record");
    if (!path.empty())
        standins::appendLine(path, line);
}

bool inApartment() {
    return standins::apartmentType() != -1;
}

} // namespace StandinSessions
