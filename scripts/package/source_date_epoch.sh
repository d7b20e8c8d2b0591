#!/usr/bin/env bash
# Usage: source_date_epoch.sh [SOURCE_DIR]
# Prints the time every package of this source carries: SOURCE_DATE_EPOCH
# where it is set, else the time of the last commit, else (a tree without
# git, such as an unpacked source package) the date of debian/changelog's
# newest entry. So two builds of one commit stamp the same time on every
# file, whenever they ran.
set -euo pipefail
source_dir=${1:-$(dirname "$0")/../..}
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
  echo "$SOURCE_DATE_EPOCH"
elif git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$source_dir" log -1 --format=%ct
else
  dpkg-parsechangelog -l "$source_dir/debian/changelog" -STimestamp
fi
