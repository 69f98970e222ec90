/*
 * Plays again the sessions that were paused for the call, provided they are still paused and have
 * not moved since. resumePausedSessions narrows the remembered sessions with stillPaused, reads
 * where those stand now with whereaboutsOf, and then starts the play commands in one batch. The
 * vectors between these steps are matched by index, so their order must be kept. What is left
 * alone, and why, goes to the ResumeReport.
 */
#include "adapters/sessions/SessionResume.h"

namespace vexlo::sessions {

namespace {

// A remembered session and the one listed in its place now.
struct Resumable {
    // Both point into the caller's vectors, which must stay unchanged while a Resumable is in use.
    const PausedSession* paused;
    const ListedSession* listed;
};

// A session and its operation in a batch.
struct Commanded {
    const ListedSession* listed;
    Pending<boolean> command;
};

// The sessions of `paused` that are still listed in `listed` and paused now.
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
        // A position identifies a session only while the number of sessions with its id is the
        // same. If two shared an id and one has closed, the other is now at position 0 whichever
        // it was, so none of that id is resumed. The id is reported once, however many of its
        // sessions were remembered.
        if (sessionsOfId != session.sessionsOfId) {
            bool reported = false;
            for (const std::wstring& id : changedIds)
                reported = reported || id == session.id;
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

// An operation gets kOperationMs or what is left of the request, whichever is shorter; with
// nothing left the deadline is now. The unsigned subtraction holds when the tick count wraps: from
// 0xFFFFFFF0 to 0x10 is 32 ms.
DWORD deadlineFor(DWORD requestStart) {
    const DWORD spent = GetTickCount() - requestStart;
    const DWORD left = spent < kRequestMs ? kRequestMs - spent : 0;
    return GetTickCount() + (left < kOperationMs ? left : kOperationMs);
}

std::vector<SessionWhereabouts> whereaboutsOf(const Combase& runtime,
                                              const std::vector<const ListedSession*>& sessions,
                                              DWORD requestStart) {
    OperationBatch batch;
    std::vector<Pending<IMediaProperties*>> reads;
    // All reads start before the one wait, so they run side by side and do not add up.
    for (const ListedSession* session : sessions)
        reads.push_back(
            startPropertiesRead(*session->session.get(), batch, deadlineFor(requestStart)));
    batch.wait();
    // Sized up front, so a session whose read failed still has its entry and found[i] belongs to
    // sessions[i].
    std::vector<SessionWhereabouts> found(sessions.size());
    for (size_t i = 0; i < sessions.size(); ++i) {
        notePropertiesRead(runtime, batch, reads[i], found[i]);
        noteTimeline(*sessions[i]->session.get(), found[i]);
        found[i].notedAt = systemTimeNow();
    }
    return found;
}

void resumePausedSessions(const Combase& runtime, const std::vector<PausedSession>& paused,
                          const std::vector<ListedSession>& listed, DWORD requestStart,
                          ResumeReport& report) {
    const std::vector<Resumable> resumable = stillPaused(paused, listed, report);
    std::vector<const ListedSession*> sessions;
    for (const Resumable& session : resumable)
        sessions.push_back(session.listed);
    const std::vector<SessionWhereabouts> now = whereaboutsOf(runtime, sessions, requestStart);
    OperationBatch batch;
    std::vector<Commanded> resuming;
    for (size_t i = 0; i < resumable.size(); ++i) {
        // An empty answer means the session is where the call left it; any other text is the
        // reason reported for not playing it.
        const std::string moved = movedSince(resumable[i].paused->pausedAt, now[i]);
        if (!moved.empty()) {
            report.moved(resumable[i].listed->id, moved);
            continue;
        }
        resuming.push_back(
            {resumable[i].listed, startCommand(*resumable[i].listed->session.get(), false, batch,
                                               deadlineFor(requestStart))});
    }
    batch.wait();
    // Outcomes are collected only after the wait, in the order the commands were started.
    for (Commanded& session : resuming)
        report.resumed(session.listed->id, commandOutcome(batch, session.command));
}

} // namespace vexlo::sessions
