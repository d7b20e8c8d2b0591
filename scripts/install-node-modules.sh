#!/usr/bin/env bash
# Installs the Node modules of package.json (linkedom, the small DOM the web
# build writes the first window with; playwright-core and puppeteer-core,
# which drive Debian's Chromium and Firefox ESR in the browser tests and the
# web benchmark; axe-core, which audits the page in those tests) exactly as
# package-lock.json pins them, unless they are installed already.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/require-tools.sh
require_tools node npm

# npm ci leaves this copy of the lock behind; it is newer than the lock itself
# as long as nothing changed since.
installed=node_modules/.package-lock.json
if [ -f "$installed" ] && [ "$installed" -nt package-lock.json ]; then
  exit 0
fi
# The tests drive the system's Chromium: no browser of its own is fetched.
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
