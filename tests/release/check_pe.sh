#!/usr/bin/env bash
# What the PE headers of the executables promise a Windows user: they import system DLLs only
# (nothing to copy beside them), carry no link time (the same sources give the same bytes), and
# each has the subsystem it needs. --stripped: and no symbol table, as shipped.
# Usage: check_pe.sh OBJDUMP [--stripped] EXE:gui|cui...
set -u
objdump=$1
shift
stripped=0
if [ "${1:-}" = --stripped ]; then
  stripped=1
  shift
fi
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# DLLs that every Windows from 7 on has in its system folder.
system_dlls=(advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll
  oleaut32.dll shell32.dll shlwapi.dll user32.dll usp10.dll uxtheme.dll version.dll winmm.dll)

for arg in "$@"; do
  exe=${arg%:*}
  kind=${arg##*:}
  name=$(basename "$exe")
  # objdump prints times in the local zone.
  headers=$(TZ=UTC "$objdump" -p "$exe") || { fail "$name: objdump -p failed"; continue; }

  imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z')
  grep -qx kernel32.dll <<<"$imports" || fail "$name: no KERNEL32.dll among its imports: $imports"
  for dll in $imports; do
    [[ " ${system_dlls[*]} " == *" $dll "* ]] || fail "$name imports $dll, not a system DLL"
  done

  grep -q $'^Time/Date\t\tThu Jan  1 00:00:00 1970$' <<<"$headers" ||
    fail "$name: link time in the PE header: $(grep '^Time/Date' <<<"$headers")"
  # The resource directory's tables carry a time too.
  times=$(grep -o 'Time: [0-9a-f]*' <<<"$headers" | sort -u)
  if [ -z "$times" ]; then
    fail "$name: no resource directory"
  elif [ "$times" != "Time: 00000000" ]; then
    fail "$name: times in the resource directory: $times"
  fi

  case $kind in
    gui) want='(Windows GUI)' ;;
    cui) want='(Windows CUI)' ;;
    *) fail "$arg: say :gui or :cui"; continue ;;
  esac
  grep -q "^Subsystem.*$want" <<<"$headers" || fail "$name: $(grep '^Subsystem' <<<"$headers"), not $want"

  if [ $stripped -eq 1 ]; then
    "$objdump" -t "$exe" | grep -qx 'no symbols' || fail "$name still has a symbol table"
  fi
done
exit $failed
