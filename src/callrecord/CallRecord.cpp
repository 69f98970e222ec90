#include "callrecord/CallRecord.h"

#include <cstring>

namespace vexlo::callrecord {

namespace {

// A field is written between two moves of the sequence, each a full barrier.
template <typename Change> void writeBetweenMoves(CallRecord& record, Change change) {
    // From a sequence of 4, the first move gives 5 while the change is under way and the second
    // gives 6 when it is complete. A writer that dies in between leaves 5.
    InterlockedIncrement(&record.sequence);
    change();
    InterlockedIncrement(&record.sequence);
}

// The guard maps the record for reading only: no interlocked operation,
// which would write, but a plain read fenced on both sides.
LONG sequenceOf(const CallRecord& record) {
    MemoryBarrier();
    const LONG sequence = record.sequence;
    MemoryBarrier();
    return sequence;
}

} // namespace

Reading readCallRecord(const void* view, std::size_t viewBytes, Contents& contents) {
    if (view == nullptr || viewBytes < sizeof(CallRecord))
        return Reading::Malformed;
    const auto* shared = static_cast<const CallRecord*>(view);
    const LONG before = sequenceOf(*shared);
    CallRecord copy;
    std::memcpy(&copy, view, sizeof copy);
    const LONG after = sequenceOf(*shared);
    if (copy.magic != kMagic || copy.size != sizeof(CallRecord))
        return Reading::Malformed;
    if ((before & 1) != 0 || before != after)
        return Reading::Torn;
    if (copy.classicPaused > 1)
        return Reading::Malformed;
    contents.classicPaused = copy.classicPaused == 1;
    return Reading::Read;
}

void initializeCallRecord(CallRecord& record) {
    record.magic = kMagic;
    record.size = sizeof(CallRecord);
    record.sequence = 0;
    record.classicPaused = 0;
}

void writeClassicPaused(CallRecord& record, bool paused) {
    writeBetweenMoves(record, [&] { record.classicPaused = paused ? 1 : 0; });
}

} // namespace vexlo::callrecord
