#pragma once

// The shared texts as a second source file of the test sees them.

#include <string>

struct UnitConstants {
    const std::string* skype;
    const std::string* emptyValue;
    const std::wstring* lync2013Key;
    const char* const* errorTexts;
};

UnitConstants otherUnitConstants();
