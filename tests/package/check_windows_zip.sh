#!/usr/bin/env bash
# Usage: check_windows_zip.sh BUILD_DIR LICENSE
# Makes the Windows zip from a cross-built tree and checks that it holds
# project1.exe and the licence as LICENSE.txt, nothing else, at its top: the
# program as the 64-bit GUI program that was built, the licence as it is.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/require-tools.sh"
source "$(dirname "$0")/build_zip.sh"
build_dir=$1 license=$2

require_tools unzip file cmp

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build_zip "$build_dir" "$work/out" quiz-windows-x64
zip=$package

entries=$(unzip -Z1 "$zip" | LC_ALL=C sort)
if [ "$entries" != $'LICENSE.txt\nproject1.exe' ]; then
  echo "FAIL: the zip should hold LICENSE.txt and project1.exe alone, it holds:" >&2
  echo "$entries" >&2
  exit 1
fi
unzip -q "$zip" -d "$work/unpacked"
program=$work/unpacked/project1.exe
file -b "$program" | grep -q 'PE32+ executable (GUI) x86-64' \
  || { echo "FAIL: project1.exe is not a 64-bit Windows GUI program: $(file -b "$program")" >&2; exit 1; }
cmp -s "$program" "$build_dir/src/project1.exe" \
  || { echo "FAIL: project1.exe in the zip differs from the one built" >&2; exit 1; }
cmp -s "$work/unpacked/LICENSE.txt" "$license" \
  || { echo "FAIL: LICENSE.txt in the zip differs from the project's LICENSE" >&2; exit 1; }
echo "zip checks passed"
