#!/usr/bin/env bash
# Usage: make-icon.sh SOURCE.svg OUTPUT.ico
# Renders the icon's picture at every size Windows asks for (256 down to 16
# pixels, 32 bits per pixel with alpha) and packs them into one .ico file.
# The 256-pixel image is stored as PNG, as Windows has read it since Vista:
# as a bitmap it would be 256 KiB, more than all the rest of the program's
# resources together. The smaller sizes stay bitmaps, as every reader expects.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/require-tools.sh"

if [ $# -ne 2 ]; then
  echo "usage: $0 SOURCE.svg OUTPUT.ico" >&2
  exit 2
fi
source_svg=$1
output_ico=$2

require_tools rsvg-convert icotool

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

images=()
for size in 256 128 64 48 32 16; do
  png="$work/icon-$size.png"
  rsvg-convert --width="$size" --height="$size" --format=png --output="$png" "$source_svg"
  if [ "$size" -eq 256 ]; then images+=("--raw=$png"); else images+=("$png"); fi
done
icotool --create --output="$output_ico.tmp" "${images[@]}"
mv "$output_ico.tmp" "$output_ico"
