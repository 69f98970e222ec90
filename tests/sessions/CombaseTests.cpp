// Wine's real combase as the sessions adapter finds it.

#include <windows.h>

#include <gtest/gtest.h>

#include "sessions/Combase.h"
#include "sessions/WinRtApartment.h"
#include "sessions/WinRtAbi.h"

namespace {

TEST(Combase, ActivatingAClassNobodyProvidesFailsAsOnWindows8) {
    const vexlo::sessions::Combase combase;
    ASSERT_TRUE(combase.available());
    const vexlo::sessions::WinRtApartment guard(combase);
    void* factory = reinterpret_cast<void*>(1);
    EXPECT_EQ(combase.activationFactory(L"Vexlo.Tests.NoSuchClass",
                                        vexlo::sessions::kIidManagerStatics, &factory),
              HRESULT(REGDB_E_CLASSNOTREG));
    EXPECT_EQ(factory, nullptr);
}

} // namespace
