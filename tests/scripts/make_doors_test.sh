#!/usr/bin/env bash
# Usage: make_doors_test.sh SOURCE_DIR
# The Makefile's front doors, read with make -n: each asks install-deps.sh
# for its own purpose and the Node modules for its own set, so that none but
# the tests' targets pulls in the test toolchain; `make` alone lists the
# targets, and every target it lists exists.
set -uo pipefail
cd "$1"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# target | the install-deps.sh purposes it asks for | the Node module sets
while read -r target purposes modules; do
  recipe=$(make -n "$target" 2>&1) || fail "make -n $target failed: $recipe"
  asked=$(grep -o 'install-deps\.sh [a-z]*' <<<"$recipe" | cut -d' ' -f2 | sort -u | paste -sd, -)
  [ "$asked" = "$purposes" ] || fail "make $target asks install-deps.sh for '$asked', not '$purposes'"
  sets=$(grep -o 'install-node-modules\.sh *[a-z]*' <<<"$recipe" | cut -d' ' -f2 | sort -u | paste -sd, -)
  [ "$sets" = "${modules//-/}" ] || fail "make $target installs the Node modules '$sets', not '${modules//-/}'"
  if [ "$purposes" != test ]; then
    tools=$(grep -o -i -w -E 'wine|wineboot|mutter|orca|clang|valgrind|chromium|firefox(-esr)?|playwright|lighthouse|puppeteer|axe-core|xvfb|ctest' <<<"$recipe" | sort -u | paste -sd' ' -)
    if [ "$target" = run-windows ]; then tools=$(sed -E 's/\b(wine|wineboot)\b//g; s/^ +| +$//g' <<<"$tools"); fi
    [ -z "$tools" ] || fail "make $target names the test toolchain: $tools"
  fi
done <<'EOF_DOORS'
run          run          -
run-terminal run          -
run-windows  windows      -
web          web          page
serve-web    web          page
package      package,web  page
install      run          -
test-web     test         all
EOF_DOORS

# make alone is make help: one line per target, each a target make knows.
[ "$(make -n 2>&1)" = "$(make -n help 2>&1)" ] || fail "make alone does not list the targets"
help=$(make --no-print-directory 2>&1)
[ "$(wc -l <<<"$help")" -ge 10 ] || fail "make lists hardly any targets: $help"
while read -r word target rest; do
  [ "$word" = make ] && [ -n "$rest" ] || fail "not a target and its description: '$word $target $rest'"
  make -n "$target" >/dev/null 2>&1 || fail "make lists '$target', which make -n cannot make"
done <<<"$help"
for target in run run-terminal run-windows web serve-web install uninstall package test; do
  grep -q "^make $target " <<<"$help" || fail "make does not list $target"
done

if [ $failures -ne 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "make's front doors: all cases pass"
