#!/usr/bin/env bash
# Usage: copy_source.sh SOURCE_DIR DEST_DIR
# Copies the source into DEST_DIR, without what builds leave: the files git
# tracks and the new ones it does not ignore; a tree without git is copied
# without its build folders and Node modules.
set -euo pipefail
source_dir=$1 dest=$2
mkdir -p "$dest"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$source_dir" ls-files -z --cached --others --exclude-standard \
    | (cd "$source_dir" && xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' _) \
    | tar -C "$source_dir" --null -T - -cf - | tar -C "$dest" -xf -
else
  tar -C "$source_dir" --exclude=./build --exclude=./node_modules --exclude=./obj-\* -cf - . | tar -C "$dest" -xf -
fi
