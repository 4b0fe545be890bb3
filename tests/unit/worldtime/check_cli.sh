#!/usr/bin/env bash
# tallimer-cli as a program: the exact bytes of its output, its exit statuses and its one-line
# errors. VERSION is the project's version, which --version must print.
# Usage: check_cli.sh VERSION [EMULATOR...] CLI
set -u
# Wine reads the command line through the Unix locale: an ASCII one would mangle bytes past 0x7F.
export LC_ALL=C.UTF-8
version=$1
shift
cli=("$@")
tmp=$(mktemp -d)
cleanups=("rm -rf '$tmp'")
trap 'for c in "${cleanups[@]}"; do eval "$c"; done' EXIT
failed=0

fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# expect STATUS EXPECTED_OUT ARGS...: the run gives STATUS and exactly EXPECTED_OUT on standard output.
expect() {
  local want_status=$1 want_out=$2
  shift 2
  "${cli[@]}" "$@" >"$tmp/out" 2>"$tmp/err"
  local status=$?
  printf '%s' "$want_out" >"$tmp/want"
  [ "$status" -eq "$want_status" ] || fail "$* : exit status $status, not $want_status"
  cmp -s "$tmp/out" "$tmp/want" || { fail "$* : standard output differs:"; od -c "$tmp/out" | head -20 >&2; }
}

# expect_error EXPECTED_ERR ARGS...: status 2, nothing on standard output, and exactly the line
# "tallimer-cli: EXPECTED_ERR" on standard error.
expect_error() {
  local want_err=$1
  shift
  expect 2 '' "$@"
  printf 'tallimer-cli: %s\n' "$want_err" >"$tmp/want_err"
  cmp -s "$tmp/err" "$tmp/want_err" || fail "$* : standard error: $(cat "$tmp/err")"
}

# Line ends stay "\n" (no "\r\n" from a text-mode stream), and the year 2040 is right.
expect 0 $'gmt  12:00  Fri\nLos Angeles\t  5:00\tFri\nNew York\t  8:00\tFri\nLondon\t13:00\tFri\nBerlin\t14:00\tFri\nTokyo\t21:00\tFri\n' \
  --at 2005-07-01T12:00Z
expect 0 $'gmt  12:00  Sun\nLos Angeles\t  5:00\tSun\nNew York\t  8:00\tSun\nLondon\t13:00\tSun\nBerlin\t14:00\tSun\nTokyo\t21:00\tSun\n' \
  --at 2040-07-01T12:00Z
expect 0 $'2040-03-11T09:59:00Z\t  1:59\tSun\t  5:59\tSun\t  9:59\tSun\t10:59\tSun\t18:59\tSun\n2040-03-11T10:00:00Z\t  3:00\tSun\t  6:00\tSun\t10:00\tSun\t11:00\tSun\t19:00\tSun\n' \
  --from 2040-03-11T09:59Z --to 2040-03-11T10:00Z --step 60

# Bad input: status 2, nothing on standard output, one line on standard error.
expect 2 '' --at 2005-13-01T00:00Z
[ "$(wc -l <"$tmp/err")" -eq 1 ] && grep -q -- "--at" "$tmp/err" || fail "--at 2005-13-01T00:00Z : standard error: $(cat "$tmp/err")"
expect 2 '' --from 2005-07-01T12:00Z --to 2005-07-01T13:00Z --step 0
[ "$(wc -l <"$tmp/err")" -eq 1 ] && grep -q -- "--step" "$tmp/err" || fail "--step 0 : standard error: $(cat "$tmp/err")"
# What the user typed comes back escaped, still on one line.
expect_error "--at: bad instant '2005-07-01T12:00Z\\n\\x1b[2J': not of the form YYYY-MM-DDTHH:MM[:SS]Z" \
  --at $'2005-07-01T12:00Z\n\e[2J'
# Look-alikes of digits, 'Z' and '-' are not them (the Windows code page's best fit once made them so).
expect_error "--at: bad instant '２００５-07-01T12:00Ｚ': not of the form YYYY-MM-DDTHH:MM[:SS]Z" \
  --at '２００５-07-01T12:00Ｚ'
expect_error "--at: bad instant '2005−07−01T12:00Z': not of the form YYYY-MM-DDTHH:MM[:SS]Z" \
  --at '2005−07−01T12:00Z'
expect_error "--step: bad value '６０': a whole number of seconds, 1 to 1000000000000" \
  --from 2005-07-01T12:00Z --to 2005-07-01T13:00Z --step '６０'

# Now: the UTC line and five rows.
"${cli[@]}" >"$tmp/out" 2>"$tmp/err" || fail "no arguments: exit status $?"
[ "$(wc -l <"$tmp/out")" -eq 6 ] && head -c 5 "$tmp/out" | grep -q '^gmt  $' || fail "no arguments: $(cat "$tmp/out")"

"${cli[@]}" --help >"$tmp/out" 2>"$tmp/err" || fail "--help: exit status $?"
grep -q '^Usage: tallimer-cli' "$tmp/out" || fail "--help: no usage"
expect_error "--help cannot be used with other arguments" extra --help
expect 0 "tallimer-cli $version"$'\n' --version
expect_error "--version cannot be used with other arguments" --version extra

# --city: ZONE is a Windows zone key in tallimer-cli.exe and an IANA name in the native build.
if [[ ${cli[-1]} == *.exe ]]; then
  emulator=("${cli[@]:0:${#cli[@]}-1}")
  kolkata='India Standard Time' sydney='AUS Eastern Standard Time' sao_paulo='E. South America Standard Time'
  kyiv='FLE Standard Time' tokyo='Tokyo Standard Time' other_build=Asia/Kolkata
  new_york='Eastern Standard Time' berlin='W. Europe Standard Time'
  sydney_place=Canberra  # the first place of "(UTC+10:00) Canberra, Melbourne, Sydney"
else
  emulator=()
  kolkata=Asia/Kolkata sydney=Australia/Sydney sao_paulo=America/Sao_Paulo kyiv=Europe/Kyiv tokyo=Asia/Tokyo
  new_york=America/New_York berlin=Europe/Berlin
  other_build='India Standard Time' sydney_place=Sydney
fi
# Names in any script come out exactly, the rows in the order given; an empty name takes the zone's first place.
expect 0 $'gmt  12:00  Tue\nHome 🏠\t17:30\tTue\nSão Paulo\t  9:00\tTue\nКиїв\t15:00\tTue\n東京\t21:00\tTue\n'"$sydney_place"$'\t22:00\tTue\n' \
  --city "Home 🏠=$kolkata" --city "São Paulo=$sao_paulo" --city "Київ=$kyiv" --city "東京=$tokyo" --city "=$sydney" \
  --at 2025-07-01T12:00Z
# Sydney leaves daylight time at 16:00 UTC.
expect 0 $'2025-04-05T15:59:00Z\t  2:59\tSun\t21:29\tSat\n2025-04-05T16:00:00Z\t  2:00\tSun\t21:30\tSat\n' \
  --city "Sydney=$sydney" --city "=$kolkata" --from 2025-04-05T15:59Z --to 2025-04-05T16:00Z --step 60
expect_error "--city: unknown time zone 'Mars\\x1b[2J'" --city $'Home=Mars\e[2J'
expect_error "--city: unknown time zone '$other_build'" --city "Home=$other_build"
# The name is everything before the last '=', and may begin with "--".
expect 0 $'gmt  12:00  Tue\na=b\t17:30\tTue\n--x\t17:30\tTue\n' \
  --city "a=b=$kolkata" --city "--x=$kolkata" --at 2025-07-01T12:00Z
# A long argument (Windows takes a command line of up to 32,767 characters) comes back as 64
# characters and an ellipsis.
long_zone=$(head -c 30000 /dev/zero | tr '\0' x)
expect_error "--city: unknown time zone '${long_zone:0:64}…'" --city "Home=$long_zone"
# After 2037 (where the compiled tz files list no more changes) each zone's own rules, in both builds.
expect 0 $'gmt  12:00  Thu\nNew York\t  8:00\tThu\nSydney\t22:00\tThu\nBerlin\t14:00\tThu\n' \
  --city "New York=$new_york" --city "Sydney=$sydney" --city "Berlin=$berlin" --at 2038-07-01T12:00Z
if [ ${#emulator[@]} -eq 0 ]; then
  # A zone is a name of the tz database's tables, not any file of the zone folder: not the
  # machine's own zone, zic's default rules, "Factory" or a path. A link is a name of the tables.
  for zone in localtime posixrules Factory /usr/share/zoneinfo/Europe/Berlin right/Europe/Berlin ../zoneinfo/UTC; do
    expect_error "--city: unknown time zone '$zone'" --city "Home=$zone" --at 2025-07-01T12:00Z
  done
  expect 0 $'gmt  12:00  Tue\nEastern\t  8:00\tTue\n' --city =US/Eastern --at 2025-07-01T12:00Z
fi
expect_error "--city: bad value 'Sydney': not of the form NAME=ZONE" --city Sydney
expect_error "--city: bad value 'Sydney=': no zone after '='" --city Sydney=
# Twelve cities are the panel's most rows; a thirteenth is refused.
twelve=()
for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do twelve+=(--city "K=$kolkata"); done
expect 0 "gmt  12:00  Tue$(printf '\nK\t17:30\tTue%.0s' 1 2 3 4 5 6 7 8 9 10 11 12)"$'\n' \
  "${twelve[@]}" --at 2025-07-01T12:00Z
expect_error "--city is given more than twelve times: the panel has at most twelve rows" "${twelve[@]}" --city "=$kolkata"

if [ ${#emulator[@]} -gt 0 ]; then
  # Without --city, tallimer-cli.exe shows the panel's stored cities: the Cities key of tallimer.exe,
  # written here as its Cities dialog writes it (row 3 left built-in, row 4 a zone Windows lacks).
  reg() { "${emulator[@]}" reg "$@" >/dev/null 2>&1; }
  # The test prefix is left as it was: the first of these keys that did not exist goes again.
  for key in 'HKCU\Software\Corvanta' 'HKCU\Software\Corvanta\tallimer' 'HKCU\Software\Corvanta\tallimer\Cities'; do
    if ! reg query "$key"; then
      cleanups+=("reg delete '$key' /f")
      break
    fi
  done
  cities='HKCU\Software\Corvanta\tallimer\Cities'
  reg delete "$cities" /f
  reg add "$cities" /v Name1 /t REG_SZ /d 'Home 🏠' /f &&
    reg add "$cities" /v Zone1 /t REG_SZ /d "$kolkata" /f &&
    reg add "$cities" /v Zone2 /t REG_SZ /d "$sydney" /f &&
    reg add "$cities" /v Name4 /t REG_SZ /d 'Mars' /f &&
    reg add "$cities" /v Zone4 /t REG_SZ /d 'Mars Standard Time' /f &&
    reg add "$cities" /v Name5 /t REG_SZ /d '東京' /f &&
    reg add "$cities" /v Zone5 /t REG_SZ /d "$tokyo" /f || fail "cannot write $cities"
  expect 0 $'gmt  12:00  Tue\nHome 🏠\t17:30\tTue\nCanberra\t22:00\tTue\nLondon\t13:00\tTue\nBerlin\t14:00\tTue\n東京\t21:00\tTue\n' \
    --at 2025-07-01T12:00Z
  expect 0 $'2025-07-01T12:00:00Z\t17:30\tTue\t22:00\tTue\t13:00\tTue\t14:00\tTue\t21:00\tTue\n' \
    --from 2025-07-01T12:00Z --to 2025-07-01T12:00Z --step 60
  # --city takes their place.
  expect 0 $'gmt  12:00  Tue\nA\t17:30\tTue\n' --city "A=$kolkata" --at 2025-07-01T12:00Z
  # Working hours stored beside the cities, as minutes after midnight. With the default 9:00-17:00
  # Sydney's day ends before London's begins; from 7:00 to 22:00 all five meet from 6:00 to 12:00 UTC.
  expect 1 '' --next-common --at 2025-07-01T12:00Z
  grep -qx 'tallimer-cli: no common working hour in the 14 days after 2025-07-01T12:00:00Z' "$tmp/err" ||
    fail "--next-common without a common hour: standard error: $(cat "$tmp/err")"
  reg add "$cities" /v WorkStart /t REG_DWORD /d 420 /f && reg add "$cities" /v WorkEnd /t REG_DWORD /d 1320 /f ||
    fail "cannot write the working hours"
  expect 0 $'2025-07-02T06:00:00Z\n' --next-common --at 2025-07-01T12:00Z
  # A start after the end reads as the default hours.
  reg add "$cities" /v WorkStart /t REG_DWORD /d 1400 /f || fail "cannot write the working hours"
  expect 1 '' --next-common --at 2025-07-01T12:00Z
  # Count says how many rows: eight, of which row 7's zone Windows lacks is left out; then one.
  reg add "$cities" /v Count /t REG_DWORD /d 8 /f &&
    reg add "$cities" /v Name6 /t REG_SZ /d 'Kyiv' /f &&
    reg add "$cities" /v Zone6 /t REG_SZ /d "$kyiv" /f &&
    reg add "$cities" /v Name7 /t REG_SZ /d 'Mars' /f &&
    reg add "$cities" /v Zone7 /t REG_SZ /d 'Mars Standard Time' /f &&
    reg add "$cities" /v Name8 /t REG_SZ /d 'Sydney' /f &&
    reg add "$cities" /v Zone8 /t REG_SZ /d "$sydney" /f || fail "cannot write $cities"
  expect 0 $'gmt  12:00  Tue\nHome 🏠\t17:30\tTue\nCanberra\t22:00\tTue\nLondon\t13:00\tTue\nBerlin\t14:00\tTue\n東京\t21:00\tTue\nKyiv\t15:00\tTue\nSydney\t22:00\tTue\n' \
    --at 2025-07-01T12:00Z
  reg add "$cities" /v Count /t REG_DWORD /d 1 /f || fail "cannot write $cities"
  expect 0 $'gmt  12:00  Tue\nHome 🏠\t17:30\tTue\n' --at 2025-07-01T12:00Z
  reg delete "$cities" /f
  # A zone that exists but whose record cannot be read (month 13): refused, one line and exit 2.
  broken='HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion\Time Zones\Tallimer Broken CLI Zone'
  cleanups+=("reg delete '$broken' /f")
  reg add "$broken" /v TZI /t REG_BINARY /d c4ffffff00000000c4ffffff00000d000000050003000000000000000000030000000500020000000000000000 /f &&
    reg add "$broken" /v Std /t REG_SZ /d 'Tallimer Broken CLI Zone' /f &&
    reg add "$broken" /v Dlt /t REG_SZ /d 'Tallimer Broken CLI Zone Daylight' /f &&
    reg add "$broken" /v Display /t REG_SZ /d '(UTC+01:00) Broken Place' /f || fail "cannot write $broken"
  expect_error "cannot read the rules of time zone 'Tallimer Broken CLI Zone'" \
    --city 'B=Tallimer Broken CLI Zone' --at 2025-07-01T12:00Z
  reg delete "$broken" /f
  expect 0 $'gmt  12:00  Tue\nLos Angeles\t  5:00\tTue\nNew York\t  8:00\tTue\nLondon\t13:00\tTue\nBerlin\t14:00\tTue\nTokyo\t21:00\tTue\n' \
    --at 2025-07-01T12:00Z
fi

# A failed write ends the run at once: status 1 and one line. Every second of every year takes a
# day to write, so timeout ends a run that goes on; its own status is 124.
whole_range=(--from 1970-01-01T00:00Z --to 9999-12-31T23:59Z --step 1)
printf 'tallimer-cli: cannot write the output\n' >"$tmp/want_err"
timeout 60 "${cli[@]}" "${whole_range[@]}" >/dev/full 2>"$tmp/err"
status=$?
[ "$status" -eq 1 ] || fail ">/dev/full: exit status $status, not 1"
cmp -s "$tmp/err" "$tmp/want_err" || fail ">/dev/full: standard error: $(cat "$tmp/err")"
# A reader that stops after one line. SIGPIPE is ignored, as Wine has none: the write itself fails.
printf '1970-01-01T00:00:00Z\t16:00\tWed\t19:00\tWed\t  0:00\tThu\t  1:00\tThu\t  9:00\tThu\n' >"$tmp/want"
timeout 60 bash -c 'trap "" PIPE; "${@:3}" 2>"$1" | head -1 >"$2"; exit "${PIPESTATUS[0]}"' _ \
  "$tmp/err" "$tmp/out" "${cli[@]}" "${whole_range[@]}"
status=$?
[ "$status" -eq 1 ] || fail "| head -1: exit status $status, not 1"
cmp -s "$tmp/err" "$tmp/want_err" || fail "| head -1: standard error: $(cat "$tmp/err")"
cmp -s "$tmp/out" "$tmp/want" || fail "| head -1: standard output: $(cat "$tmp/out")"

exit $failed
