#!/usr/bin/env bash
# The release as a Windows user downloads it: tools/package --check builds it twice from clean
# clones of HEAD and finds the two byte-identical; then the kept package is opened as a user
# would and every file in it is checked. The package managers' manifests are made for a URL of
# the test's own; tools/package --check has read them back already.
# Usage: check_package.sh SOURCE_DIR VERSION OBJDUMP EMULATOR VERSION_TEST
set -u
root=$1 version=$2 objdump=$3 emulator=$4 version_test=$5
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

url_base=https://downloads.example.org/tallimer
"$root/tools/package" --check --dist "$tmp/dist" --url-base "$url_base" ||
  { echo "FAIL: tools/package --check" >&2; exit 1; }

zip="tallimer-$version-win32.zip"
want=$(printf '%s\n' Corvanta.Tallimer.installer.yaml Corvanta.Tallimer.locale.en-US.yaml Corvanta.Tallimer.yaml \
  SHA256SUMS "$zip" tallimer.json | LC_ALL=C sort)
[ "$(LC_ALL=C ls "$tmp/dist")" = "$want" ] || fail "the package folder holds: $(ls "$tmp/dist")"
grep -qF "\"url\": \"$url_base/$zip\"" "$tmp/dist/tallimer.json" || fail "tallimer.json does not point at $url_base/$zip"
grep -Eqx "[0-9a-f]{64}  $zip" "$tmp/dist/SHA256SUMS" && [ "$(wc -l <"$tmp/dist/SHA256SUMS")" -eq 1 ] ||
  fail "SHA256SUMS is not one sha256sum line for $zip: $(cat "$tmp/dist/SHA256SUMS")"
(cd "$tmp/dist" && sha256sum --check --quiet SHA256SUMS) || fail "SHA256SUMS does not match $zip"

unzip -tq "$tmp/dist/$zip" >/dev/null || fail "$zip does not test as sound"
listing=$(unzip -Z1 "$tmp/dist/$zip")
[ "$listing" = $'tallimer.exe\ntallimer-cli.exe\nREADME.txt\nLICENSE.txt' ] || fail "$zip lists: $listing"
# Entry times are the last commit's (UTC, to the even second of a zip's clock).
epoch=$(git -C "$root" log -1 --format=%ct)
want_time=$(TZ=UTC date -d "@$((epoch - epoch % 2))" +%Y%m%d.%H%M%S)
times=$(unzip -ZT "$tmp/dist/$zip" | awk 'NF == 8 && $1 ~ /^-/ { print $7 }' | sort -u)
[ "$times" = "$want_time" ] || fail "entry times $times, not the last commit's $want_time"

mkdir "$tmp/user"
unzip -q "$tmp/dist/$zip" -d "$tmp/user" || fail "$zip does not unpack"
cd "$tmp/user" || exit 1

# Notepad on older Windows shows a file with bare LF line ends as one long line.
for text in README.txt LICENSE.txt; do
  [ -s "$text" ] || { fail "$text is empty"; continue; }
  ! grep -qv $'\r$' "$text" || fail "$text has lines without CR LF: $(grep -nv $'\r$' "$text" | head -3)"
  [ "$(tr -cd '\r' <"$text" | wc -c)" -eq "$(wc -l <"$text")" ] || fail "$text has a CR inside a line"
done
sed 's/$/\r/' "$root/LICENSE" | cmp -s - LICENSE.txt || fail "LICENSE.txt is not LICENSE with CR LF line ends"
head -1 README.txt | grep -qx "Corvanta Tallimer $version"$'\r' || fail "README.txt begins: $(head -1 README.txt)"
# What README.txt must tell a user: each menu entry as shown, each option, each key it writes.
for phrase in 'Options...' 'Cities...' 'Start with Windows' \
    '--at' '--from' '--to' '--step' '--city' '--version' '--help' \
    'HKEY_CURRENT_USER\Software\Corvanta\tallimer\Config' \
    'HKEY_CURRENT_USER\Software\Corvanta\tallimer\Cities' \
    'tallimer.ini' '[Config]' '[Cities]' \
    'HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run' \
    'reg delete "HKCU\Software\Corvanta\tallimer" /f' \
    'reg delete "HKCU\Software\Microsoft\Windows\CurrentVersion\Run" /v Tallimer /f'; do
  grep -qF -- "$phrase" README.txt || fail "README.txt does not say: $phrase"
done
! grep -q '@[A-Z_]*@\|&' README.txt || fail "README.txt keeps a placeholder or an &: $(grep -n '@[A-Z_]*@\|&' README.txt)"

bash "$here/check_pe.sh" "$objdump" --stripped tallimer.exe:gui tallimer-cli.exe:cui || failed=1
"$emulator" "$version_test" --gui=tallimer.exe --cli=tallimer-cli.exe || fail "the version resources of the package"
bash "$here/check_cli_version.sh" "$version" "$emulator" tallimer-cli.exe || failed=1
exit $failed
