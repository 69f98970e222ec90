#pragma once

// The stand-in endpoints' world: the render endpoints and their audio
// sessions, with each session's process, state, volume and mute, in one
// named section that every process of the prefix sees alike (the library in
// a host, its guard, a stand-in app and the test). Under Wine 8 only a
// process's own audio session answers; this world stands for the system's.
//
// The section lives while some process holds it open: a test holds one for
// its run. Every access takes the world's named mutex.

#include <windows.h>

#include <cstdint>

#include "win/UniqueHandle.h"

namespace vexlo::standins::endpoints {

constexpr std::uint32_t kEndpointRoom = 4;
constexpr std::uint32_t kSessionRoom = 32;
constexpr std::uint32_t kIdRoom = 64;

struct Endpoint {
    wchar_t id[kIdRoom];
    std::uint32_t active; // DEVICE_STATE_ACTIVE, or another state
};

struct AudioSession {
    std::uint32_t used;
    std::uint32_t endpoint;
    std::uint32_t processId;
    std::uint32_t state; // AudioSessionState
    std::uint32_t systemSounds;
    float volume;
    std::uint32_t muted;
};

struct World {
    std::uint32_t magic;
    std::uint32_t endpointCount;
    Endpoint endpoints[kEndpointRoom];
    // What the enumerator's EnumAudioEndpoints answers, when not S_OK; and
    // what the session managers' GetSessionEnumerator answers (Wine's own
    // E_NOTIMPL), when not S_OK.
    std::int32_t enumerateFailure;
    std::int32_t sessionsFailure;
    AudioSession sessions[kSessionRoom];
};

// The world as a new section holds it: two active endpoints, no session.
void initializeWorld(World& world);

// The world, opened or made; empty when neither can be.
class SharedWorld {
public:
    SharedWorld();
    ~SharedWorld();
    SharedWorld(const SharedWorld&) = delete;
    SharedWorld& operator=(const SharedWorld&) = delete;

    bool valid() const { return m_world != nullptr; }

    // Calls `change(world)` under the world's mutex; yields its result.
    template <typename Change> auto with(Change change) {
        const Held held(m_lock.get());
        return change(*m_world);
    }

private:
    struct Held {
        explicit Held(HANDLE lock) : m_lock(lock) { WaitForSingleObject(lock, INFINITE); }
        ~Held() { ReleaseMutex(m_lock); }
        HANDLE m_lock;
    };

    vexlo::win::UniqueHandle m_lock, m_section;
    World* m_world = nullptr;
};

// The slot of the session of process `processId` on endpoint `endpoint`, or -1.
int sessionOf(const World& world, std::uint32_t endpoint, std::uint32_t processId);

} // namespace vexlo::standins::endpoints
