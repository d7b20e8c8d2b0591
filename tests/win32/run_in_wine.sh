#!/usr/bin/env bash
# Usage: [QUIZ_WINE_LOCALE=LOCALE] run_in_wine.sh PREFIX PROGRAM.exe [ARGUMENT...]
# Runs a Windows program under Wine in a private X server on a free display,
# and stops Wine and the X server again, whatever happened. The exit status
# is the program's.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/require-tools.sh"
source "$(dirname "$0")/../../scripts/lib/xvfb.sh"
prefix=$1
shift

require_tools wine wineserver Xvfb

work=$(mktemp -d)
cleanup() {
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  stop_private_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

start_private_xvfb "$work"

# A UTF-8 locale, so that Wine reads file names with umlauts as such; Wine
# takes the user's display language from it. QUIZ_WINE_LOCALE chooses another
# (de_DE.UTF-8, with LOCPATH where it was built).
WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all} LC_ALL=${QUIZ_WINE_LOCALE:-C.UTF-8} \
  wine "$@"
