#!/usr/bin/env bash
# Checks that every C and C++ file of the project is laid out as .clang-format
# says, or with --fix lays them out so. The layout is clang-format 14's
# (Debian 12); another version may lay out a few lines differently, so the
# check asks for that one.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/require-tools.sh

formatter=clang-format-14
require_package_tools clang-format-14 "$formatter"

mapfile -t files < <(git ls-files -- '*.c' '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  "$formatter" -i -- "${files[@]}"
  exit 0
fi

# One clang-format a file, several at once; each names its file if it differs.
mapfile -t differing < <(printf '%s\0' "${files[@]}" |
  xargs -0 -P "$(nproc)" -I '{}' sh -c '"$0" --dry-run --Werror -- "$1" >/dev/null 2>&1 || echo "$1"' "$formatter" '{}' |
  sort)
if [ ${#differing[@]} -gt 0 ]; then
  echo "error: ${#differing[@]} file(s) are not laid out as .clang-format says:" >&2
  printf '  %s\n' "${differing[@]}" >&2
  echo "Run 'make format' to lay them out, then look at the change and commit it." >&2
  exit 1
fi
echo "All ${#files[@]} C and C++ files are laid out as .clang-format says."
