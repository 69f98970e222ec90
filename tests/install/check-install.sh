#!/usr/bin/env bash
# check-install.sh SOURCE_DIR BUILD_DIR WORK_DIR WINEPREFIX
# Installs the SDK from the build and checks the tree (what it holds, its
# binaries stripped, bin/ small enough to copy beside every host build, the
# stand-ins outside bin/). Then follows README's host section literally: its
# host.cpp, built with CMake against the installed toolchain file and package
# and with the plain g++ line, run under Wine beside the installed stand-in
# player, which must be paused and resumed once; the remoting program, which
# outlives the host, is ended as README says.
set -euo pipefail
source_dir=$1 build_dir=$2 work=$3 prefix=$4
rm -rf "$work"
sdk="$work/sdk"
cmake --install "$build_dir" --prefix "$sdk" >/dev/null
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

for file in bin/VexloMediaPlayerManager.dll bin/VexloLogManager.dll bin/CommonUtilities.dll \
            bin/libgcc_s_dw2-1.dll bin/libstdc++-6.dll bin/libwinpthread-1.dll \
            "bin/Media Interface/ZovozazeRozoZUR.exe" bin/External/ZovozazeRozoZUR.exe \
            include/CMediaPlayerManager.h include/CLogManager.h include/SdkConstants.h \
            include/IHSInterface.h include/CommonUtilities.h \
            lib/libVexloMediaPlayerManager.dll.a lib/libVexloLogManager.dll.a \
            lib/libCommonUtilities.dll.a \
            lib/cmake/VexloMediaPlayerManager/VexloMediaPlayerManagerConfig.cmake \
            toolchain/i686-w64-mingw32.cmake standins/standin_player.exe; do
  [ -e "$sdk/$file" ] || fail "the install tree lacks $file"
done
# bin/ is what a host lays beside itself: the SDK's runtime and nothing else.
extra=$(cd "$sdk/bin" && find . -type f | grep -v -e '\.dll$' -e '/ZovozazeRozoZUR\.exe$' || true)
[ -z "$extra" ] || fail "bin/ holds more than the runtime: $extra"
[ "$(ls "$sdk/standins")" = standin_player.exe ] || fail "standins/ holds $(ls "$sdk/standins")"
while IFS= read -r -d '' binary; do
  sections=$("${OBJDUMP:-i686-w64-mingw32-objdump}" -h "$binary" | awk '$2 ~ /^\.debug/ {print $2}')
  [ -z "$sections" ] || fail "${binary#"$sdk/"} is not stripped: $(echo $sections)"
done < <(find "$sdk/bin" "$sdk/standins" -type f -print0)
bin_kib=$(du -sk "$sdk/bin" | cut -f1)
[ "$bin_kib" -lt 5120 ] || fail "bin/ is $bin_kib KiB, over 5 MiB"
[ "$failures" -eq 0 ] || exit 1

# README's host section, as a host developer would copy it.
host="$work/host"
mkdir -p "$host"
# The code block of README in LANGUAGE whose first line matches FIRST.
readme_block() {
  awk -v language="$1" -v first="$2" \
    '$0 == "```" language {getline; if ($0 ~ first) copy = 1} copy && /^```$/ {exit} copy' \
    "$source_dir/README.md"
}
readme_block cpp '^// host\.cpp' >"$host/host.cpp"
readme_block cmake '^# CMakeLists\.txt' >"$host/CMakeLists.txt"
grep -q 'int main' "$host/host.cpp" || { echo "FAILED: README has no host.cpp"; exit 1; }
grep -q 'find_package' "$host/CMakeLists.txt" || { echo "FAILED: README has no CMakeLists.txt"; exit 1; }
gxx_line=$(grep -m1 '^i686-w64-mingw32-g++-posix .*host\.cpp' "$source_dir/README.md")

cmake -S "$host" -B "$host/cmake-build" \
  -DCMAKE_TOOLCHAIN_FILE="$sdk/toolchain/i686-w64-mingw32.cmake" \
  -DCMAKE_PREFIX_PATH="$sdk" >/dev/null
cmake --build "$host/cmake-build" >/dev/null
mkdir -p "$host/plain"
(cd "$host/plain" && cp ../host.cpp . && eval "$gxx_line" && cp -r "$sdk/bin/." .)

# Runs one build of the host beside the stand-in player; the player's record
# must show one pause and one resume.
try_host() {
  local folder=$1 record="$1/player.txt" player
  "$source_dir/tools/wine-run.sh" "$prefix" "$sdk/standins/standin_player.exe" \
    --record "$record" >/dev/null &
  player=$!
  for _ in $(seq 300); do grep -q '^ready' "$record" 2>/dev/null && break; sleep 0.1; done
  grep -q '^ready' "$record" 2>/dev/null || fail "the stand-in player was not ready within 30 s"
  (cd "$folder" && VEXLO_TEST_BOUND_SECONDS=30 "$source_dir/tools/wine-run.sh" "$prefix" ./host.exe) ||
    fail "$folder/host.exe failed"
  # The remoting program outlives the host: ended as README tells an installer.
  "$source_dir/tools/wine-run.sh" "$prefix" taskkill /im ZovozazeRozoZUR.exe >/dev/null 2>&1 ||
    fail "taskkill found no remoting program after $folder/host.exe"
  kill "$player" 2>/dev/null || true
  wait "$player" 2>/dev/null || true
  local events
  events=$(tr -d '\r' <"$record" | grep '^appcommand' | cut -d' ' -f3- | paste -sd' ' || true)
  [ "$events" = "APPCOMMAND_MEDIA_PAUSE paused APPCOMMAND_MEDIA_PLAY playing" ] ||
    fail "$folder/host.exe: the player received '$events', not one pause and one resume"
  grep -q 'Message to media player for playing media' "$folder/host.log" ||
    fail "$folder/host.exe: host.log lacks the resume: $(cat "$folder/host.log" 2>/dev/null)"
}
try_host "$host/cmake-build"
try_host "$host/plain"
[ "$failures" -eq 0 ] && echo "the installed SDK works as README says, built both ways"
[ "$failures" -eq 0 ]
