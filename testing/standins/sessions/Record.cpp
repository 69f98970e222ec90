#include "Record.h"

#include <objbase.h>

#include "StandinSettings.h"

namespace StandinSessions {

void record(const std::string& line) {
    const std::wstring path = standins::userSetting(L"Software\\Vexlo\\StandinSessions", L"Record");
    if (!path.empty())
        standins::appendLine(path, line);
}

int apartmentType() {
    APTTYPE type;
    APTTYPEQUALIFIER qualifier;
    return SUCCEEDED(CoGetApartmentType(&type, &qualifier)) ? int(type) : -1;
}

bool inApartment() {
    return apartmentType() != -1;
}

} // namespace StandinSessions
