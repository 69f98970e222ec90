/*
 * Reports a position and an update time fixed at construction, and derives the item's bounds from
 * whether that time is known.
 */
#pragma once

// A session's timeline as its app last published it, or all zero when it
// publishes none.

#include <cstdint>

#include "win/ComObject.h"
#include "sessions/WinRtAbi.h"
#include "standins/sessions/InterfaceIds.h"
#include "standins/sessions/Record.h"

namespace vexlo::standins::sessions {

class TimelineProperties final
    : public vexlo::win::ComObject<TimelineProperties, vexlo::sessions::ITimelineProperties>,
      public RecordedLife {
public:
    TimelineProperties(int64_t position, int64_t updated)
        : RecordedLife("timeline"), m_position(position), m_updated(updated) {}
    HRESULT STDMETHODCALLTYPE get_StartTime(int64_t* value) override { return give(0, value); }
    HRESULT STDMETHODCALLTYPE get_EndTime(int64_t* value) override {
        // The update time decides the length: an undated timeline at 90 seconds reports position
        // 900000000 but end 0. get_MaxSeekTime follows the same rule, so the two agree.
        return give(m_updated ? kItemLength : 0, value);
    }
    HRESULT STDMETHODCALLTYPE get_MinSeekTime(int64_t* value) override { return give(0, value); }
    HRESULT STDMETHODCALLTYPE get_MaxSeekTime(int64_t* value) override {
        return give(m_updated ? kItemLength : 0, value);
    }
    HRESULT STDMETHODCALLTYPE get_Position(int64_t* value) override {
        return give(m_position, value);
    }
    HRESULT STDMETHODCALLTYPE get_LastUpdatedTime(int64_t* value) override {
        return give(m_updated, value);
    }

private:
    // In 100-ns units, 2400000000 in all, which is more than a 32-bit int holds; hence the LL.
    static const int64_t kItemLength = 240LL * 10000000; // four minutes
    static HRESULT give(int64_t number, int64_t* value);
    const int64_t m_position, m_updated;
};

} // namespace vexlo::standins::sessions
