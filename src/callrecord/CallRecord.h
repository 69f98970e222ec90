#pragma once

// What one library instance has paused and not yet resumed, kept in an
// unnamed section that the library shares with its call guard alone. The
// library writes it before it posts or commands a pause and after every
// resume; the guard reads it once the host has ended or the library has been
// unloaded. The record never reaches a file.
//
// Its size is fixed. A write moves `sequence` to an odd value first and to
// the next even value last, so a host that died in the middle of one leaves
// an odd sequence behind: a torn record.

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace vexlo::callrecord {

struct CallRecord {
    std::uint32_t magic;
    std::uint32_t size;
    volatile LONG sequence;
    // 1 while the Windows Media Player adapter's paused-by-us record is set.
    std::uint32_t classicPaused;
};

// "VXCR" as it lies in memory.
constexpr std::uint32_t kMagic = 0x52435856;

// What the guard learns from a record that another process wrote.
struct Contents {
    bool classicPaused = false;
};

enum class Reading { Read, Torn, Malformed };

// Reads the record in `view`, `viewBytes` long, as untrusted input: the magic
// value, the size, the sequence and every field are checked. Fills
// `contents` only when it yields Reading::Read.
Reading readCallRecord(const void* view, std::size_t viewBytes, Contents& contents);

// The library's side: a fresh record, and its one change.
void initializeCallRecord(CallRecord& record);
void writeClassicPaused(CallRecord& record, bool paused);

} // namespace vexlo::callrecord
