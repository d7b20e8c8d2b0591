#!/usr/bin/env bash
# Usage: lint_debian_package.sh PACKAGES_DIR
# Has Debian's policy checker judge what dpkg-buildpackage made into
# PACKAGES_DIR, as a Debian maintainer would before an upload: lintian with
# --pedantic --info on the .changes (the packages and their .buildinfo).
# Any error (E:) or warning (W:), and any hardening tag at all, fails;
# informational (I:) and pedantic (P:) notes are shown, not counted.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/require-tools.sh"
packages=$1

require_tools lintian

changes=("$packages"/*.changes)
[ ${#changes[@]} -eq 1 ] && [ -f "${changes[0]}" ] || { echo "FAIL: expected one .changes in $packages, got: ${changes[*]}" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Only a failure of lintian itself ends it with a status other than 0; the
# tags decide. No configuration of the machine changes what it reports.
lintian --no-cfg --fail-on none --pedantic --info "${changes[0]}" >"$work/lintian.log" 2>&1 \
  || { cat "$work/lintian.log" >&2; echo "error: lintian could not check the packages" >&2; exit 1; }
cat "$work/lintian.log"
if grep -qE '^[EW]: |hardening' "$work/lintian.log"; then
  echo "FAIL: lintian reports errors, warnings or missing hardening:" >&2
  grep -E '^[EW]: |hardening' "$work/lintian.log" >&2
  exit 1
fi
echo "lintian: no errors, no warnings, no hardening tag"
