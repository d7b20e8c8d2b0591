#!/usr/bin/env bash
# Usage: make_install_zip.sh BUILD_DIR OUT.zip [TOP]
# Installs a built tree (the Windows program or the web page) into a scratch
# folder and zips what it installed, inside the folder TOP where given, with
# make_zip.py: the same files give the same zip.
set -euo pipefail
source "$(dirname "$0")/../lib/require-tools.sh"
build_dir=$1 zip=$2 top=${3:-}

require_tools cmake python3
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(bash "$(dirname "$0")/source_date_epoch.sh")}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build_dir" --prefix "$work/files" --component program >"$work/install.log" 2>&1 \
  || { cat "$work/install.log" >&2; echo "error: cmake could not install $build_dir" >&2; exit 1; }
mkdir -p "$(dirname "$zip")"
rm -f "$zip"
python3 "$(dirname "$0")/make_zip.py" "$work/files" "$zip" $top
