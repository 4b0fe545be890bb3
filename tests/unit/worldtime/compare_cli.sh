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
exit $failed
