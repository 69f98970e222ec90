#!/usr/bin/env bash
# check-binary-contract.sh DLL EXPECTED_EXPORTS ALLOWED_IMPORTS EXPECTED_IMPORTS
# Reads the DLL's export and import tables, its list of static constructors
# and the exported interface table, and compares them with what the SDK
# promises. OBJDUMP, NM and CXXFILT name the toolchain's binutils.
set -uo pipefail
dll=$1 expected=$2 allowed=$3 expected_imports=$4
objdump=${OBJDUMP:?} nm=${NM:?} cxxfilt=${CXXFILT:?}
failed=0
fail() { echo "FAILED: $*"; failed=1; }
listed() { grep -v -e '^\s*#' -e '^\s*$' "$1"; }

headers=$("$objdump" -p "$dll") || { echo "FAILED: cannot read $dll"; exit 1; }

# Exports: the names in the name pointer table, demangled.
actual_exports=$(printf '%s\n' "$headers" |
  sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
  sed -n 's/^\s*\[ *[0-9]*\] //p' | "$cxxfilt" -n | sort)
if [ -z "$actual_exports" ]; then
  fail "no exported names read from $dll"
elif ! diff_out=$(diff <(listed "$expected" | sort) <(printf '%s\n' "$actual_exports")); then
  fail "exports differ from $expected (< expected, > built):"
  printf '%s\n' "$diff_out"
fi

# Imports: every module named is allowed, and the SDK's two are there.
actual_imports=$(printf '%s\n' "$headers" | sed -n 's/^\s*DLL Name: //p')
[ -n "$actual_imports" ] || fail "no imported modules read from $dll"
for module in $actual_imports; do
  listed "$allowed" | grep -qixF "$module" || fail "imports from $module, not in $allowed"
done
for module in VexloLogManager.dll CommonUtilities.dll; do
  printf '%s\n' "$actual_imports" | grep -qixF "$module" || fail "does not import from $module"
done

# Imports, function by function: exactly the table the SDK has always had.
actual_functions=$(printf '%s\n' "$headers" |
  awk '/^\tDLL Name: /{mod=$3} /^\t[0-9a-f]+\t +[0-9]+ +[^ ]+$/{print tolower(mod) " " $3}' | sort)
if ! diff_out=$(diff <(listed "$expected_imports" | sort) <(printf '%s\n' "$actual_functions")); then
  fail "imported functions differ from $expected_imports (< expected, > built):"
  printf '%s\n' "$diff_out"
fi

# Static construction: the adapter's source file's constants are constructed
# before the manager's, whose last step registers the release of the manager's
# instance, so unloading releases the instance first, then the manager's
# constants, then the adapter's. The runtime calls the constructor list from
# its end to its start.
symbols=$("$nm" "$dll")
address_of() { printf '%s\n' "$symbols" | awk -v name="$1" '$3 ~ name { print $1; exit }'; }
list=$(address_of '^___CTOR_LIST__$')
adapter=$(address_of '^__GLOBAL__sub_I_.*MediaPlayerAdapter7WMPImpl')
manager=$(address_of '^__GLOBAL__sub_I_.*VexloMediaPlayerManager19CMediaPlayerManager')
if [ -z "$list" ] || [ -z "$adapter" ] || [ -z "$manager" ]; then
  fail "constructor list or the constructors of the adapter and manager files not found"
else
  words=$("$objdump" -s --start-address=0x$list --stop-address=$(printf '0x%x' $((0x$list + 64))) "$dll" |
    awk '/^ [0-9a-f]+ /{ for (i = 2; i <= 5; i++) print $i }')
  position() { # index of the little-endian word holding address $1
    local target=${1,,} index=0 word
    for word in $words; do
      [ "${word:6:2}${word:4:2}${word:2:2}${word:0:2}" = "$target" ] && { echo $index; return; }
      index=$((index + 1))
    done
  }
  a=$(position "$adapter") m=$(position "$manager")
  if [ -z "$a" ] || [ -z "$m" ]; then
    fail "the adapter's or the manager's constructor is not in the constructor list"
  elif [ "$a" -le "$m" ]; then
    fail "the manager file's constants would be constructed before the adapter file's"
  fi
fi

# The exported IHSInterface table: offset, type information, the destructor's
# two slots (0 in an abstract class), then 39 pure operations, each of which
# must reach the runtime's pure-call handler rather than address 0.
table=$(address_of '^__ZTVN18HSAdapterInterface12IHSInterfaceE$')
handler=$(address_of '^___cxa_pure_virtual$')
if [ -z "$table" ] || [ -z "$handler" ]; then
  fail "the IHSInterface table or the pure-call handler is not in the DLL"
else
  slots=$("$objdump" -s --start-address=0x$table --stop-address=$(printf '0x%x' $((0x$table + 43 * 4))) "$dll" |
    awk '/^ [0-9a-f]+ /{ for (i = 2; i <= 5; i++) if (length($i) == 8 && $i ~ /^[0-9a-f]+$/) print $i }' | tail -n +5)
  handler_word=${handler,,}
  handler_word=${handler_word:6:2}${handler_word:4:2}${handler_word:2:2}${handler_word:0:2}
  pure=$(printf '%s\n' $slots | grep -c "^$handler_word$")
  [ "$pure" -eq 39 ] || fail "$pure of the 39 pure slots of the IHSInterface table reach the pure-call handler"
fi

[ $failed -eq 0 ] && echo "binary contract of $(basename "$dll"): exports, imports, construction order and pure slots as expected"
exit $failed
