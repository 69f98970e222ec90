/*
 * Answers a session's calls from what its player's window has published, and sends play and pause
 * to that window. The id, timeline and status are answered on the calling thread; media properties
 * and commands pass a lambda to completeElsewhere and hand back an operation at once. Each method
 * first refuses a thread outside an apartment. Published values are not kept in the session, so
 * each call reads the window again.
 */
#include "standins/sessions/Session.h"

#include <winstring.h>

#include "win/TextConversion.h"
#include "standins/common/Apartment.h"
#include "standins/common/StandinProtocol.h"
#include "standins/common/StandinWindow.h"
#include "standins/sessions/AsyncOperation.h"
#include "standins/sessions/MediaProperties.h"
#include "standins/sessions/PlaybackInfo.h"
#include "standins/sessions/TimelineProperties.h"

namespace vexlo::standins::sessions {

using namespace vexlo::sessions;

namespace {

// The system time as a DateTime: 100-ns units since 1601-01-01 UTC.
int64_t dateTimeNow() {
    FILETIME now = {};
    GetSystemTimeAsFileTime(&now);
    // The high half is widened before the shift, because shifting a 32-bit DWORD by 32 is
    // undefined.
    return int64_t((uint64_t(now.dwHighDateTime) << 32) | now.dwLowDateTime);
}

// A session's status, from what its app published.
int32_t playbackStatusOf(HWND window) {
    // The player's protocol and the WinRT interface use the same names for their states, so both
    // sides are fully qualified. A value outside the four cases reports the session as closed.
    switch (vexlo::standins::publishedBy(window, vexlo::standins::kPublishedState)) {
    case vexlo::standins::kPlaying:
        return vexlo::sessions::kPlaying;
    case vexlo::standins::kPaused:
        return vexlo::sessions::kPaused;
    case vexlo::standins::kStopped:
        return vexlo::sessions::kStopped;
    case vexlo::standins::kChanging:
        return vexlo::sessions::kChanging;
    default:
        return vexlo::sessions::kClosed;
    }
}

} // namespace

HRESULT Session::get_SourceAppUserModelId(HSTRING* id) {
    if (!inApartment())
        return CO_E_NOTINITIALIZED;
    // The length is passed explicitly so that a NUL inside the id survives: a window titled
    // "A%00B" gives an id of three characters. The caller owns the string.
    return WindowsCreateString(m_id.c_str(), UINT32(m_id.size()), id);
}

HRESULT Session::TryGetMediaPropertiesAsync(IAsyncOperation<IMediaProperties*>** result) {
    if (!inApartment())
        return CO_E_NOTINITIALIZED;
    auto* operation = new AsyncOperation<IMediaProperties*>;
    // Copied for the lambda, which must not use `this`: the caller may release the session before
    // the operation runs.
    const HWND window = m_window;
    completeElsewhere(operation, [window](AsyncOperation<IMediaProperties*>& done) {
        using vexlo::standins::publishedBy;
        done.complete(
            new MediaProperties(publishedBy(window, vexlo::standins::kPublishedItem),
                                !publishedBy(window, vexlo::standins::kPublishedNoAlbum)));
    });
    *result = operation;
    return S_OK;
}

HRESULT Session::GetTimelineProperties(ITimelineProperties** result) {
    if (!inApartment())
        return CO_E_NOTINITIALIZED;
    using vexlo::standins::publishedBy;
    const LRESULT timeline = publishedBy(m_window, vexlo::standins::kPublishedTimeline);
    if (!timeline) {
        *result = new TimelineProperties(0, 0);
        return S_OK;
    }
    // Unsigned 32-bit subtraction stays right when the tick count wraps: published at 0xFFFFFF00
    // and read at 0x100, the age is 0x200, or 512 ms.
    const DWORD age =
        GetTickCount() - DWORD(publishedBy(m_window, vexlo::standins::kPublishedTick));
    // Milliseconds become 100-ns units by the factor 10000, so a position of 90000 gives
    // 900000000. An undated timeline keeps its position but has update time 0, which also makes
    // TimelineProperties report an end of 0.
    const bool undated = timeline == 2; // published without its time
    *result = new TimelineProperties(
        int64_t(publishedBy(m_window, vexlo::standins::kPublishedPosition)) * 10000,
        undated ? 0 : dateTimeNow() - int64_t(age) * 10000);
    return S_OK;
}

HRESULT Session::GetPlaybackInfo(IPlaybackInfo** info) {
    if (!inApartment())
        return CO_E_NOTINITIALIZED;
    *info = new PlaybackInfo(playbackStatusOf(m_window));
    return S_OK;
}

HRESULT Session::tryCommand(bool pause, IAsyncOperation<boolean>** result) {
    if (!inApartment())
        return CO_E_NOTINITIALIZED;
    // Recorded here and not in the lambda, so that the apartment type is that of the calling
    // thread.
    record("session " + vexlo::win::narrow(m_id, CP_UTF8) + (pause ? " pause" : " play") +
           " apartment " + std::to_string(vexlo::standins::apartmentType()));
    auto* operation = new AsyncOperation<boolean>;
    const HWND window = m_window;
    completeElsewhere(operation, [window, pause](AsyncOperation<boolean>& done) {
        using vexlo::standins::publishedBy;
        const HRESULT failure = HRESULT(publishedBy(window, vexlo::standins::kPublishedFailure));
        switch (publishedBy(window, vexlo::standins::kPublishedSessionMode)) {
        // Returns without completing or failing the operation, so this lambda never gives the
        // caller a result.
        case vexlo::standins::kSessionNever:
            return;
        case vexlo::standins::kSessionHung:
            return done.hang();
        case vexlo::standins::kSessionLate:
            // The command reaches its app after the caller's deadline, and
            // takes effect whatever the caller cancelled meanwhile.
            done.ignoreCancel();
            Sleep(1500);
            break;
        case vexlo::standins::kSessionFail:
            return done.fail(failure);
        case vexlo::standins::kSessionFailPlay:
            if (!pause)
                return done.fail(failure);
            break;
        // The operation succeeds but its answer is false, and the player is not touched.
        case vexlo::standins::kSessionFalse:
            return done.complete(false);
        case vexlo::standins::kSessionSlow:
            Sleep(600); // holds up a completing thread, as a busy app would
            break;
        case vexlo::standins::kSessionAskerDies:
            if (pause) {
                // The player must be paused before the process hosting this provider ends, so that
                // it stays paused with nobody left to resume it. A play command goes on as usual.
                vexlo::standins::operateStandinWindow(window, vexlo::standins::kSessionPause);
                TerminateProcess(GetCurrentProcess(), 3);
            }
            break;
        default:
            break;
        }
        // The player is operated before the operation completes, so a caller that waits for the
        // result does not get it ahead of the command.
        vexlo::standins::operateStandinWindow(window, pause ? vexlo::standins::kSessionPause
                                                            : vexlo::standins::kSessionPlay);
        done.complete(true);
    });
    *result = operation;
    return S_OK;
}

} // namespace vexlo::standins::sessions
