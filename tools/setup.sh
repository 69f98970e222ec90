#!/usr/bin/env bash
# bash tools/setup.sh installs what building and testing the SDK needs on Debian 12: CMake, the
# i686 MinGW-w64 compilers, GoogleTest's sources, 32-bit Wine, clang-format and clang-tidy
# (the format check), and zip and unzip (the SDK archive). Quick when
# everything is already there; runs as root or through sudo.
set -euo pipefail
case ${1:-} in
"") ;;
--help) sed -n '2,5p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
*) echo "setup.sh: unknown option $1 (it takes none; --help says what it does)" >&2; exit 2 ;;
esac

packages=(cmake make g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix
          binutils-mingw-w64-i686 googletest wine wine32:i386 file
          clang-format clang-tidy zip unzip)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "setup: missing packages (${missing[*]}) and neither root nor sudo to install them" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}" >&2
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${as_root[@]}" dpkg --add-architecture i386
fi
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
