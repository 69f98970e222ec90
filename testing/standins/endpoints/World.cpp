#include "standins/endpoints/World.h"

#include <mmdeviceapi.h>

#include <cwchar>

namespace vexlo::standins::endpoints {

namespace {

const wchar_t kSectionName[] = L"Local\\VexloStandinEndpoints";
const wchar_t kLockName[] = L"Local\\VexloStandinEndpointsLock";
// "VXEP" as it lies in memory.
const std::uint32_t kMagic = 0x50455856;

} // namespace

void initializeWorld(World& world) {
    // Zeroes the ids too, so the copies below, at most 63 of 64 units, stay terminated.
    world = World();
    world.magic = kMagic;
    world.endpointCount = 2;
    const wchar_t* const ids[] = {L"{0.0.0.00000000}.{vexlo-speakers}",
                                  L"{0.0.0.00000000}.{vexlo-headphones}"};
    for (std::uint32_t i = 0; i < world.endpointCount; ++i) {
        std::wcsncpy(world.endpoints[i].id, ids[i], kIdRoom - 1);
        world.endpoints[i].active = DEVICE_STATE_ACTIVE;
    }
}

SharedWorld::SharedWorld()
    : m_lock(CreateMutexW(nullptr, FALSE, kLockName)),
      m_section(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(World),
                                   kSectionName)) {
    if (!m_lock || !m_section)
        return;
    m_world = static_cast<World*>(MapViewOfFile(m_section.get(), FILE_MAP_WRITE, 0, 0, 0));
    if (m_world) {
        with([](World& world) {
            // A new section starts zero-filled, so its first opener initializes it; later ones
            // find the magic and keep the sessions already there.
            if (world.magic != kMagic)
                initializeWorld(world);
            return 0;
        });
    }
}

SharedWorld::~SharedWorld() {
    if (m_world)
        UnmapViewOfFile(m_world);
}

int sessionOf(const World& world, std::uint32_t endpoint, std::uint32_t processId) {
    for (std::uint32_t i = 0; i < kSessionRoom; ++i) {
        const AudioSession& session = world.sessions[i];
        if (session.used && session.endpoint == endpoint && session.processId == processId &&
            !session.systemSounds)
            return int(i);
    }
    return -1;
}

} // namespace vexlo::standins::endpoints
