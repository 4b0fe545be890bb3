#!/usr/bin/env bash
# Runs the long-path test from a copy of it in a folder whose Windows path passes MAX_PATH (260
# characters). Wine starts it so from the command line, where a Windows program's CreateProcess
# would not find it.
# Usage: long_path_test.sh WINE_RUN TEST_EXE
set -euo pipefail
wine_run=$1
exe=$2
dir=$(dirname "$exe")/long-path-$(printf 'a%.0s' $(seq 230))
rm -rf "$dir"
mkdir -p "$dir"
trap 'rm -rf "$dir"' EXIT
cp "$exe" "$dir/"
"$wine_run" "$dir/$(basename "$exe")"
