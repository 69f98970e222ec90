#!/usr/bin/env bash
# check-install.sh SOURCE_DIR BUILD_DIR WORK_DIR WINEPREFIX
# Installs the SDK from the build, checks the tree, builds the host project in
# host/ against it with the cross toolchain, and runs that host under Wine.
set -euo pipefail
source_dir=$1 build_dir=$2 work=$3 prefix=$4
rm -rf "$work"
sdk="$work/sdk"
cmake --install "$build_dir" --prefix "$sdk" >/dev/null

missing=0
for file in bin/VexloMediaPlayerManager.dll bin/VexloLogManager.dll bin/CommonUtilities.dll \
            bin/libgcc_s_dw2-1.dll bin/libstdc++-6.dll bin/libwinpthread-1.dll \
            "bin/Media Interface/ZovozazeRozoZUR.exe" bin/External/ZovozazeRozoZUR.exe \
            include/CMediaPlayerManager.h include/CLogManager.h include/SdkConstants.h \
            include/IHSInterface.h include/CommonUtilities.h \
            lib/libVexloMediaPlayerManager.dll.a lib/libVexloLogManager.dll.a \
            lib/libCommonUtilities.dll.a \
            lib/cmake/VexloMediaPlayerManager/VexloMediaPlayerManagerConfig.cmake; do
  [ -e "$sdk/$file" ] || { echo "FAILED: the install tree lacks $file"; missing=1; }
done
[ $missing -eq 0 ] || exit 1

cmake -S "$source_dir/tests/install/host" -B "$work/host-build" \
  -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/i686-w64-mingw32.cmake" \
  -DCMAKE_PREFIX_PATH="$sdk" >/dev/null
cmake --build "$work/host-build" >/dev/null
"$source_dir/tools/wine-run.sh" "$prefix" "$work/host-build/sdk_host.exe"
