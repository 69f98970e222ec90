/*
 * Decides which remembered sessions may play again and starts them together. Sessions are first
 * matched by id, place and paused status, then their current item and timeline are read and
 * compared with what was noted at the pause. Only those that pass both checks get a play command.
 * Both rounds of waiting draw on the same request start, so slow reads shorten the time left for
 * the plays.
 */
#include "sessions/SessionResume.h"

#include "sessions/OperationBatch.h"
#include "sessions/PendingOperation.h"
#include "sessions/RequestDeadline.h"
#include "sessions/SessionCommands.h"
#include "sessions/SessionProperties.h"

namespace vexlo::sessions {

namespace {

// A remembered session and the one listed in its place now.
struct Resumable {
    // Both pointers refer into the caller's vectors, which must stay unchanged while these are in
    // use.
    const PausedSession* paused;
    const ListedSession* listed;
};

// The sessions of `paused` that are still listed in `listed` among as many
// of their id, and paused now.
std::vector<Resumable> stillPaused(const std::vector<PausedSession>& paused,
                                   const std::vector<ListedSession>& listed, ResumeReport& report) {
    std::vector<Resumable> resumable;
    std::vector<std::wstring> changedIds;
    for (const PausedSession& session : paused) {
        size_t sessionsOfId = 0;
        const ListedSession* now = nullptr;
        for (const ListedSession& candidate : listed) {
            if (candidate.id != session.id)
                continue;
            ++sessionsOfId;
            if (candidate.position == session.position)
                now = &candidate;
        }
        // A position identifies a session only while the number sharing its id is the same. If one
        // was remembered and two are listed now, position 0 could be either, so none of that id is
        // resumed.
        if (sessionsOfId != session.sessionsOfId) {
            bool reported = false;
            for (const std::wstring& id : changedIds)
                reported = reported || id == session.id;
            // Several remembered sessions can share the id; only the first reports the change.
            if (!reported) {
                changedIds.push_back(session.id);
                report.sessionsOfIdChanged(session.id);
            }
            continue;
        }
        // Resumed, stopped or closed by the user meanwhile: left alone.
        if (now && now->status == kPaused)
            resumable.push_back({&session, now});
        else
            report.notPaused(session.id);
    }
    return resumable;
}

} // namespace

void resumePausedSessions(const Combase& combase, const std::vector<PausedSession>& paused,
                          const std::vector<ListedSession>& listed, DWORD requestStart,
                          ResumeReport& report, LateAnswers* late) {
    const std::vector<Resumable> resumable = stillPaused(paused, listed, report);
    std::vector<const ListedSession*> sessions;
    for (const Resumable& session : resumable)
        sessions.push_back(session.listed);
    // Filled in the order of `sessions`, so now[i] belongs to resumable[i] below.
    const std::vector<vexlo::resume::Whereabouts> now =
        whereaboutsOf(combase, sessions, requestStart);
    OperationBatch batch(late);
    std::vector<Commanded> resuming;
    for (size_t i = 0; i < resumable.size(); ++i) {
        const std::string moved = vexlo::resume::movedSince(resumable[i].paused->pausedAt, now[i]);
        if (!moved.empty()) {
            report.moved(resumable[i].listed->id, moved);
            continue;
        }
        // The deadline is worked out anew for each play: if 1500 ms of the request have gone, this
        // one gets 500 ms.
        resuming.push_back({resumable[i].listed, startCommand(*resumable[i].listed->session.get(),
                                                              resumable[i].listed->id, false, batch,
                                                              deadlineFor(requestStart))});
    }
    // Every play has been started by now, so they share one wait; outcomes may be read only after
    // it.
    batch.wait();
    for (Commanded& session : resuming)
        report.resumed(session.listed->id, commandOutcome(batch, session.command));
}

} // namespace vexlo::sessions
