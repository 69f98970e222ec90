// standin_player.exe: a stand-in for Windows Media Player, for demonstrations
// and tests. It opens the player's main window (class "WMPlayerApp", title
// "Windows Media Player") and keeps a playing, paused or stopped state that
// the media-key commands it receives (WM_APPCOMMAND) change, as do the
// stand-in control and a test acting as its user (StandinProtocol.h). It is
// on an item ("Song 1" to begin with) at a position that advances while it
// plays. It prints each change with its cause.
//
//   standin_player.exe [--paused | --stopped | --changing-for MS|never]
//                      [--session NAME [--session-mode MODE] [--fail-with HRESULT]
//                       [--timeline KIND] [--no-album]]
//                      [--record FILE] [--user-in-call ACTION] [--ready-event NAME]
//                      [--audio ENDPOINTS [--record-audio]] [--silent-app]
//                      | --help
//
// --paused, --stopped  start so instead of playing
// --changing-for  start moving to an item (a session's Changing), playing it
//                 MS ms later, or never
// --session       be a media session named NAME (its SourceAppUserModelId),
//                 for the stand-in sessions provider, instead of Windows
//                 Media Player; MODE says how it answers the provider's pause
//                 and play: normal, slow, fail, false, never, fail-play
//                 (pauses as normal, fails the play) or asker-dies (pauses,
//                 then ends the process that asked before it answers)
//                 NAME is the window's title, where "%XX" stands for the
//                 character of hexadecimal code XX (a NUL, a line's end)
// --fail-with     the HRESULT its failing operations end with (E_FAIL,
//                 0x80004005, unless given), in hexadecimal
// --timeline      what the session publishes of its position: at each
//                 change (live, the default; undated: without the time of
//                 publishing), 1.5 s after each change (late) or nothing (none)
// --no-album      publish no album title, as a stream or a browser tab
// --record        also append each event to FILE, one line each, for a reader:
//                   ready <state>
//                   appcommand <number> <name> <state after it>
//                   control pause|play <state after it>
//                   user play|pause|stop|seek|seek back|next <state after it>
//                   session pause|play <state after it>
//                   changed <state after it>
// --user-in-call  once a command first pauses it, act as its user 0.3 s
//                 later: played, played-and-paused, sought or next-item
// --ready-event   set the named event once the window is open and "ready"
//                 is recorded, for a program that waits for the player
// --audio ENDPOINTS  have an audio session on each endpoint listed
//                 ("0", "0,1") of the stand-in endpoints' world, active
//                 while it plays, removed when it exits
// --record-audio  also record its sessions' volume and mute, at the start
//                 and at each change (looked at every 50 ms), as
//                   audio <endpoint> <percent>% muted|unmuted
// --silent-app    be neither Windows Media Player nor a media session: an
//                 app heard only through its audio sessions
// --help          what it is and its options (kHelp), and nothing else

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "standins/common/MessageWindow.h"
#include "standins/player/Playback.h"
#include "protocol/RemotingProtocol.h"
#include "standins/common/StandinProtocol.h"
#include "standins/endpoints/World.h"
#include "win/TextConversion.h"
#include "win/UniqueHandle.h"

namespace {

using vexlo::standins::player::Playback;
using vexlo::standins::player::Timeline;

std::unique_ptr<Playback> s_playback;
LRESULT s_sessionMode = vexlo::standins::kSessionNormal;
HRESULT s_failure = E_FAIL;
bool s_noAlbum = false;
std::wstring s_recordFile;
HWND s_window = nullptr;
// What its user does, once, when a command first pauses it (--user-in-call).
std::wstring s_userInCall;
bool s_userActed = false;
const UINT kUserDelayMs = 300; // after the pause, as a person would

// Prints an event, and appends it to the record when there is one.
void record(const std::wstring& line) {
    std::wprintf(L"standin player: %ls\n", line.c_str());
    std::fflush(stdout);
    if (s_recordFile.empty())
        return;
    if (FILE* file = _wfopen(s_recordFile.c_str(), L"a")) {
        std::fwprintf(file, L"%ls\n", line.c_str());
        std::fclose(file);
    }
}

// The player's audio sessions in the stand-in endpoints' world.
class AudioSessions {
public:
    // Adds a session on each endpoint of `list` ("0,1"); false for a bad list.
    bool open(const std::wstring& list) {
        for (const wchar_t unit : list) {
            if (unit >= L'0' && unit < L'0' + int(vexlo::standins::endpoints::kEndpointRoom))
                m_endpoints.push_back(std::uint32_t(unit - L'0'));
            else if (unit != L',')
                return false;
        }
        m_world = std::make_unique<vexlo::standins::endpoints::SharedWorld>();
        if (!m_world->valid() || m_endpoints.empty())
            return false;
        return m_world->with([&](vexlo::standins::endpoints::World& world) {
            for (const std::uint32_t endpoint : m_endpoints) {
                vexlo::standins::endpoints::AudioSession* free = nullptr;
                for (auto& session : world.sessions) {
                    if (!session.used) {
                        free = &session;
                        break;
                    }
                }
                if (!free)
                    return false;
                *free = {1, endpoint, GetCurrentProcessId(), 0, 0, 1.0f, 0};
            }
            return true;
        });
    }
    // Active while playing, inactive otherwise.
    void playing(bool playing) {
        if (!m_world)
            return;
        m_world->with([&](vexlo::standins::endpoints::World& world) {
            for (const std::uint32_t endpoint : m_endpoints) {
                const int slot =
                    vexlo::standins::endpoints::sessionOf(world, endpoint, GetCurrentProcessId());
                if (slot >= 0)
                    world.sessions[slot].state = playing ? 1 : 0; // AudioSessionStateActive
            }
            return 0;
        });
    }
    // Records each session's volume and mute that differs from what it
    // recorded last ("audio 0 20% unmuted"), as someone listening would
    // notice it.
    void recordChanges() {
        if (!m_world)
            return;
        std::vector<std::wstring> heard =
            m_world->with([&](vexlo::standins::endpoints::World& world) {
                std::vector<std::wstring> lines;
                for (const std::uint32_t endpoint : m_endpoints) {
                    const int slot = vexlo::standins::endpoints::sessionOf(world, endpoint,
                                                                           GetCurrentProcessId());
                    if (slot < 0)
                        continue;
                    const auto& session = world.sessions[slot];
                    lines.push_back(L"audio " + std::to_wstring(endpoint) + L" " +
                                    std::to_wstring(int(session.volume * 100.0f + 0.5f)) + L"% " +
                                    (session.muted ? L"muted" : L"unmuted"));
                }
                return lines;
            });
        for (size_t i = 0; i < heard.size(); ++i) {
            if (i >= m_heard.size() || heard[i] != m_heard[i])
                record(heard[i]);
        }
        m_heard = heard;
    }
    ~AudioSessions() {
        if (!m_world)
            return;
        m_world->with([&](vexlo::standins::endpoints::World& world) {
            for (auto& session : world.sessions) {
                if (session.used && session.processId == GetCurrentProcessId())
                    session.used = 0;
            }
            return 0;
        });
    }

private:
    std::unique_ptr<vexlo::standins::endpoints::SharedWorld> m_world;
    std::vector<std::uint32_t> m_endpoints;
    std::vector<std::wstring> m_heard;
};

AudioSessions s_audio;
const UINT kHearingMs = 50;

void CALLBACK hearAudio(HWND, UINT, UINT_PTR, DWORD) {
    s_audio.recordChanges();
}

const wchar_t* commandName(int command) {
    switch (command) {
    case APPCOMMAND_MEDIA_PLAY:
        return L"APPCOMMAND_MEDIA_PLAY";
    case APPCOMMAND_MEDIA_PAUSE:
        return L"APPCOMMAND_MEDIA_PAUSE";
    case APPCOMMAND_MEDIA_PLAY_PAUSE:
        return L"APPCOMMAND_MEDIA_PLAY_PAUSE";
    case APPCOMMAND_MEDIA_STOP:
        return L"APPCOMMAND_MEDIA_STOP";
    default:
        return L"other";
    }
}

// The window's properties, from what the player holds now.
void publishProperties() {
    DWORD position = 0, tick = 0;
    const bool published = s_playback->published(position, tick);
    const UINT_PTR timeline = !published ? 0 : s_playback->timeline() == Timeline::Undated ? 2 : 1;
    const struct {
        const wchar_t* name;
        UINT_PTR value;
    } properties[] = {{vexlo::standins::kPublishedState, UINT_PTR(s_playback->state())},
                      {vexlo::standins::kPublishedItem, UINT_PTR(s_playback->item())},
                      {vexlo::standins::kPublishedSessionMode, UINT_PTR(s_sessionMode)},
                      {vexlo::standins::kPublishedTimeline, timeline},
                      {vexlo::standins::kPublishedPosition, position},
                      {vexlo::standins::kPublishedTick, tick},
                      {vexlo::standins::kPublishedNoAlbum, s_noAlbum ? 1u : 0u},
                      {vexlo::standins::kPublishedFailure, UINT_PTR(s_failure)}};
    for (const auto& property : properties)
        SetPropW(s_window, property.name, reinterpret_cast<HANDLE>(property.value));
}

void CALLBACK publishLate(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    s_playback->publish();
    publishProperties();
}

void report(const std::wstring& cause) {
    publishProperties();
    s_audio.playing(s_playback->state() == vexlo::standins::kPlaying);
    const std::wstring line =
        cause + L" " + vexlo::win::widen(vexlo::standins::standinStateName(s_playback->state()));
    record(line);
}

// A change of the player's: published, and a late timeline's publication
// of it scheduled.
void CALLBACK userActs(HWND, UINT, UINT_PTR timer, DWORD);

void changed(const std::wstring& cause) {
    report(cause);
    if (s_playback->timeline() == Timeline::Late)
        SetTimer(nullptr, 0, vexlo::standins::player::kLateTimelineMs, publishLate);
    // A command's pause, not the user's own: the call has begun.
    if (!s_userInCall.empty() && !s_userActed && s_playback->state() == vexlo::standins::kPaused &&
        cause.compare(0, 5, L"user ") != 0) {
        s_userActed = true;
        SetTimer(nullptr, 0, kUserDelayMs, userActs);
    }
}

void CALLBACK userPausesAgain(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    s_playback->setState(vexlo::standins::kPaused);
    changed(L"user pause");
}

void CALLBACK userActs(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    if (s_userInCall == L"sought") {
        s_playback->seek();
        changed(L"user seek");
    } else if (s_userInCall == L"next-item") {
        s_playback->next();
        changed(L"user next");
    } else {
        s_playback->setState(vexlo::standins::kPlaying);
        changed(L"user play");
        if (s_userInCall == L"played-and-paused")
            SetTimer(nullptr, 0, kUserDelayMs, userPausesAgain);
    }
}

void apply(int command) {
    switch (command) {
    case APPCOMMAND_MEDIA_PLAY:
        s_playback->setState(vexlo::standins::kPlaying);
        break;
    case APPCOMMAND_MEDIA_PAUSE:
        s_playback->setState(vexlo::standins::kPaused);
        break;
    case APPCOMMAND_MEDIA_PLAY_PAUSE:
        s_playback->setState(s_playback->state() == vexlo::standins::kPlaying
                                 ? vexlo::standins::kPaused
                                 : vexlo::standins::kPlaying);
        break;
    case APPCOMMAND_MEDIA_STOP:
        s_playback->setState(vexlo::standins::kStopped);
        break;
    }
    changed(L"appcommand " + std::to_wstring(command) + L" " + commandName(command));
}

void CALLBACK pauseTakesEffect(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    s_playback->setState(vexlo::standins::kPaused);
    changed(L"control pause");
}

void CALLBACK changeEnds(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    if (s_playback->state() != vexlo::standins::kChanging)
        return;
    s_playback->setState(vexlo::standins::kPlaying);
    changed(L"changed");
}

// A read of the stand-in control, the provider or the test's user.
bool read(WPARAM operation, LRESULT& result) {
    switch (operation) {
    case vexlo::standins::kReadSessionMode:
        result = s_sessionMode;
        return true;
    case vexlo::standins::kReadPosition:
        result = LRESULT(s_playback->positionMs());
        return true;
    case vexlo::standins::kReadItem:
        result = s_playback->item();
        return true;
    default:
        return false;
    }
}

// An operation of the stand-in control or of the test's user.
void operate(WPARAM operation, LPARAM argument) {
    static const struct {
        WPARAM operation;
        const wchar_t* cause;
        Playback::State state;
    } changes[] = {{vexlo::standins::kControlPause, L"control pause", vexlo::standins::kPaused},
                   {vexlo::standins::kControlPlay, L"control play", vexlo::standins::kPlaying},
                   {vexlo::standins::kUserPlay, L"user play", vexlo::standins::kPlaying},
                   {vexlo::standins::kUserPause, L"user pause", vexlo::standins::kPaused},
                   {vexlo::standins::kUserStop, L"user stop", vexlo::standins::kStopped},
                   {vexlo::standins::kSessionPause, L"session pause", vexlo::standins::kPaused},
                   {vexlo::standins::kSessionPlay, L"session play", vexlo::standins::kPlaying}};
    for (const auto& change : changes) {
        if (change.operation == operation) {
            s_playback->setState(change.state);
            changed(change.cause);
        }
    }
    if (operation == vexlo::standins::kUserSeek) {
        s_playback->seek();
        changed(L"user seek");
    } else if (operation == vexlo::standins::kUserSeekBack) {
        s_playback->seekBack();
        changed(L"user seek back");
    } else if (operation == vexlo::standins::kUserNext) {
        s_playback->next();
        changed(L"user next");
    } else if (operation == vexlo::standins::kControlPauseAfter) {
        SetTimer(nullptr, 0, UINT(argument), pauseTakesEffect);
    }
}

// The media keys and the stand-in's own message; every other message goes
// on to DefWindowProc.
bool handle(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    static const UINT s_playerMessage = RegisterWindowMessageW(vexlo::standins::kPlayerMessage);
    if (message == s_playerMessage && message != 0) {
        if (!read(wParam, result)) {
            operate(wParam, lParam);
            result = s_playback->state();
        }
        return true;
    }
    if (message != WM_APPCOMMAND)
        return false;
    apply(GET_APPCOMMAND_LPARAM(lParam));
    result = TRUE;
    return true;
}

void signalReady(const std::wstring& eventName) {
    if (eventName.empty())
        return;
    const vexlo::win::UniqueHandle ready(OpenEventW(EVENT_MODIFY_STATE, FALSE, eventName.c_str()));
    if (ready)
        SetEvent(ready.get());
}

LRESULT sessionModeNamed(const std::wstring& name) {
    static const struct {
        const wchar_t* name;
        LRESULT mode;
    } modes[] = {{L"normal", vexlo::standins::kSessionNormal},
                 {L"slow", vexlo::standins::kSessionSlow},
                 {L"fail", vexlo::standins::kSessionFail},
                 {L"false", vexlo::standins::kSessionFalse},
                 {L"never", vexlo::standins::kSessionNever},
                 {L"fail-play", vexlo::standins::kSessionFailPlay},
                 {L"asker-dies", vexlo::standins::kSessionAskerDies},
                 {L"late", vexlo::standins::kSessionLate},
                 {L"hung", vexlo::standins::kSessionHung}};
    for (const auto& mode : modes) {
        if (name == mode.name)
            return mode.mode;
    }
    return 0;
}

// "0x80070005": a failing HRESULT, in hexadecimal.
bool failureNamed(const std::wstring& text, HRESULT& failure) {
    wchar_t* end = nullptr;
    const unsigned long value = std::wcstoul(text.c_str(), &end, 16);
    failure = HRESULT(value);
    return !text.empty() && *end == L'\0' && FAILED(failure);
}

bool timelineNamed(const std::wstring& name, Timeline& timeline) {
    static const struct {
        const wchar_t* name;
        Timeline timeline;
    } timelines[] = {{L"live", Timeline::Live},
                     {L"undated", Timeline::Undated},
                     {L"late", Timeline::Late},
                     {L"none", Timeline::None}};
    for (const auto& named : timelines) {
        if (name == named.name) {
            timeline = named.timeline;
            return true;
        }
    }
    return false;
}

const wchar_t kUsage[] =
    L"usage: standin_player.exe [--paused | --stopped] [--session NAME] [--record FILE]\n"
    L"                          [--user-in-call ACTION] [--ready-event NAME]\n"
    L"                          [--audio ENDPOINTS [--record-audio]] [--silent-app]\n"
    L"  for the project's tests: [--changing-for MS|never] [--session-mode MODE]\n"
    L"                           [--fail-with HRESULT] [--timeline KIND] [--no-album]\n";

const wchar_t kHelp[] =
    L"standin_player.exe: a stand-in for Windows Media Player or a music app, for trying a\n"
    L"host of the media player manager; try-host starts it, and so may you. It is never\n"
    L"shipped beside a host. It plays \"Song 1\" until a command or its user changes that.\n"
    L"  --paused, --stopped    start so instead of playing\n"
    L"  --session NAME         be a media session named NAME (an app id) instead of\n"
    L"                         Windows Media Player\n"
    L"  --record FILE          append each event to FILE, one a line: ready STATE,\n"
    L"                         control pause|play STATE, appcommand N NAME STATE,\n"
    L"                         session pause|play STATE, user ACTION STATE, changed STATE\n"
    L"  --user-in-call ACTION  once a command first pauses it, act as its user 0.3 s later:\n"
    L"                         played, played-and-paused (plays, pauses again 0.3 s on),\n"
    L"                         sought (30 s on) or next-item\n"
    L"  --ready-event NAME     set the named event once it is ready\n"
    L"  --audio ENDPOINTS      have an audio session on each endpoint listed (\"0\", \"0,1\")\n"
    L"                         of the stand-in endpoints, active while it plays\n"
    L"  --record-audio         also record each session's volume and mute as it changes:\n"
    L"                         audio ENDPOINT PERCENT% muted|unmuted\n"
    L"  --silent-app           be neither Windows Media Player nor a media session: an app\n"
    L"                         heard only through its audio sessions\n"
    L"for the project's tests:\n"
    L"  --changing-for MS|never  start moving to an item, playing it MS ms later\n"
    L"  --session-mode MODE    how a session answers: normal, slow, fail, false, never,\n"
    L"                         fail-play, asker-dies, late or hung\n"
    L"  --fail-with HRESULT    what its failing operations end with (default 80004005)\n"
    L"  --timeline KIND        what a session publishes of its position: live, undated,\n"
    L"                         late or none\n"
    L"  --no-album             publish no album title\n";

} // namespace

int wmain(int argc, wchar_t** argv) {
    std::wstring readyEvent, session, audio;
    bool silentApp = false, recordAudio = false;
    Playback::State state = vexlo::standins::kPlaying;
    Timeline timeline = Timeline::Live;
    long changingMs = -1; // -1: never ends
    bool valid = true;
    for (int i = 1; i < argc && valid; ++i) {
        const std::wstring option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == L"--paused") {
            state = vexlo::standins::kPaused;
        } else if (option == L"--stopped") {
            state = vexlo::standins::kStopped;
        } else if (option == L"--changing-for" && hasValue) {
            state = vexlo::standins::kChanging;
            const std::wstring value = argv[++i];
            changingMs = value == L"never" ? -1 : std::wcstol(value.c_str(), nullptr, 10);
        } else if (option == L"--session" && hasValue) {
            session = argv[++i];
        } else if (option == L"--session-mode" && hasValue) {
            valid = (s_sessionMode = sessionModeNamed(argv[++i])) != 0;
        } else if (option == L"--fail-with" && hasValue) {
            valid = failureNamed(argv[++i], s_failure);
        } else if (option == L"--timeline" && hasValue) {
            valid = timelineNamed(argv[++i], timeline);
        } else if (option == L"--no-album") {
            s_noAlbum = true;
        } else if (option == L"--record" && hasValue) {
            s_recordFile = argv[++i];
        } else if (option == L"--ready-event" && hasValue) {
            readyEvent = argv[++i];
        } else if (option == L"--user-in-call" && hasValue) {
            s_userInCall = argv[++i];
            valid = s_userInCall == L"played" || s_userInCall == L"played-and-paused" ||
                    s_userInCall == L"sought" || s_userInCall == L"next-item";
        } else if (option == L"--audio" && hasValue) {
            audio = argv[++i];
        } else if (option == L"--silent-app") {
            silentApp = true;
        } else if (option == L"--record-audio") {
            recordAudio = true;
        } else if (option == L"--help" && argc == 2) {
            std::fputws(kHelp, stdout);
            return 0;
        } else {
            valid = false;
        }
    }
    if (!valid || (recordAudio && audio.empty())) {
        std::fwprintf(stderr, L"%ls", kUsage);
        std::fwprintf(stderr, L"(--help says what each option does)\n");
        return 2;
    }
    if (!audio.empty() && !s_audio.open(audio)) {
        std::fwprintf(stderr, L"standin player: cannot open audio sessions on %ls\n",
                      audio.c_str());
        return 2;
    }
    s_playback = std::make_unique<Playback>(state, timeline);
    s_window = vexlo::standins::createMessageWindow(
        silentApp         ? vexlo::standins::kSilentAppWindowClass
        : session.empty() ? vexlo::protocol::kPlayerWindowClass
                          : vexlo::standins::kSessionWindowClass,
        silentApp || !session.empty() ? session.c_str() : vexlo::protocol::kPlayerWindowTitle,
        handle);
    if (!s_window) {
        std::fwprintf(stderr, L"standin player: cannot open its window (error %lu)\n",
                      GetLastError());
        return 1;
    }
    if (state == vexlo::standins::kChanging && changingMs >= 0)
        SetTimer(nullptr, 0, UINT(changingMs), changeEnds);
    report(L"ready");
    if (recordAudio) {
        s_audio.recordChanges();
        SetTimer(nullptr, 0, kHearingMs, hearAudio);
    }
    signalReady(readyEvent);
    return vexlo::standins::pumpMessages();
}
