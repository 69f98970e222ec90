#!/usr/bin/env bash
# bash tools/check-format.sh: fails, listing them, when tracked C++ sources differ from
# what clang-format makes of them with the project's .clang-format, or when clang-tidy
# finds unused code (.clang-tidy) in a translation unit of the build (build/ or VEXLO_BUILD_DIR).
set -euo pipefail
case ${1:-} in
"") ;;
--help) sed -n '2,4p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
*) echo "check-format.sh: unknown option $1 (it takes none; --help says what it does)" >&2; exit 2 ;;
esac
cd "$(dirname "${BASH_SOURCE[0]}")/.."
{ command -v clang-format && command -v clang-tidy; } >/dev/null || bash tools/setup.sh
unformatted=()
while IFS= read -r -d '' file; do
  clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(git ls-files -z '*.cpp' '*.h')
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "check-format: not formatted (clang-format -i FILE...): ${unformatted[*]}" >&2
  exit 1
fi
echo "check-format: every C++ source is formatted"

# clang-tidy reads the build's compile commands as the MinGW compiler runs
# them; it is told the target and the compiler's own C++ headers.
build=${VEXLO_BUILD_DIR:-build}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "check-format: no $build/compile_commands.json, so no unused-code check" \
       "(bash tools/build.sh configures one)"
  exit 0
fi
headers=$(dirname "$(i686-w64-mingw32-g++-posix -print-libgcc-file-name)")/include
# Each translation unit of ours, found in the compile commands (the tidy
# options are the .clang-tidy file's).
mapfile -t units < <(sed -n 's/^ *"file": "\(.*\.cpp\)",\{0,1\}$/\1/p' "$build/compile_commands.json" |
                     grep -E "^$PWD/(src|testing|tests|programs)/")
if ! printf '%s\0' "${units[@]}" |
    xargs -0 -P "$(nproc)" -n 8 clang-tidy -p "$build" --quiet \
      --extra-arg=--target=i686-w64-mingw32 --extra-arg=-nostdinc++ \
      --extra-arg=-isystem"$headers/c++" --extra-arg=-isystem"$headers/c++/i686-w64-mingw32" \
      --extra-arg=-isystem"$headers/c++/backward" >"$build/clang-tidy.txt" 2>&1; then
  grep -E 'error:|warning:' "$build/clang-tidy.txt" >&2 || cat "$build/clang-tidy.txt" >&2
  echo "check-format: clang-tidy found unused code (the lines above; all of it in $build/clang-tidy.txt)" >&2
  exit 1
fi
echo "check-format: clang-tidy finds no unused code in ${#units[@]} translation units"
