#!/usr/bin/env bash
# tallimer-cli --version: exactly one line with the version of project(), exit status 0, nothing
# on standard error. Usage: check_cli_version.sh VERSION [EMULATOR...] CLI
set -u
version=$1
shift
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$@" --version >"$tmp/out" 2>"$tmp/err"
status=$?
failed=0
[ $status -eq 0 ] || { echo "FAIL: --version: exit status $status" >&2; failed=1; }
printf 'tallimer-cli %s\n' "$version" >"$tmp/want"
cmp -s "$tmp/out" "$tmp/want" || { echo "FAIL: --version printed:" >&2; od -c "$tmp/out" | head >&2; failed=1; }
[ ! -s "$tmp/err" ] || { echo "FAIL: --version wrote to standard error: $(cat "$tmp/err")" >&2; failed=1; }
exit $failed
