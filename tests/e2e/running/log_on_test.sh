#!/usr/bin/env bash
# Log-off and log-on under Wine with "Start with &Windows" checked: the panel comes up again.
# `wineboot --end-session --shutdown` ends the session (every Wine process goes with it), and
# `wineboot -e` then starts a new one and runs the HKCU Run entries, as a log-on does; a driver
# still running in the old session would keep it alive and the entries' windows could not open.
# Usage: log_on_test.sh WINE_RUN DRIVER TALLIMER
set -uo pipefail
wine_run=$1
driver=$2
tallimer=$3

step() {
  "$wine_run" "$driver" --tallimer="$tallimer" --gtest_also_run_disabled_tests --gtest_filter="LogOnTest.$1"
}

status=0
step DISABLED_CheckTheEntry || status=1
if [ $status -eq 0 ]; then
  wineboot --end-session --shutdown >/dev/null 2>&1
  wineserver -w
  wineboot -e >/dev/null 2>&1
  step DISABLED_PanelAppears || status=1
fi
# Whatever failed, no Run entry and no clock outlive the test.
wine reg delete 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v Tallimer /f >/dev/null 2>&1 || true
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
exit $status
