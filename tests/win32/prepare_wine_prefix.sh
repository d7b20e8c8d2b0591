#!/usr/bin/env bash
# Usage: prepare_wine_prefix.sh PREFIX
# Makes a fresh Wine prefix for the scenarios of this test run, without the
# .NET and HTML engines nobody here needs (their installers would ask).
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/require-tools.sh"
prefix=$1

require_tools wine wineboot wineserver

export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null || true' EXIT
rm -rf "$prefix"
wineboot --init
# Windows not handed to an X window manager: there is none in the test's X
# server, and Wine would wait in vain for one on every hide.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null
wineserver --wait
test -f "$prefix/system.reg" || { echo "error: wineboot made no prefix in $prefix" >&2; exit 1; }
echo "Wine prefix ready: $prefix"
