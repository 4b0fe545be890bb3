#!/usr/bin/env bash
# The Windows tallimer-cli.exe prints the same bytes, on both streams, with the same exit status as
# the native tallimer-cli, whose path the native build tree writes to NATIVE_PATH_FILE. Without
# that file or the program it names, the comparison fails: one that compares nothing must not pass.
# Usage: compare_cli.sh NATIVE_PATH_FILE EMULATOR... WINDOWS_CLI
set -u
# Wine reads the command line through the Unix locale: an ASCII one would mangle bytes past 0x7F.
export LC_ALL=C.UTF-8
path_file=$1
shift
windows=("$@")
if [ ! -f "$path_file" ]; then
  echo "FAIL: no $path_file: configure the native preset first" >&2
  exit 1
fi
read -r native <"$path_file"
if [ ! -x "$native" ]; then
  echo "FAIL: no native tallimer-cli at '$native': build the native preset first" >&2
  exit 1
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
# Without --city the Windows rows are the panel's stored cities: the prefix must have none.
if "${windows[@]:0:${#windows[@]}-1}" reg query 'HKCU\Software\Corvanta\tallimer\Cities' >/dev/null 2>&1; then
  echo "FAIL: the Wine prefix holds the panel's Cities key: tallimer-cli.exe does not show the built-in rows" >&2
  exit 1
fi

same() {
  "$native" "$@" >"$tmp/native.out" 2>"$tmp/native.err"
  local native_status=$?
  "${windows[@]}" "$@" >"$tmp/windows.out" 2>"$tmp/windows.err"
  local windows_status=$?
  if [ "$native_status" -ne "$windows_status" ]; then
    echo "FAIL: $* : exit status $windows_status on Windows, $native_status natively" >&2
    failed=1
  fi
  for stream in out err; do
    if ! cmp "$tmp/native.$stream" "$tmp/windows.$stream" >&2; then
      echo "FAIL: $* : standard $stream differs" >&2
      failed=1
    fi
  done
}

# same_zones PAIRS... -- ARGS...: each pair WINDOWS_KEY=IANA_NAME becomes one --city in each
# build, under the IANA name, so that both print the same bytes if their databases agree. Each run
# of differing lines is shown by its first and last instant and its first pair of lines.
same_zones() {
  local native_args=() windows_args=()
  while [ "$1" != -- ]; do
    windows_args+=(--city "${1#*=}=${1%%=*}")
    native_args+=(--city "${1#*=}=${1#*=}")
    shift
  done
  shift
  "$native" "${native_args[@]}" "$@" >"$tmp/native.out" 2>&1
  local native_status=$?
  "${windows[@]}" "${windows_args[@]}" "$@" >"$tmp/windows.out" 2>&1
  local windows_status=$?
  if [ "$native_status" -ne 0 ] || [ "$windows_status" -ne 0 ]; then
    echo "FAIL: ${windows_args[*]} $* : exit status $windows_status on Windows, $native_status natively" >&2
    head -3 "$tmp/native.out" "$tmp/windows.out" >&2
    failed=1
  elif ! cmp -s "$tmp/native.out" "$tmp/windows.out"; then
    echo "FAIL: ${windows_args[*]} $* : the zone databases differ:" >&2
    paste -d '\n' "$tmp/native.out" "$tmp/windows.out" | awk '
      function report() { print "  " first " to " last ", " n " lines; native: " a " | Windows: " b; n = 0 }
      NR % 2 { native = $0; next }
      $0 != native { if (!n) { first = substr(native, 1, 20); a = native; b = $0 }; n++; last = substr(native, 1, 20); next }
      n { report() }
      END { if (n) report() }' | head -10 >&2
    failed=1
  fi
}

# Windows' zones and the tz database's, minute for minute through 2024-2030, a year to a run.
# Zones whose rules changed after Wine 8 was made (Egypt, Greenland, Paraguay) are left out. Wine's
# year-by-year rules end with 2030; later years repeat 2030's, which for Santiago (the Sunday on or
# after 2 September and 2 April) lands a week off in some years, 2031 first.
for year in 2024 2025 2026 2027 2028 2029 2030; do
  range=(--from "$year-01-01T00:00Z" --to "$year-12-31T23:59Z" --step 60)
  same_zones 'India Standard Time=Asia/Kolkata' 'AUS Eastern Standard Time=Australia/Sydney' \
    'Nepal Standard Time=Asia/Kathmandu' 'Pacific SA Standard Time=America/Santiago' \
    'Chatham Islands Standard Time=Pacific/Chatham' -- "${range[@]}"
  same_zones 'New Zealand Standard Time=Pacific/Auckland' 'E. South America Standard Time=America/Sao_Paulo' \
    -- "${range[@]}"
done
same_zones 'India Standard Time=Asia/Kolkata' 'AUS Eastern Standard Time=Australia/Sydney' -- --at 2025-07-01T12:00Z

# A year of minutes.
same --from 2005-01-01T00:00Z --to 2005-12-31T23:59Z --step 60
# Every hour of the year of the new United States rule and of a year past 2038.
same --from 2007-01-01T00:00Z --to 2007-12-31T23:00Z --step 3600
same --from 2040-01-01T00:00Z --to 2040-12-31T23:00Z --step 3600
# Across the end of a 32-bit time_t, by odd seconds.
same --from 2038-01-19T00:00Z --to 2038-01-19T06:00Z --step 7
# The whole range of years, drifting through the hours of the day.
same --from 1970-01-01T00:00Z --to 9999-12-31T23:59:59Z --step 863999
same --at 2040-07-01T12:00Z
same --help
same --version
same --at 2005-13-01T00:00Z
same --from 2005-07-01T13:00Z --to 2005-07-01T12:00Z --step 60
same --bogus
# Control characters in an argument, shown escaped; UTF-8 as it is.
same --at $'2005-07-01T12:00Z\n\e[2J\t\\'
same --Köln
# Look-alikes of digits, 'Z' and '-', which the Windows code page's best fit once took for them.
same --at '２００５-07-01T12:00Ｚ'
same --at '2005−07−01T12:00Z'
same --from 2005-07-01T12:00Z --to 2005-07-01T13:00Z --step '６０'
# --city's errors that do not depend on the zone database.
same --city Sydney
same --city Sydney=
same --city $'Home=Mars\e[2J'
exit $failed
