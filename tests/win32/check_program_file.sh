#!/usr/bin/env bash
# Usage: check_program_file.sh PROGRAM.exe SOURCE_DIR ICON.svg
# Checks, with standard tools only, what the Windows program file carries: a
# 64-bit GUI executable needing no DLL beyond the system's, one icon group
# MAINICON of six 32-bit sizes, each the picture ICON.svg renders to and the
# largest stored as that very PNG, the manifest with every field the program
# promises, the three window descriptions as RCDATA taken unchanged from
# SOURCE_DIR, and no version information.
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib/require-tools.sh"
program=$1 source_dir=$2 icon_svg=$3

require_tools file x86_64-w64-mingw32-objdump wrestool icotool rsvg-convert compare

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then
    passes=$((passes + 1))
  else
    echo "not ok - $what"
    failures=$((failures + 1))
  fi
}
has() { grep -qE -- "$1" <<<"$2"; }

# The executable itself.
description=$(file -b "$program")
headers=$(x86_64-w64-mingw32-objdump -p "$program")
check "PE32+ for x86-64 (file says: $description)" has '^PE32\+ executable \(GUI\) x86-64' "$description"
check "GUI subsystem" has 'Subsystem[[:space:]]+00000002[[:space:]]+\(Windows GUI\)' "$headers"
system_dlls='^(KERNEL32|USER32|GDI32|COMCTL32|msvcrt|ADVAPI32|SHELL32|OLE32|UxTheme)\.dll$'
dlls=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
check "imports some DLLs at all" test -n "$dlls"
while read -r dll; do
  [ -n "$dll" ] && check "no DLL beyond the system's (imports $dll)" has "$system_dlls" "$dll"
done <<<"$dlls"

# The resources.
resources=$(wrestool -l "$program")
icon_groups=$(grep -c -- '--type=14 ' <<<"$resources")
check "exactly one icon group (found $icon_groups)" test "$icon_groups" -eq 1
check "the icon group is MAINICON" has "--type=14 --name='MAINICON'" "$resources"
check "no version-information resource" test "$(grep -c -- '--type=16 ' <<<"$resources")" -eq 0

wrestool -x --type=14 --name=MAINICON -o "$work/mainicon.ico" "$program" 2>/dev/null
icons=$(icotool -l "$work/mainicon.ico" 2>/dev/null | sed -E 's/.*--width=([0-9]+) --height=([0-9]+) --bit-depth=([0-9]+).*/\1x\2@\3/')
check "MAINICON holds 256, 128, 64, 48, 32 and 16 pixels at 32 bpp (holds: $(echo $icons))" \
  test "$(echo $icons)" = "256x256@32 128x128@32 64x64@32 48x48@32 32x32@32 16x16@32"

# Each image read back is the picture rendered from the source. The 256-pixel
# one is stored PNG-compressed (the first entry's data starts with the PNG
# signature) and is the rendered PNG byte for byte; the bitmaps match it
# pixel for pixel.
first_offset=$(od -An -t u4 -j 18 -N 4 "$work/mainicon.ico" | tr -d ' ')
check "the 256-pixel image is stored as PNG" \
  test "$(od -An -t x1 -j "${first_offset:-0}" -N 8 "$work/mainicon.ico" | tr -d ' ')" = 89504e470d0a1a0a
mkdir "$work/stored"
icotool -x -o "$work/stored" "$work/mainicon.ico" 2>/dev/null
for size in 256 128 64 48 32 16; do
  rsvg-convert --width=$size --height=$size --format=png --output="$work/rendered-$size.png" "$icon_svg"
  stored=$work/stored/mainicon_${size}x${size}.png
  mv "$work/stored/mainicon_"*"_${size}x${size}x32.png" "$stored" 2>/dev/null
  if [ $size -eq 256 ]; then
    check "the 256-pixel image is the PNG rendered from $(basename "$icon_svg")" \
      cmp -s "$stored" "$work/rendered-$size.png"
  else
    check "the $size-pixel image is the picture rendered from $(basename "$icon_svg")" \
      compare -metric AE "$stored" "$work/rendered-$size.png" null: 2>/dev/null
  fi
done

manifest=$(wrestool -x --raw --type=24 --name=1 "$program" 2>/dev/null | tr '\n\r\t' '   ')
identities=$(grep -oE '<assemblyIdentity[^>]*>' <<<"$manifest")
own_identity=$(sed -n 1p <<<"$identities")
controls_identity=$(grep 'Microsoft.Windows.Common-Controls' <<<"$identities")
check "a manifest" test -n "$manifest"
for field in 'version="1.0.0.0"' 'processorArchitecture="\*"' 'type="win32"'; do
  check "the program's identity has $field" has "$field" "$own_identity"
done
check "depends on Microsoft.Windows.Common-Controls 6.0.0.0" has 'version="6.0.0.0"' "$controls_identity"
check "runs as invoker without UI access" \
  has '<requestedExecutionLevel[^>]*level="asInvoker"[^>]*uiAccess="false"' "$manifest"
supported=$(grep -oE '<supportedOS Id="[^"]*"' <<<"$manifest" | sed 's/.*Id="//; s/"//' | sort | tr '\n' ' ')
# Vista, 7, 8, 8.1 and 10, in sorted order.
expected_os="{1f676c76-80e1-4239-95bb-83d0f6d0da78} {35138b9a-5d96-4fbd-8e2d-a2440225f93a} \
{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38} {8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a} {e2011457-1546-43c5-a5fe-008deee3d3f0} "
check "supports exactly Vista, 7, 8, 8.1 and 10 (lists: $supported)" test "$supported" = "$expected_os"
check "is not DPI-aware" has '<dpiAware>[[:space:]]*False[[:space:]]*</dpiAware>' "$manifest"

for form in 1 2 3; do
  name=TFORM$form
  check "$name is an RCDATA resource" has "--type=10 --name='$name'" "$resources"
  wrestool -x --raw --type=10 --name=$name -o "$work/$name" "$program" 2>/dev/null
  check "$name is src/unit$form.form unchanged" cmp -s "$work/$name" "$source_dir/unit$form.form"
  check "$name records toolkit version 1.8.4.0" grep -q "ToolkitVersion = '1.8.4.0'" "$work/$name"
done

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
