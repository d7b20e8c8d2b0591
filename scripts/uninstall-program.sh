#!/usr/bin/env bash
# Usage: [DESTDIR=dir] uninstall-program.sh BUILD_DIR PREFIX
# Removes what install-program.sh installed from BUILD_DIR under PREFIX
# (within DESTDIR): the files cmake --install listed, then the folders the
# install made, where they are empty now; nothing else.
set -euo pipefail
build=$1
prefix=${2%/}
destdir=${DESTDIR:-}
manifest=$build/install_manifest.txt
folders=$build/install_folders.txt

if [ ! -f "$manifest" ]; then
  echo "error: $manifest is missing, so there is nothing this build installed; make install writes it" >&2
  exit 1
fi
while read -r file || [ -n "$file" ]; do
  case $file in
    "$prefix"/*) ;;
    *)
      echo "error: the last make install went to another PREFIX ($file is not under $prefix);" \
        "run make uninstall with that PREFIX" >&2
      exit 1
      ;;
  esac
done <"$manifest"

while read -r file || [ -n "$file" ]; do
  if [ -e "$destdir$file" ] || [ -L "$destdir$file" ]; then
    echo "-- Removing: $destdir$file"
    rm -f "$destdir$file"
  fi
done <"$manifest"
# Deepest first, as install-program.sh wrote them.
if [ -f "$folders" ]; then
  while read -r folder; do
    rmdir "$destdir$folder" 2>/dev/null || true
  done <"$folders"
fi
rm -f "$manifest" "$folders"
