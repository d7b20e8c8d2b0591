#!/usr/bin/env bash
# Usage: lint_debian_package.sh BUILD_DIR
# Builds the Debian package from a configured and built tree and has Debian's
# own policy checker judge it: any error (E:) or warning (W:) from lintian
# fails. Informational tags (I:) are shown, not counted. Leaves nothing
# behind.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/require-tools.sh"
source "$(dirname "$0")/build_package.sh"
build_dir=$1

require_tools cpack lintian

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build_package DEB "$build_dir" "$work/out"
deb=$package
# Only a failure of lintian itself ends it with a status other than 0; the
# tags decide. No configuration of the machine changes what it reports.
lintian --no-cfg --fail-on none --display-info "$deb" >"$work/lintian.log" 2>&1 \
  || { cat "$work/lintian.log" >&2; echo "error: lintian could not check the package" >&2; exit 1; }
cat "$work/lintian.log"
if grep -qE '^[EW]: ' "$work/lintian.log"; then
  echo "FAIL: lintian reports errors or warnings:" >&2
  grep -E '^[EW]: ' "$work/lintian.log" >&2
  exit 1
fi
echo "lintian: no errors, no warnings"
