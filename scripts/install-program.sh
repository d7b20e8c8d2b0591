#!/usr/bin/env bash
# Usage: [DESTDIR=dir] install-program.sh BUILD_DIR PREFIX
# Installs the program built in BUILD_DIR under PREFIX (within DESTDIR),
# through cmake --install, which lists the files it installed in
# BUILD_DIR/install_manifest.txt. The folders it has to make are noted in
# BUILD_DIR/install_folders.txt first, so that uninstall-program.sh removes
# those as well and no folder that was there before.
set -euo pipefail
build=$1
prefix=$2
destdir=${DESTDIR:-}
case $prefix in
  /*) ;;
  *)
    echo "error: PREFIX must be a whole path, not '$prefix'" >&2
    exit 2
    ;;
esac

# The same install into a scratch folder shows which files it will bring.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >/dev/null
(cd "$stage" && find . -mindepth 1 -type d | sed 's/^\.//') | sort -r | while read -r folder; do
  if [ ! -d "$destdir$folder" ]; then echo "$folder"; fi
done >"$build/install_folders.txt"

cmake --install "$build" --prefix "$prefix"
