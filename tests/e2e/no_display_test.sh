#!/usr/bin/env bash
# tallimer.exe with no display to open its panel on: a failing exit status, and exactly one line
# on standard error that says why; nothing on standard output.
# The Wine session learns its display when it starts, so this one starts without any: the
# session of the prefix is ended first (this test runs alone, label "no-display").
# Usage: no_display_test.sh WINE_RUN TALLIMER
set -u
wine_run=$1
tallimer=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
# Wine's own diagnostics are not the program's: they stay off.
env -u DISPLAY -u WAYLAND_DISPLAY WINEDEBUG=-all timeout 60 "$wine_run" "$tallimer" >"$tmp/out" 2>"$tmp/err"
status=$?
failed=0
[ $status -ne 0 ] || { echo "FAIL: exit status 0 without a panel" >&2; failed=1; }
[ $status -ne 124 ] || { echo "FAIL: still running after 60 s" >&2; failed=1; }
lines=$(wc -l <"$tmp/err")
[ "$lines" -eq 1 ] || { echo "FAIL: $lines lines on standard error:" >&2; cat "$tmp/err" >&2; failed=1; }
grep -q '^Tallimer: the clock panel could not be created: .' "$tmp/err" ||
  { echo "FAIL: no reason given: $(cat "$tmp/err")" >&2; failed=1; }
[ ! -s "$tmp/out" ] || { echo "FAIL: wrote to standard output: $(cat "$tmp/out")" >&2; failed=1; }
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
[ $failed -ne 0 ] || echo "exit status $status: $(cat "$tmp/err")"
exit $failed
