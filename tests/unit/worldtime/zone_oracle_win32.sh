#!/usr/bin/env bash
# cities_win32_zones_long under Wine, then its New Year instants against the tz database.
# Usage: zone_oracle_win32.sh EMULATOR... TEST_EXE
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$@" >"$out"
status=$?
grep -v -e '^NEWYEAR' -e '^MIDNIGHT' "$out"
grep '^MIDNIGHT' "$out" | cut -f2 | sort | uniq -c | sed 's/^/minute before a 23:59:59.999 change: /'
python3 "$here/zone_oracle_win32.py" <"$out" || status=1
exit $status
