#!/usr/bin/env bash
# Usage: play-windows.sh PROGRAM.exe PREFIX
# Plays the Windows program under Wine on this desktop, in a Wine prefix of
# its own (PREFIX), made on the first start, and without Wine's messages for
# developers (WINEDEBUG=-all) or its report on making the prefix.
set -euo pipefail
here=$(dirname "$0")
source "$here/lib/require-tools.sh"
program=$1
prefix=$2
require_tools wine wineboot wineserver

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "error: the Windows program needs a desktop, but DISPLAY and WAYLAND_DISPLAY are not set;" \
    "start make run-windows in a terminal on the desktop" >&2
  exit 1
fi

# No .NET or HTML engine: the quiz needs neither, and Wine would offer to
# download them.
export WINEPREFIX=$(realpath -m "$prefix") WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Making a Wine prefix for the quiz in $prefix; the first start of a new prefix takes some seconds..."
  mkdir -p "$WINEPREFIX"
  if ! wineboot --init >"$WINEPREFIX/wineboot.log" 2>&1 || ! wineserver --wait; then
    cat "$WINEPREFIX/wineboot.log" >&2
    echo "error: Wine could not make its prefix in $prefix; the lines above say why" >&2
    exit 1
  fi
fi

# With WINEDEBUG=-all Wine says nothing of its own while the quiz runs; what
# it said while making the prefix is in the prefix's wineboot.log.
exec bash "$here/play.sh" wine "$program"
