#!/usr/bin/env bash
# Usage: install-node-modules.sh [page|all]
# Installs the Node modules of package.json exactly as package-lock.json pins
# them, unless they are installed already:
#   page  the dependencies alone: linkedom, the small DOM the web build writes
#         the first window with, and google-closure-compiler-linux, which
#         shortens the program's script (make web)
#   all   the devDependencies too (the default): playwright-core and
#         puppeteer-core, which drive Debian's Chromium and Firefox ESR in the
#         browser tests and the web benchmark; axe-core, which audits the page
#         in those tests; Lighthouse
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/require-tools.sh
require_tools node npm

wanted=${1:-all}
case $wanted in
  page) omit=(--omit=dev) ;;
  all) omit=() ;;
  *)
    echo "usage: $0 [page|all]" >&2
    exit 2
    ;;
esac

# Which set was installed, written once npm ci has finished; npm ci removes
# node_modules first, so the note never outlives its modules. It must be
# newer than the lock: a lock changed since asks for a new install.
installed=node_modules/.quiz-module-set
if [ -f "$installed" ] && [ "$installed" -nt package-lock.json ]; then
  case $wanted:$(cat "$installed") in
    page:page | page:all | all:all) exit 0 ;;
  esac
fi
# The tests drive the system's Chromium: no browser of its own is fetched.
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund "${omit[@]}"
echo "$wanted" >"$installed"
