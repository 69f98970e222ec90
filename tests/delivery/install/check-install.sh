#!/usr/bin/env bash
# check-install.sh SOURCE_DIR BUILD_DIR WORK_DIR
# Packs the SDK archive as README says, and again from a second build of the
# same commit in a folder of its own: the two archives are the same, byte
# for byte. Checks its checksum, unpacks it and
# checks the tree (what it holds, its binaries stripped, bin/ within the size
# the host's guide states, the stand-ins outside bin/, the version README and
# the changelog state, its own README made of the host's guide's marked
# sections).
# Then follows the archive's own README literally, from the unpacked archive
# alone: its host.cpp, built with CMake against the
# toolchain file and package and with the plain g++ line, each tried with the
# SDK's try-host: one pause and one resume reach the player, the same both
# times in a row (but for times and thread ids), and with --player paused the
# player receives nothing and the remoting program says it left it alone.
# try-host's verdict matches the records in every run: playing, paused,
# stopped (beside a media session), none, and a host without its Media
# Interface folder in a folder named in the ANSI code page beyond ASCII
# (warned of, its log read in that code page, its server's folder removed);
# --seconds ends a host that runs on. A host in a folder named with letters
# outside the ANSI code page pauses and resumes the player all the same.
# The archive holds our licence and each redistributed DLL's notice, and its
# README and CHANGELOG name nothing outside it without saying so. try-host
# tells a host that did not run (a DLL missing, the static runtime), the
# host's own session, paused and stopped sessions, a user who took over, and
# a host ended mid-call (--end-host-after, Ctrl-C) whose call guard resumed
# both players. With --policy, a host that links the media policy lowers a
# media session's app and an app without one and restores both, keeps its
# own action for the classic player, has its guard unmute what it muted
# when it is ended, and leaves a paused app alone; a host that does not link
# it is warned of. A host folder at each subfolder's limit README's table gives
# reaches the player, one character past it logs the table's line. Each
# shipped program's --help exits 0 with its text and leaves nothing. Last,
# the host with its output piped finishes when it does.
set -euo pipefail
source_dir=$1 build_dir=$2 work=$3
# The host's guide, the source of the archive's README.
guide=$source_dir/docs/HOST-GUIDE.md
rm -rf "$work"
mkdir -p "$work"
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
name=VexloMediaPlayerManager-$version-win32
# The build's progress goes to standard error: shown only should it fail.
VEXLO_BUILD_DIR=$build_dir bash "$source_dir/tools/sdk-archive.sh" >/dev/null 2>"$work/archive.txt" ||
  { cat "$work/archive.txt"; echo "FAILED: sdk-archive.sh"; exit 1; }
(cd "$build_dir/dist" && sha256sum --quiet -c "$name.zip.sha256") || fail "the archive's checksum does not hold"
second=$work/second-build
cmake -S "$source_dir" -B "$second" -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/i686-w64-mingw32.cmake" \
  -DBUILD_TESTING=OFF >/dev/null
VEXLO_BUILD_DIR=$second bash "$source_dir/tools/sdk-archive.sh" >/dev/null 2>"$work/archive.txt" ||
  { cat "$work/archive.txt"; echo "FAILED: sdk-archive.sh of the second build"; exit 1; }
cmp -s "$build_dir/dist/$name.zip" "$second/dist/$name.zip" ||
  fail "two builds of one commit packed different archives; their entries (size, CRC, time):" \
       "$(diff <(unzip -lv "$build_dir/dist/$name.zip") <(unzip -lv "$second/dist/$name.zip") || true)"
unzip -q "$build_dir/dist/$name.zip" -d "$work"
sdk="$work/$name"
[ -d "$sdk" ] || { echo "FAILED: $name.zip does not hold the folder $name"; exit 1; }
grep -q "^Version $version;" "$source_dir/README.md" || fail "README does not state version $version"
grep -q "^## $version" "$sdk/CHANGELOG.md" || fail "CHANGELOG.md has no entry for $version"
# Dated when packed from the commit tagged v<version>, else unreleased.
if git -C "$source_dir" describe --exact-match --tags --match "v$version" HEAD >/dev/null 2>&1; then
  entry="## $version ($(git -C "$source_dir" log -1 --format=%cs HEAD))"
else
  entry="## $version (unreleased)"
fi
grep -qxF "$entry" "$sdk/CHANGELOG.md" || fail "the archive's CHANGELOG.md lacks '$entry'"
grep -q "^#define VEXLO_MEDIAPLAYERMANAGER_VERSION \"$version\"$" "$sdk/include/CMediaPlayerManager.h" ||
  fail "the installed CMediaPlayerManager.h does not state version $version"

for file in bin/VexloMediaPlayerManager.dll bin/VexloMediaPolicy.dll bin/VexloLogManager.dll \
            bin/CommonUtilities.dll \
            bin/VexloCallGuard.exe \
            bin/libgcc_s_dw2-1.dll bin/libstdc++-6.dll bin/libwinpthread-1.dll \
            "bin/Media Interface/ZovozazeRozoZUR.exe" bin/External/ZovozazeRozoZUR.exe \
            include/CMediaPlayerManager.h include/CMediaPolicy.h include/CLogManager.h \
            include/SdkConstants.h \
            include/IHSInterface.h include/CommonUtilities.h \
            lib/libVexloMediaPlayerManager.dll.a lib/libVexloMediaPolicy.dll.a \
            lib/libVexloLogManager.dll.a \
            lib/libCommonUtilities.dll.a \
            lib/cmake/VexloMediaPlayerManager/VexloMediaPlayerManagerConfig.cmake \
            toolchain/i686-w64-mingw32.cmake tools/try-host tools/wine-prefix.sh \
            tools/wine-run.sh tools/wine-env.sh CHANGELOG.md README.md LICENSE notices/README.txt; do
  [ -e "$sdk/$file" ] || fail "the SDK lacks $file"
done
# Our licence, and each runtime DLL we redistribute with its notice: the
# copyright file of the Debian package it came from, as that package has it.
cmp -s "$sdk/LICENSE" "$source_dir/LICENSE" || fail "the SDK's LICENSE is not the repository's"
head -1 "$sdk/LICENSE" | grep -qx "MIT License" || fail "LICENSE is not the MIT licence"
grep -qE '^Copyright \(c\) [0-9-]+ Vexlo$' "$sdk/LICENSE" || fail "LICENSE names no copyright of Vexlo"
for dll in "$sdk"/bin/*.dll; do
  base=$(basename "$dll")
  case $base in VexloMediaPlayerManager.dll | VexloLogManager.dll | CommonUtilities.dll | VexloMediaPolicy.dll) continue ;; esac
  entry=$(awk -F': from ' -v dll="$base" '$1 == dll {print $2}' "$sdk/notices/README.txt")
  package=${entry%% *} notice=${entry##*, notice }
  if [ -z "$entry" ]; then
    fail "notices/README.txt names no notice for bin/$base"
  elif ! dpkg-query -S "$base" 2>/dev/null | grep -q "^$package: .*/$base\$"; then
    fail "notices/README.txt gives bin/$base the package $package, which has no such file"
  elif ! cmp -s "$sdk/notices/$notice" "/usr/share/doc/$package/copyright"; then
    fail "notices/$notice of bin/$base is not $package's copyright file"
  fi
done
# bin/ is what a host lays beside itself: the SDK's runtime and nothing else.
extra=$(cd "$sdk/bin" && find . -type f |
          grep -v -e '\.dll$' -e '/ZovozazeRozoZUR\.exe$' -e '^\./VexloCallGuard\.exe$' || true)
[ -z "$extra" ] || fail "bin/ holds more than the runtime: $extra"
standins=$(cd "$sdk/standins" && ls | paste -sd' ')
[ "$standins" = "VexloStandinControl.dll VexloStandinEndpoints.dll VexloStandinSessions.dll standin_player.exe" ] ||
  fail "standins/ holds $standins"
while IFS= read -r -d '' binary; do
  sections=$("${OBJDUMP:-i686-w64-mingw32-objdump}" -h "$binary" | awk '$2 ~ /^\.debug/ {print $2}')
  [ -z "$sections" ] || fail "${binary#"$sdk/"} is not stripped: $(echo $sections)"
  symbols=$("${NM:-i686-w64-mingw32-nm}" "$binary" 2>&1 | grep -c -v 'no symbols$' || true)
  [ "$symbols" -eq 0 ] || fail "${binary#"$sdk/"} keeps $symbols symbols"
done < <(find "$sdk/bin" "$sdk/standins" -type f -print0)
# The size the host's guide states for bin/, in MB.
stated=$(sed -n 's/.*<!-- bin-size -->\([0-9.]*\) MB<!-- \/bin-size -->.*/\1/p' "$guide")
bin_bytes=$(du -sb "$sdk/bin" | cut -f1)
[ -n "$stated" ] || fail "the host's guide states no size for bin/"
[ -z "$stated" ] || awk -v bytes="$bin_bytes" -v mb="$stated" 'BEGIN {exit !(bytes <= mb * 1000000)}' ||
  fail "bin/ is $bin_bytes bytes, over the $stated MB the host's guide states"
# The archive's README: the host's guide's title and marked sections, which
# hold what a host developer needs alone.
readme=$sdk/README.md
[ "$(head -1 "$readme")" = "$(head -1 "$guide")" ] || fail "the SDK's README has another title"
for text in "## Quick start" "bash tools/" "sdk-readme -->" "this repository" "the host's part"; do
  ! grep -qF -- "$text" "$readme" || fail "the SDK's README holds the repository's '$text'"
done
for text in "### A host" "### Trying the host under Wine" "-static-libgcc" "exits with status 3" \
            "### When nothing happened" "### What the log shows" "pause: player playing, paused it"; do
  grep -qF -- "$text" "$readme" || fail "the SDK's README lacks '$text'"
done
while IFS= read -r line; do
  grep -qxF -- "$line" "$guide" || fail "the SDK's README line '$line' is not the host's guide's"
done <"$readme"
# What the archive's texts name of tools/ and docs/ is in the archive, or
# said to be in the source repository on the same line.
for doc in README.md CHANGELOG.md; do
  while IFS=: read -r number path; do
    [ ! -e "$sdk/$path" ] || continue
    sed -n "${number}p" "$sdk/$doc" | grep -q "source repository" ||
      fail "the SDK's $doc names $path, which the archive lacks, on line $number: $(sed -n "${number}p" "$sdk/$doc")"
  done < <(grep -n -o -E '(tools|docs)/[A-Za-z0-9_.-]*[A-Za-z0-9_-]' "$sdk/$doc")
done
[ "$failures" -eq 0 ] || exit 1

# The SDK's README's host section, as a host developer would copy it.
host="$work/host"
mkdir -p "$host"
# The code block of README in LANGUAGE whose first line matches FIRST.
readme_block() {
  awk -v language="$1" -v first="$2" \
    '$0 == "```" language {getline; if ($0 ~ first) copy = 1} copy && /^```$/ {exit} copy' \
    "$readme"
}
readme_block cpp '^// host\.cpp' >"$host/host.cpp"
readme_block cmake '^# CMakeLists\.txt' >"$host/CMakeLists.txt"
grep -q 'int main' "$host/host.cpp" || { echo "FAILED: README has no host.cpp"; exit 1; }
grep -q 'find_package' "$host/CMakeLists.txt" || { echo "FAILED: README has no CMakeLists.txt"; exit 1; }
gxx_line=$(grep -m1 '^i686-w64-mingw32-g++-posix .*host\.cpp' "$readme")

cmake -S "$host" -B "$host/cmake-build" \
  -DCMAKE_TOOLCHAIN_FILE="$sdk/toolchain/i686-w64-mingw32.cmake" \
  -DCMAKE_PREFIX_PATH="$sdk" >/dev/null
cmake --build "$host/cmake-build" >/dev/null
mkdir -p "$host/plain"
(cd "$host/plain" && cp ../host.cpp . && eval "$gxx_line" && cp -r "$sdk/bin/." .)

# try-host's output without what changes from run to run: times, thread ids,
# the remoting program's and the call guard's process ids and the folder of
# the run's prefix.
steady() {
  sed -E -e 's/^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:.]+ (\[(thread )?[0-9]+\] )?//' \
         -e 's/^call guard [0-9]+ for host [0-9]+:/call guard ID for host ID:/' \
         -e 's#/tmp/try-host\.[A-Za-z0-9]+#PREFIX#g'
}
# One run of try-host on a build of the host; yields its output.
try_host() {
  local out status=0
  out=$(VEXLO_TEST_BOUND_SECONDS= timeout 240 "$sdk/tools/try-host" --seconds 60 "$@" 2>&1) ||
    status=$?
  [ "$status" -eq 0 ] || fail "try-host $* exited $status: $out"
  printf '%s\n' "$out"
}
# The default run: one pause and one resume reach the player through its
# remote control, and the remoting program says so.
check_played() {
  local out=$1 what=$2
  for line in "control pause paused" "control play playing" "pause: player playing, paused it" \
              "play: player paused, resumed it" "Message to media player for playing media"; do
    grep -q -- "$line" <<<"$out" || fail "$what: try-host's output lacks '$line': $out"
  done
}
first=$(try_host "$host/cmake-build/host.exe")
check_played "$first" "the CMake build"
first=$(try_host "$host/plain/host.exe")
second=$(try_host "$host/plain/host.exe")
check_played "$first" "the plain build"
[ "$(steady <<<"$first")" = "$(steady <<<"$second")" ] ||
  fail "two runs in a row differ: $(diff <(steady <<<"$first") <(steady <<<"$second") || true)"
paused=$(try_host --player paused "$host/plain/host.exe")
grep -q "pause: player paused, left alone" <<<"$paused" ||
  fail "with --player paused, the remoting program did not leave the player alone: $paused"
if grep -q -e "^control " -e "^appcommand " <<<"$paused"; then
  fail "with --player paused, the player received a command: $paused"
fi
# try-host's output holds LINE whole (or, ending in "...", a line that begins so).
expect_line() {
  local out=$1 line=$2 what=$3
  if [[ "$line" == *... ]]; then
    grep -q -F -- "${line%...}" <<<"$out" || fail "$what: try-host's output lacks '$line': $out"
  else
    grep -q -x -F -- "$line" <<<"$out" || fail "$what: try-host's output lacks the line '$line': $out"
  fi
}
expect_line "$first" "Windows Media Player: paused during the call and resumed after it" "the plain build"
expect_line "$paused" "Windows Media Player: left alone because the remoting program decided: pause: player paused, left alone" "--player paused"
stopped=$(try_host --player stopped --session MusicApp1 "$host/plain/host.exe")
expect_line "$stopped" "Windows Media Player: left alone because the remoting program decided: pause: player stopped, left alone" "--player stopped"
expect_line "$stopped" "MusicApp1: paused during the call and resumed after it" "--session MusicApp1"
none=$(try_host --player none "$host/plain/host.exe")
expect_line "$none" "(no player: --player none)" "--player none"
expect_line "$none" "(none: it was not started)" "--player none"
ansi="$work/Süß"
cp -r "$host/plain" "$ansi"
rm -r "$ansi/Media Interface"
mkdir "$work/tmp"
missing=$(TMPDIR=$work/tmp try_host "$ansi/host.exe")
expect_line "$missing" "try-host: warning: no Media Interface/ZovozazeRozoZUR.exe beside host.exe: ..." "no Media Interface"
expect_line "$missing" 'Süß\Media Interface\ZovozazeRozoZUR.exe...' "no Media Interface, in Süß"
expect_line "$missing" "Windows Media Player: not reached: the remoting program's folder is missing (error 3: ..." "no Media Interface"
[ -z "$(ls -A "$work/tmp")" ] || fail "try-host left in its temporary folder: $(ls -AR "$work/tmp")"
# The ANSI form of "Телефон ω" is "??????? ?": the log line shows it, and
# the remoting program is started from the folder's 16-bit name.
unicode="$work/Телефон ω"
cp -r "$host/plain" "$unicode"
beyond=$(try_host "$unicode/host.exe")
check_played "$beyond" "a host in $unicode"
expect_line "$beyond" 'filepath : Z:...' "a host in $unicode"
expect_line "$beyond" '\??????? ?\Media Interface\ZovozazeRozoZUR.exe...' "a host in $unicode"
expect_line "$beyond" "Windows Media Player: paused during the call and resumed after it" "a host in $unicode"
ended=0
out=$(timeout 240 "$sdk/tools/try-host" --player none --seconds 3 "$sdk/standins/standin_player.exe" 2>&1) || ended=$?
[ "$ended" -eq 124 ] || fail "--seconds 3 did not end a host that runs on (exit $ended): $out"
expect_line "$out" "try-host: standin_player.exe still ran after 3 s: ended" "--seconds 3"
# A variant of README's host.cpp, SED applied, built with the plain line
# and EXTRA flags in the folder DIR, with bin/ beside it.
variant() {
  local dir=$1 sed_script=$2 extra=${3:-}
  mkdir -p "$dir"
  sed "$sed_script" "$host/host.cpp" >"$dir/host.cpp"
  (cd "$dir" && eval "$gxx_line $extra" && cp -r "$sdk/bin/." .)
}
# try-host in the background, its output and exit status in FILE.out and
# FILE.status.
try_host_into() {
  local file=$1
  shift
  (status=0
   VEXLO_TEST_BOUND_SECONDS= timeout 240 "$sdk/tools/try-host" --seconds 60 "$@" >"$file.out" 2>&1 ||
     status=$?
   echo "$status" >"$file.status") &
}
# The run FILE ended with STATUS; yields its output.
ran() {
  local file=$1 status=$2
  [ "$(cat "$file.status")" = "$status" ] ||
    fail "try-host $(basename "$file") exited $(cat "$file.status"), not $status: $(cat "$file.out")"
  cat "$file.out"
}
runs=$work/runs
mkdir -p "$runs"

# Hosts that never ran: a DLL missing, the static runtime (whose host dies at
# the SDK's first throw: here its log file's folder is missing).
cp -r "$host/plain" "$work/no-dll"
rm "$work/no-dll/libwinpthread-1.dll"
variant "$work/static" 's|"host.log"|"missing\\\\host.log"|' "-static-libgcc -static-libstdc++"
# A host that calls for 30 s, to be ended in the middle of its call.
variant "$work/long-call" 's/Sleep(2000)/Sleep(30000)/'
# Hosts that link the media policy and set one action of their own, which
# --policy's default does not override: the classic player is paused.
own_action='s|#include "CMediaPlayerManager.h"|&\n#include "CMediaPolicy.h"|; s|^\( *\)std::puts("host: the call starts");|\1VexloMediaPolicy::CMediaPolicy::setAppAction(L"wmplayer.exe", VexloMediaPolicy::Pause);\n&|'
variant "$work/policy" "$own_action" -lVexloMediaPolicy
variant "$work/policy-long" "$own_action; s/Sleep(2000)/Sleep(30000)/" -lVexloMediaPolicy
grep -q 'setAppAction(L"wmplayer.exe"' "$work/policy/host.cpp" || fail "the policy host's variant sets nothing"
try_host_into "$runs/no-dll" "$work/no-dll/host.exe"
try_host_into "$runs/static" "$work/static/host.exe"
try_host_into "$runs/sessions" --player none --session host.exe --session MusicApp1:paused \
  --session MusicApp2:stopped "$host/plain/host.exe"
try_host_into "$runs/user" --user played --session MusicApp1 "$host/plain/host.exe"
try_host_into "$runs/ended" --session MusicApp1 --end-host-after 2 "$work/long-call/host.exe"
try_host_into "$runs/lowered" --policy lower:20 --silent-app playing --session MusicApp.exe \
  "$work/policy/host.exe"
try_host_into "$runs/muted-ended" --policy mute --silent-app playing --player none \
  --end-host-after 2 "$work/policy-long/host.exe"
try_host_into "$runs/silent-paused" --policy mute --silent-app paused --player none \
  "$work/policy/host.exe"
try_host_into "$runs/policy-unseen" --policy leave --silent-app playing "$host/plain/host.exe"
wait
out=$(ran "$runs/no-dll" 53)
expect_line "$out" "try-host: warning: libwinpthread-1.dll, which ..." "a DLL missing"
expect_line "$out" "Windows Media Player: not reached: the host did not run: a DLL it needs is missing (exit 53; Wine's loader: Library libwinpthread-1.dll ..." "a DLL missing"
out=$(ran "$runs/static" 3)
expect_line "$out" "Windows Media Player: not reached: the host ended with status 3 before it asked for a pause, ..." "the static runtime"
out=$(ran "$runs/sessions" 0)
expect_line "$out" "host.exe: left alone: the host's own session (its id is the host's file name)" "the host's own session"
expect_line "$out" "MusicApp1: left alone because it was paused: only playing sessions are paused" "--session MusicApp1:paused"
expect_line "$out" "MusicApp2: left alone because it was stopped: only playing sessions are paused" "--session MusicApp2:stopped"
! grep -q "^session pause" <<<"$out" || fail "a session that was not playing was paused: $out"
out=$(ran "$runs/user" 0)
expect_line "$out" "Windows Media Player: paused during the call, then taken over by the user (user play playing): left as they left it" "--user played"
expect_line "$out" "MusicApp1: paused during the call, then taken over by the user (user play playing): left as they left it" "--user played"
expect_line "$out" "play: player playing meanwhile, left alone..." "--user played"
out=$(ran "$runs/ended" 0)
expect_line "$out" "try-host: ending host.exe 2 s into its run, as the task manager does" "--end-host-after 2"
expect_line "$out" "Windows Media Player: paused during the call, resumed by the call guard after the host ended (--end-host-after 2): classic player: play posted to the remoting program" "--end-host-after 2"
expect_line "$out" "MusicApp1: paused during the call, resumed by the call guard after the host ended (--end-host-after 2): Resumed media session MusicApp1" "--end-host-after 2"
grep -q "for host [0-9]*: the host ended$" <<<"$out" || fail "--end-host-after 2: the guard's lines are not shown: $out"
! grep -q "Play media - start" <<<"$out" || fail "--end-host-after 2: the host lived to its resume: $out"
out=$(ran "$runs/lowered" 0)
expect_line "$out" "Windows Media Player: paused during the call and resumed after it" "the host's own action"
expect_line "$out" "MusicApp.exe: not paused: the host's policy lowers it to 20%; its audio session: lowered from 100% to 20% during the call and restored after it" "--policy lower:20"
expect_line "$out" "SilentApp.exe (no media session): lowered from 100% to 20% during the call and restored after it" "--policy lower:20"
expect_line "$out" "audio 0 20% unmuted" "--policy lower:20"
out=$(ran "$runs/muted-ended" 0)
expect_line "$out" "SilentApp.exe (no media session): muted during the call, restored by the call guard after the host ended (--end-host-after 2): restored the audio session of SilentApp.exe" "--policy mute, the host ended"
out=$(ran "$runs/silent-paused" 0)
expect_line "$out" "SilentApp.exe (no media session): left alone: it was paused, and only apps playing at the pause are lowered or muted" "--silent-app paused"
out=$(ran "$runs/policy-unseen" 0)
expect_line "$out" "try-host: warning: host.exe does not import VexloMediaPolicy.dll: --policy reaches its calls only if it loads that library itself (link -lVexloMediaPolicy)" "a host without the policy"
expect_line "$out" "SilentApp.exe (no media session): left playing: the host does not import VexloMediaPolicy.dll, so --policy did not reach its calls" "a host without the policy"
expect_line "$out" "Windows Media Player: paused during the call and resumed after it" "a host without the policy"

# Ctrl-C in the middle of the call, as a terminal sends it to try-host's
# process group (perl gives the background job the default SIGINT back):
# the host is ended, the guard resumes, and try-host ends soon with 130.
VEXLO_TEST_BOUND_SECONDS= setsid perl -e '$SIG{INT} = "DEFAULT"; exec @ARGV' \
  "$sdk/tools/try-host" --session MusicApp1 "$work/long-call/host.exe" >"$runs/ctrl-c.out" 2>&1 &
interrupted=$!
: >"$work/long-call/host.log"
for _ in $(seq 600); do
  grep -q "Paused media session" "$work/long-call/host.log" && break
  kill -0 "$interrupted" 2>/dev/null || break
  sleep 0.1
done
sleep 0.5
kill -INT -- "-$interrupted"
for _ in $(seq 150); do kill -0 "$interrupted" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$interrupted" 2>/dev/null; then
  fail "try-host ran on 15 s after Ctrl-C: $(cat "$runs/ctrl-c.out")"
  kill -KILL -- "-$interrupted" 2>/dev/null
fi
status=0
wait "$interrupted" || status=$?
[ "$status" -eq 130 ] || fail "try-host after Ctrl-C exited $status, not 130: $(cat "$runs/ctrl-c.out")"
out=$(cat "$runs/ctrl-c.out")
expect_line "$out" "MusicApp1: paused during the call, resumed by the call guard after the host ended (Ctrl-C): Resumed media session MusicApp1" "Ctrl-C"
expect_line "$out" "Windows Media Player: paused during the call, resumed by the call guard after the host ended (Ctrl-C): classic player: play posted to the remoting program" "Ctrl-C"

# A host at each subfolder's limit that README's table gives, and one
# character past it, for isExternal 0 and 1: the first reaches the player,
# the second logs the line the table gives.
row=$(grep -F "folder-limit-0" "$readme")
limits=("$(sed -n 's/.*<!-- folder-limit-0 -->\([0-9]*\)<!-- \/folder-limit-0 -->.*/\1/p' <<<"$row")"
        "$(sed -n 's/.*<!-- folder-limit-1 -->\([0-9]*\)<!-- \/folder-limit-1 -->.*/\1/p' <<<"$row")")
# The table's line, "`... could not be started, error N: ...`", as a pattern.
told=$(sed -n 's/^| `\.\.\. \(could not be started, error N: [^`]*\)`.*/\1/p' <<<"$row" |
         sed 's/error N/error [0-9]+/')
[ -n "${limits[0]}" ] && [ -n "${limits[1]}" ] && [ -n "$told" ] ||
  fail "README's table gives no folder limits and line for a long folder: $row"
variant "$work/external" 's/pauseMedia(0)/pauseMedia(1)/; s/playMedia(0)/playMedia(1)/'
# A copy of the host in a folder whose Windows name (Z: and the path) has
# LENGTH characters.
long_folder() {
  local from=$1 length=$2 folder=$work/long-$2 remaining part
  while remaining=$((length - ${#folder} - 2)) && [ "$remaining" -gt 0 ]; do
    part=$((remaining - 1))
    [ "$part" -le 50 ] || part=50
    [ $((remaining - 1 - part)) -ne 1 ] || part=49 # never a component of no letter
    folder=$folder/$(printf "%${part}s" | tr ' ' 'f')
  done
  [ $((${#folder} + 2)) -eq "$length" ] || { fail "cannot make a folder of $length characters"; return; }
  mkdir -p "$(dirname "$folder")"
  cp -r "$from" "$folder"
  echo "$folder"
}
for external in 0 1; do
  [ -n "${limits[$external]}" ] || continue
  from=$host/plain
  [ "$external" -eq 0 ] || from=$work/external
  for past in 0 1; do
    length=$((limits[external] + past))
    try_host_into "$runs/long-$external-$past" "$(long_folder "$from" "$length")/host.exe"
  done
done
wait
for external in 0 1; do
  [ -n "${limits[$external]}" ] || continue
  out=$(ran "$runs/long-$external-0" 0)
  expect_line "$out" "Windows Media Player: paused during the call and resumed after it" \
    "a host folder of ${limits[$external]} characters, isExternal $external"
  out=$(ran "$runs/long-$external-1" 0)
  grep -qE "Zovozaze rozo ZUR process $told\$" <<<"$out" ||
    fail "a host folder of $((limits[external] + 1)) characters, isExternal $external: no line '$told': $out"
  expect_line "$out" "Windows Media Player: not reached: the remoting program's path is too long (error ..." \
    "a host folder of $((limits[external] + 1)) characters, isExternal $external"
done

# Each shipped program's --help: its text, exit 0, and nothing else: no
# process left, no log line.
prefix=$work/help-prefix
bash "$sdk/tools/wine-prefix.sh" start "$prefix"
trap 'bash "$sdk/tools/wine-prefix.sh" stop "$prefix" >/dev/null 2>&1 || true' EXIT
for entry in "bin/Media Interface/ZovozazeRozoZUR.exe|it is not run by hand" \
             "bin/External/ZovozazeRozoZUR.exe|it is not run by hand" \
             "bin/VexloCallGuard.exe|it is not run by hand" \
             "standins/standin_player.exe|for the project's tests:"; do
  program=${entry%%|*}
  # Into a file, bounded: a program that went on serving would hold a pipe.
  status=0
  timeout 30 "$sdk/tools/wine-run.sh" "$prefix" "$sdk/$program" --help >"$work/help.txt" 2>&1 ||
    status=$?
  out=$(cat "$work/help.txt")
  [ "$status" -eq 0 ] || fail "$program --help exited $status: $out"
  grep -qF -- "${entry#*|}" <<<"$out" || fail "$program --help does not say '${entry#*|}': $out"
done
sleep 1 # a program that went on would be listed by now
source "$sdk/tools/wine-env.sh" "$prefix"
for p in /proc/[0-9]*; do
  { tr '\0' '\n' <"$p/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" || continue
  command=$({ tr '\0' ' ' <"$p/cmdline"; } 2>/dev/null)
  case $command in
  *ZovozazeRozoZUR* | *VexloCallGuard* | *standin_player*) fail "--help left running: $command" ;;
  esac
done
logs=$(find "$prefix/drive_c/users" -ipath '*/Vexlo/*' 2>/dev/null)
[ -z "$logs" ] || fail "--help wrote: $logs"
bash "$sdk/tools/wine-prefix.sh" stop "$prefix"

# A host whose output is piped finishes when it does: the remoting program it
# started, which outlives it, holds none of its output.
prefix=$work/prefix
bash "$sdk/tools/wine-prefix.sh" start "$prefix"
# However this part ends, nothing it started is left running.
trap 'bash "$sdk/tools/wine-prefix.sh" stop "$prefix" >/dev/null 2>&1 || true' EXIT
"$sdk/tools/wine-run.sh" "$prefix" "$sdk/standins/standin_player.exe" --record "$work/piped-player.txt" \
  >/dev/null 2>&1 &
for _ in $(seq 300); do grep -q '^ready' "$work/piped-player.txt" 2>/dev/null && break; sleep 0.1; done
(cd "$host/plain" && "$sdk/tools/wine-run.sh" "$prefix" ./host.exe | cat >"$work/piped.txt") &
pipeline=$!
for _ in $(seq 600); do kill -0 "$pipeline" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pipeline" 2>/dev/null; then
  fail "host.exe | cat did not finish within 60 s of the host: its output is held"
fi
bash "$sdk/tools/wine-prefix.sh" stop "$prefix" # ends the player, the remoting program, the server
wait "$pipeline" 2>/dev/null || true
grep -q "host: the call ends" "$work/piped.txt" || fail "the piped host's output is lost: $(cat "$work/piped.txt")"
[ "$failures" -eq 0 ] && echo "the SDK archive works as README says, built both ways"
[ "$failures" -eq 0 ]
