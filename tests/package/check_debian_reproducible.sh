#!/usr/bin/env bash
# Usage: check_debian_reproducible.sh SOURCE_DIR FIRST_OUT_DIR
# Builds the Debian packages a second time, from a copy of the source at
# another, deeper path, under umask 0077, another time zone, German and
# another number of jobs, some time after the first build, and checks that
# every .deb is the same as the first build's, bit for bit.
set -euo pipefail
here=$(dirname "$0")
source "$here/variations.sh"
source_dir=$1 first=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
second=$work/another/builder/s/place
bash "$here/build_debian_packages.sh" second "$source_dir" "$second"

failures=0
debs=("$first"/*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: the first build made no .deb in $first" >&2; exit 1; }
for deb in "${debs[@]}"; do
  name=$(basename "$deb")
  if [ -f "$second/$name" ]; then
    same_or_explain "$deb" "$second/$name" || failures=$((failures + 1))
  else
    echo "FAIL: the second build made no $name" >&2
    failures=$((failures + 1))
  fi
done
[ $failures -eq 0 ] || { echo "$failures package(s) not reproducible" >&2; exit 1; }
echo "the Debian packages are reproducible"
