#!/usr/bin/env bash
# bash tools/sdk-archive.sh: builds what is missing, then packs the SDK as
# the build folder's dist/VexloMediaPlayerManager-<version>-win32.zip, its
# one folder of the same name, with the archive's SHA-256 beside it
# (...zip.sha256, checked by "sha256sum -c"). The version is the project's
# (CMakeLists.txt). Packed from a commit tagged v<version>, the archive's
# CHANGELOG.md dates that version's entry with the commit's date in place
# of "unreleased". Two builds of one commit pack to the same archive, byte
# for byte: the binaries carry no link time, and the archive's entries are
# in a fixed order, with fixed modes and the commit's time.
set -euo pipefail
case ${1:-} in
"") ;;
--help) sed -n '2,12p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
*) echo "sdk-archive.sh: unknown option $1 (it takes none; --help says what it does)" >&2; exit 2 ;;
esac
echo "sdk-archive.sh: building what is missing (its progress on standard error), then packing the SDK"
source "$(dirname "${BASH_SOURCE[0]}")/build.sh" >&2
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "sdk-archive.sh: no project version in $build/CMakeCache.txt" >&2; exit 1; }
name=VexloMediaPlayerManager-$version-win32
dist=$build/dist
stage=$dist/stage
rm -rf "$stage" "$dist/$name.zip" "$dist/$name.zip.sha256"
mkdir -p "$stage"
cmake --install "$build" --prefix "$stage/$name" >/dev/null
if git -C "$root" describe --exact-match --tags --match "v$version" HEAD >/dev/null 2>&1; then
  released=$(git -C "$root" log -1 --format=%cs HEAD)
  sed -i "s/^## $version (unreleased)\$/## $version ($released)/" "$stage/$name/CHANGELOG.md"
fi
committed=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct HEAD)}
find "$stage/$name" -type d -exec chmod 755 {} +
find "$stage/$name" -type f -perm -u+x -exec chmod 755 {} +
find "$stage/$name" -type f ! -perm -u+x -exec chmod 644 {} +
find "$stage/$name" -exec touch -h -d "@$committed" {} +
# zip keeps local times: read in UTC, the same on every machine.
(cd "$stage" && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X "../$name.zip" -@)
(cd "$dist" && sha256sum "$name.zip" >"$name.zip.sha256")
rm -rf "$stage"
echo "sdk-archive.sh: $dist/$name.zip ($(du -k "$dist/$name.zip" | cut -f1) KiB), its SHA-256 in $name.zip.sha256"
