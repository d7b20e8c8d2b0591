#!/usr/bin/env bash
# Usage: description_check_test.sh SOURCE_DIR CHECKER
# The build reads and builds every window description of a program
# (toolkit_add_program): a small project declaring the tiny program with
# CHECKER (a checker built before) builds with its own descriptions, and a
# broken one stops the build with the file, the line, the resource and what
# was expected; mended, it builds again.
set -uo pipefail
source_dir=$1
checker=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cp "$source_dir"/tests/tiny_program/{greeting_window,farewell_window}.form "$work/"
cp "$work/farewell_window.form" "$work/farewell_window.shipped"
mkdir "$work/project"
cat >"$work/project/CMakeLists.txt" <<EOF_PROJECT
cmake_minimum_required(VERSION 3.25)
project(description_check LANGUAGES CXX)
set(TOOLKIT_CORE_ONLY ON)
add_subdirectory($source_dir/toolkit toolkit)
add_custom_target(no_icon)
toolkit_add_program(greeting
  SOURCES $source_dir/tests/tiny_program/main.cpp
  DESCRIPTIONS TGREETINGWINDOW=$work/greeting_window.form TFAREWELLWINDOW=$work/farewell_window.form
  ICON $work/no.ico ICON_TARGET no_icon
  TITLE "Gruß" VERSION "0.1" COPYRIGHT "" SUMMARY "" LANGUAGE de)
EOF_PROJECT
if ! configured=$(cmake -S "$work/project" -B "$work/build" -G Ninja "-DTOOLKIT_DESCRIPTION_CHECKER=$checker" 2>&1); then
  echo "$configured" >&2
  echo "FAIL: the small project does not configure" >&2
  exit 1
fi

build() { cmake --build "$work/build" --target greeting_descriptions_checked 2>&1; }

output=$(build) || fail "the tiny program's own descriptions stop the build: $output"
grep -q 'Checking the window descriptions of greeting' <<<"$output" || fail "the build does not check the descriptions: $output"

# what is broken (a sed script on farewell_window.form) | what the build must say
while IFS='|' read -r breakage message; do
  cp "$work/farewell_window.shipped" "$work/farewell_window.form"
  sed -i "$breakage" "$work/farewell_window.form"
  if output=$(build); then
    fail "the build goes on with a description broken by '$breakage'"
  elif ! grep -qF -- "$work/farewell_window.form:$message" <<<"$output"; then
    fail "a description broken by '$breakage' does not stop the build with '$message': $output"
  fi
done <<'EOF_CASES'
14s/Caption/Captoin/|14: error: TFAREWELLWINDOW, line 14: a TButton has no property 'Captoin'
9s/TButton/TKnopf/|9: error: TFAREWELLWINDOW, line 9: unknown class 'TKnopf'
12s/44/-/|12: error: TFAREWELLWINDOW, line 12: unexpected character '-'
15s/ByeButtonClick/'ByeButtonClick'/|15: error: TFAREWELLWINDOW, line 15: expected the name of a handler for OnClick
17d|18: error: TFAREWELLWINDOW, line 18: expected 'end' to close object 'FarewellWindow'
6s/'Tschüss'/'Tschüss/|6: error: TFAREWELLWINDOW, line 6: unterminated string: expected a closing ' on the same line
EOF_CASES

# Mended, the description builds again: the check follows the file.
cp "$work/farewell_window.shipped" "$work/farewell_window.form"
output=$(build) || fail "the mended description still stops the build: $output"

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "descriptions checked when the program is built"
