#!/usr/bin/env bash
# bash tools/check-format.sh: fails, listing them, when tracked C++ sources differ from
# what clang-format makes of them with the project's .clang-format.
set -euo pipefail
case ${1:-} in
"") ;;
--help) sed -n '2,3p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
*) echo "check-format.sh: unknown option $1 (it takes none; --help says what it does)" >&2; exit 2 ;;
esac
cd "$(dirname "${BASH_SOURCE[0]}")/.."
command -v clang-format >/dev/null || bash tools/setup.sh
unformatted=()
while IFS= read -r -d '' file; do
  clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(git ls-files -z '*.cpp' '*.h')
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "check-format: not formatted (clang-format -i FILE...): ${unformatted[*]}" >&2
  exit 1
fi
echo "check-format: every C++ source is formatted"
