/*
 * Appends lines to a file whose path all threads share under one lock. The path starts empty and
 * record drops lines while it is, so readRecordSetting has to run before the first line that
 * matters.
 */
#include "standins/sessions/Record.h"

#include <objbase.h>

#include <mutex>

#include "standins/common/StandinSettings.h"
#include "standins/common/Apartment.h"
#include "standins/common/StandinProtocol.h"
#include "standins/sessions/SlimLock.h"

namespace vexlo::standins::sessions {

namespace {

SlimLock s_lock;
std::wstring s_path;

} // namespace

void readRecordSetting() {
    const std::wstring path =
        vexlo::standins::userSetting(vexlo::standins::kSessionsSettings, L"Record");
    std::lock_guard<SlimLock> hold(s_lock);
    s_path = path;
}

void record(const std::string& line) {
    std::wstring path;
    {
        // Copies the path out, so the lock is not held during the file write.
        std::lock_guard<SlimLock> hold(s_lock);
        path = s_path;
    }
    if (!path.empty())
        vexlo::standins::appendLine(path, line);
}

bool inApartment() {
    return vexlo::standins::apartmentType() != -1;
}

RecordedLife::RecordedLife(const char* kind) : m_kind(kind) {
    record(std::string(kind) + " made");
}

void RecordedLife::onLastRelease() {
    record(std::string(m_kind) + " released");
}

} // namespace vexlo::standins::sessions
