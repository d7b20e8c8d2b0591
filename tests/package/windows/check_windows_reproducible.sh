#!/usr/bin/env bash
# Usage: check_windows_reproducible.sh BUILD_DIR SOURCE_DIR
# Two builders make the Windows packages from one cross-built tree, in the
# two settings of variations.sh (umask 0022 and 0002, time zones, locales),
# a little apart in time, and get the same files bit for bit: project1.exe
# linked again by each from the tree's objects (the link is the step that
# could stamp a time into it), the installer made from each one's program
# in a tree at its own path, and the zip.
set -euo pipefail
here=$(dirname "$0")
source "$here/../variations.sh"
build_dir=$(realpath "$1") source_dir=$(realpath "$2")
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(bash "$source_dir/scripts/package/source_date_epoch.sh" "$source_dir")}
second_umask=0002

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prepare_variations "$work"

# The command that links the program, as the build ran it, with its outputs
# moved into the builder's own tree.
link=$(ninja -C "$build_dir" -t commands src/project1.exe | tail -1)
grep -q -- '-o src/project1.exe' <<<"$link" || { echo "error: cannot find the link of project1.exe in $build_dir" >&2; exit 1; }
build_as() {
  local variation=$1 tree=$2
  mkdir -p "$tree/src" "$tree/resources"
  cp "$build_dir/CMakeCache.txt" "$tree/"
  cp "$build_dir/resources/quiz.ico" "$tree/resources/"
  local relinked=${link//-o src\/project1.exe/-o $tree\/src\/project1.exe}
  relinked=${relinked//--out-implib,src\/libproject1.dll.a/--out-implib,$tree\/libproject1.dll.a}
  (cd "$build_dir" && in_variation "$variation" sh -c "$relinked")
  in_variation "$variation" bash "$source_dir/scripts/package/make_msi.sh" "$tree" "$source_dir" "$tree/quiz.msi"
  in_variation "$variation" bash "$source_dir/scripts/package/make_install_zip.sh" "$build_dir" "$tree/quiz.zip"
}
build_as first "$work/first"
sleep 2
build_as second "$work/a/second/builder/s/tree"

failures=0
for made in src/project1.exe quiz.msi quiz.zip; do
  same_or_explain "$work/first/$made" "$work/a/second/builder/s/tree/$made" || failures=$((failures + 1))
done
# Players can read and start what they unpack, whatever the builder's umask.
modes=$(unzip -Z "$work/a/second/builder/s/tree/quiz.zip" | awk '/^[-d]/ { print $1, $NF }')
[ "$modes" = $'-rw-r--r-- LICENSE.txt\n-rwxr-xr-x project1.exe' ] || { echo "FAIL: the zip's modes: $modes" >&2; failures=$((failures + 1)); }
[ $failures -eq 0 ] || { echo "$failures Windows file(s) not reproducible" >&2; exit 1; }
echo "the Windows program, installer and zip are reproducible"
