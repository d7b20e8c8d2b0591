#!/usr/bin/env bash
# Usage: check_web_zip.sh BUILD_DIR LICENSE
# Makes the web zip from a built web tree and checks what a teacher finds
# when unpacking it: quiz.html, which plays by itself, the folder "quiz" for
# a web server, the German and English text saying which to use, and the
# licence as LICENSE.txt, nothing else; each file as it was built.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/require-tools.sh"
source "$(dirname "$0")/build_zip.sh"
build_dir=$1 license=$2

require_tools unzip cmp

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build_zip "$build_dir" "$work/out" quiz-web quiz-web
zip=$package
unzip -q "$zip" -d "$work/unpacked"
# The zip's one top folder, named after the package.
tops=("$work"/unpacked/*)
[ ${#tops[@]} -eq 1 ] && [ -d "${tops[0]}" ] || { echo "FAIL: the zip should hold one folder, it holds: ${tops[*]##*/}" >&2; exit 1; }
top=${tops[0]}

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

site_files=$(cd "$build_dir/site" && find . -type f | sed 's|^\./|quiz/|')
expected=$(printf '%s\n' LICENSE.txt LIESMICH.txt quiz.html $site_files | LC_ALL=C sort)
entries=$(cd "$top" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
if [ "$entries" != "$expected" ]; then
  fail "the zip's folder should hold:"
  echo "$expected" >&2
  echo "it holds:" >&2
  echo "$entries" >&2
fi
same() { cmp -s "$top/$1" "$2" || fail "$1 in the zip differs from $2"; }
same quiz.html "$build_dir/quiz.html"
for file in $site_files; do same "$file" "$build_dir/site/${file#quiz/}"; done
same LICENSE.txt "$license"
grep -q 'quiz.html' "$top/LIESMICH.txt" || fail "LIESMICH.txt does not say that quiz.html opens by itself"

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "zip checks passed"
