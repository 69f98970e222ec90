// The interface ids of the generic instances the sessions adapter uses,
// derived here by the WinRT rule (a version 5 UUID: SHA-1 over a namespace
// and the instance's signature) and compared with the adapter's table.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "sessions/Sha1.h"
#include "sessions/WinRtAbi.h"

using vexlo::sessionstest::sha1;

namespace {

std::string text(const GUID& id) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "{%08lx-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x}",
                  static_cast<unsigned long>(id.Data1), id.Data2, id.Data3, id.Data4[0],
                  id.Data4[1], id.Data4[2], id.Data4[3], id.Data4[4], id.Data4[5], id.Data4[6],
                  id.Data4[7]);
    return buffer;
}

// The instance id of `signature`, by the WinRT rule.
std::string instanceIid(const std::string& signature) {
    const uint8_t ns[16] = {0x11, 0xf4, 0x7a, 0xd5, 0x7b, 0x73, 0x42, 0xc0,
                            0xab, 0xae, 0x87, 0x8b, 0x1e, 0x16, 0xad, 0xee};
    std::vector<uint8_t> data(ns, ns + 16);
    data.insert(data.end(), signature.begin(), signature.end());
    std::vector<uint8_t> hash = sha1(data);
    hash[6] = uint8_t((hash[6] & 0x0F) | 0x50);
    hash[8] = uint8_t((hash[8] & 0x3F) | 0x80);
    GUID id;
    id.Data1 = uint32_t(hash[0]) << 24 | uint32_t(hash[1]) << 16 | uint32_t(hash[2]) << 8 | hash[3];
    id.Data2 = uint16_t(hash[4] << 8 | hash[5]);
    id.Data3 = uint16_t(hash[6] << 8 | hash[7]);
    for (int i = 0; i < 8; ++i)
        id.Data4[i] = hash[8 + i];
    return text(id);
}

std::string runtimeClass(const std::string& name, const GUID& defaultInterface) {
    return "rc(" + name + ";" + text(defaultInterface) + ")";
}

std::string instance(const GUID& generic, const std::string& argument) {
    return "pinterface(" + text(generic) + ";" + argument + ")";
}

struct InstanceCase {
    const char* name;
    GUID generic;
    std::string argument;
    GUID expected;
};

class InstanceIid : public testing::TestWithParam<InstanceCase> {};

TEST_P(InstanceIid, IsTheRulesIdOfItsSignature) {
    const InstanceCase& c = GetParam();
    EXPECT_EQ(instanceIid(instance(c.generic, c.argument)), text(c.expected));
}

const std::string kManagerClassName =
    "Windows.Media.Control.GlobalSystemMediaTransportControlsSessionManager";

INSTANTIATE_TEST_SUITE_P(
    Table, InstanceIid,
    testing::Values(
        InstanceCase{"AsyncBool", vexlo::sessions::kIidAsyncOperationGeneric, "b1",
                     vexlo::sessions::kIidAsyncBool},
        InstanceCase{"BoolCompletedHandler", vexlo::sessions::kIidCompletedHandlerGeneric, "b1",
                     vexlo::sessions::kIidBoolCompletedHandler},
        InstanceCase{"AsyncManager", vexlo::sessions::kIidAsyncOperationGeneric,
                     runtimeClass(kManagerClassName, vexlo::sessions::kIidManager),
                     vexlo::sessions::kIidAsyncManager},
        InstanceCase{"ManagerCompletedHandler", vexlo::sessions::kIidCompletedHandlerGeneric,
                     runtimeClass(kManagerClassName, vexlo::sessions::kIidManager),
                     vexlo::sessions::kIidManagerCompletedHandler},
        InstanceCase{"SessionVector", vexlo::sessions::kIidVectorViewGeneric,
                     runtimeClass(vexlo::sessions::kSessionClass, vexlo::sessions::kIidSession),
                     vexlo::sessions::kIidSessionVector},
        InstanceCase{"AsyncMediaProperties", vexlo::sessions::kIidAsyncOperationGeneric,
                     runtimeClass(vexlo::sessions::kMediaPropertiesClass,
                                  vexlo::sessions::kIidMediaProperties),
                     vexlo::sessions::kIidAsyncMediaProperties},
        InstanceCase{"MediaPropertiesCompletedHandler",
                     vexlo::sessions::kIidCompletedHandlerGeneric,
                     runtimeClass(vexlo::sessions::kMediaPropertiesClass,
                                  vexlo::sessions::kIidMediaProperties),
                     vexlo::sessions::kIidMediaPropertiesCompletedHandler}),
    [](const testing::TestParamInfo<InstanceCase>& info) { return info.param.name; });

} // namespace
