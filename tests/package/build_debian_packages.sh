#!/usr/bin/env bash
# Usage: build_debian_packages.sh VARIATION SOURCE_DIR OUT_DIR
# Builds the Debian packages as make package does (dpkg-buildpackage from a
# copy of the source) into a fresh OUT_DIR, in one of the builders' settings
# of variations.sh.
set -euo pipefail
here=$(dirname "$0")
source "$here/variations.sh"
variation=$1 source_dir=$2 out=$3
rm -rf "$out"
mkdir -p "$out"
prepare_variations "$out"
in_variation "$variation" bash "$source_dir/scripts/package/build_debian_package.sh" "$source_dir" "$out"
rm -rf "$out/locales"
