/*
 * Hands out the addresses of this source file's own copies of the constants.
 */
#include "dll/declarations/OtherUnit.h"

#include "SdkConstants.h"

UnitConstants otherUnitConstants() {
    return UnitConstants{&VexloSdk::kSkype, &VexloSdk::kEmptyValue, &VexloSdk::kLync2013Key,
                         VexloSdk::kErrorTexts};
}
