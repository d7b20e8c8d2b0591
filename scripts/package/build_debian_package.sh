#!/usr/bin/env bash
# Usage: build_debian_package.sh SOURCE_DIR OUT_DIR
# Builds the Debian packages the way Debian does, with dpkg-buildpackage
# (debian/rules, debhelper, Debian's build flags), from a copy of the source
# in OUT_DIR (copy_source.sh), so that the build tree and the results stay
# out of the source: OUT_DIR gets the .deb, its debug symbols, the .buildinfo
# and the .changes.
set -euo pipefail
source "$(dirname "$0")/../lib/require-tools.sh"
source_dir=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")

require_package_tools dpkg-dev dpkg-buildpackage dpkg-parsechangelog
require_package_tools debhelper dh
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(bash "$(dirname "$0")/source_date_epoch.sh" "$source_dir")}

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -SVersion)
copy=$out/quiz-$version
rm -rf "$copy"
bash "$(dirname "$0")/copy_source.sh" "$source_dir" "$copy"

# As many jobs as asked for (DEB_BUILD_OPTIONS=parallel=N), four unless told.
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=4}
log=$out/dpkg-buildpackage.log
if ! (cd "$copy" && dpkg-buildpackage -us -uc -b) >"$log" 2>&1; then
  tail -50 "$log" >&2
  echo "error: dpkg-buildpackage failed; the whole log is $log" >&2
  exit 1
fi
rm -rf "$copy"
ls "$out"/*.deb
