#pragma once

// Owns a view of a section mapped with MapViewOfFile, and knows its length.

#include <windows.h>

#include <cstddef>
#include <utility>

namespace vexlo::win {

class MappedView {
public:
    MappedView() = default;
    // Maps the whole of `section` with `access`; empty when that fails.
    MappedView(HANDLE section, DWORD access) : m_view(MapViewOfFile(section, access, 0, 0, 0)) {
        MEMORY_BASIC_INFORMATION region = {};
        if (m_view && VirtualQuery(m_view, &region, sizeof region) == sizeof region)
            m_bytes = region.RegionSize;
    }
    MappedView(MappedView&& other) noexcept
        : m_view(std::exchange(other.m_view, nullptr)), m_bytes(std::exchange(other.m_bytes, 0)) {}
    MappedView& operator=(MappedView&& other) noexcept {
        MappedView taken(std::move(other));
        std::swap(m_view, taken.m_view);
        std::swap(m_bytes, taken.m_bytes);
        return *this;
    }
    MappedView(const MappedView&) = delete;
    MappedView& operator=(const MappedView&) = delete;
    ~MappedView() {
        if (m_view)
            UnmapViewOfFile(m_view);
    }

    explicit operator bool() const { return m_view != nullptr; }
    void* get() const { return m_view; }
    // The bytes the view spans, rounded up to whole pages.
    std::size_t bytes() const { return m_bytes; }

private:
    void* m_view = nullptr;
    std::size_t m_bytes = 0;
};

} // namespace vexlo::win
