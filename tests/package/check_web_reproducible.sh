#!/usr/bin/env bash
# Usage: check_web_reproducible.sh BUILD_DIR SOURCE_DIR
# A second builder makes the web page from a copy of the source at another,
# deeper path, under umask 0002, another time zone, German and another
# number of jobs, some time after BUILD_DIR was built, and gets the same
# page: every file of site/ and quiz.html bit for bit, and the same zip,
# which it makes from its install tree seen in shuffled directory order
# (disorderfs, where FUSE is at hand).
set -euo pipefail
here=$(dirname "$0")
source "$here/variations.sh"
source "$here/../../scripts/lib/require-tools.sh"
build_dir=$(realpath "$1") source_dir=$(realpath "$2")
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(bash "$source_dir/scripts/package/source_date_epoch.sh" "$source_dir")}
second_umask=0002

require_tools cmake ninja python3 unzip

work=$(mktemp -d)
mounted=""
cleanup() {
  [ -z "$mounted" ] || fusermount -u "$mounted" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
prepare_variations "$work"

source_copy=$work/another/builder/s/quiz
second=$source_copy/build/web
toolchain=$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
bash "$source_dir/scripts/package/copy_source.sh" "$source_dir" "$source_copy"
# The build's own Node modules (scripts/install-node-modules.sh), shared.
ln -s "$source_dir/node_modules" "$source_copy/node_modules"
# Only the page itself: the test pages and their builds change nothing in it.
in_variation second cmake -S "$source_copy" -B "$second" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DQUIZ_TESTS=OFF -DQUIZ_WITH_QT=OFF -DQUIZ_WEB_TESTS=OFF >"$work/configure.log" 2>&1 \
  || { cat "$work/configure.log" >&2; echo "error: the second web build did not configure" >&2; exit 1; }
in_variation second ninja -C "$second" -j3 project1_page >"$work/build.log" 2>&1 \
  || { tail -40 "$work/build.log" >&2; echo "error: the second web build failed" >&2; exit 1; }

failures=0
first_files=$(cd "$build_dir/site" && find . -type f | LC_ALL=C sort)
second_files=$(cd "$second/site" && find . -type f | LC_ALL=C sort)
if [ "$first_files" != "$second_files" ]; then
  echo "FAIL: the two site/ folders hold other files:" >&2
  diff <(echo "$first_files") <(echo "$second_files") >&2 || true
  failures=$((failures + 1))
fi
for file in $first_files; do
  [ -f "$second/site/$file" ] && { same_or_explain "$build_dir/site/$file" "$second/site/$file" || failures=$((failures + 1)); }
done
same_or_explain "$build_dir/quiz.html" "$second/quiz.html" || failures=$((failures + 1))

# The zips: the first as make package makes it, the second from the second
# builder's install tree, read in shuffled order where FUSE allows.
in_variation first bash "$source_dir/scripts/package/make_install_zip.sh" "$build_dir" "$work/first.zip" quiz-web
cmake --install "$second" --prefix "$work/installed" --component program >/dev/null
zip_from=$work/installed
if command -v disorderfs >/dev/null && mkdir -p "$work/shuffled" \
   && disorderfs --shuffle-dirents=yes --reverse-dirents=yes "$work/installed" "$work/shuffled" >/dev/null 2>&1; then
  mounted=$work/shuffled
  zip_from=$mounted
else
  echo "note: no FUSE here (disorderfs), the second zip reads its folders in their own order"
fi
in_variation second python3 "$source_dir/scripts/package/make_zip.py" "$zip_from" "$work/second.zip" quiz-web
same_or_explain "$work/first.zip" "$work/second.zip" || failures=$((failures + 1))
bad_modes=$(unzip -Z "$work/second.zip" | awk '/^-/ && $1 != "-rw-r--r--" { print $1, $NF }')
[ -z "$bad_modes" ] || { echo "FAIL: members of the zip with other modes than 0644: $bad_modes" >&2; failures=$((failures + 1)); }

[ $failures -eq 0 ] || { echo "$failures web file(s) not reproducible" >&2; exit 1; }
echo "the web page, its single file and its zip are reproducible"
