#!/usr/bin/env bash
# Usage: run_in_wine.sh PREFIX PROGRAM.exe [ARGUMENT...]
# Runs a Windows program under Wine in a private X server on a free display,
# and stops Wine and the X server again, whatever happened. The exit status
# is the program's.
set -euo pipefail
prefix=$1
shift

for tool in wine wineserver Xvfb; do
  if ! command -v "$tool" >/dev/null; then
    echo "error: $tool is missing; run scripts/install-deps.sh (packages wine, wine64, xvfb)" >&2
    exit 1
  fi
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  grep -q . "$work/display" 2>/dev/null && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "error: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
grep -q . "$work/display" || { echo "error: Xvfb reported no display" >&2; exit 1; }

# A UTF-8 locale, so that Wine reads file names with umlauts as such.
DISPLAY=":$(head -n1 "$work/display")" WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all} LC_ALL=C.UTF-8 \
  wine "$@"
