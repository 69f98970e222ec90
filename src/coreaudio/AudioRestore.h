#pragma once

// The one rule by which the Core Audio adapter and the call guard restore an
// audio session they changed: only while it is still exactly as it was set.

#include <string>
#include <vector>

#include "coreaudio/AppNames.h"
#include "coreaudio/AudioSessionList.h"
#include "coreaudio/KeptChanges.h"

namespace vexlo::coreaudio {

// Levels read back as they were written, within the system's rounding.
bool sameLevel(const Level& a, const Level& b);

// Whether `session` is the one `change` was made to: the same endpoint and
// app, and the same process when the change names one.
bool isSessionOf(const ListedAudioSession& session, const KeptChange& change,
                 const AppNames& names);

// Sets back what `change` set: the mute when it muted, the volume otherwise.
HRESULT restoreLevel(ISimpleAudioVolume& volume, const KeptChange& change);

enum class Restore { Restored, Failed, ChangedSince, Gone };

// Restores `change` among `listed`, only while it is still as set; a
// failure's HRESULT in `failure`.
Restore restoreChange(const std::vector<ListedAudioSession>& listed, const KeptChange& change,
                      const AppNames& names, HRESULT& failure);

} // namespace vexlo::coreaudio
