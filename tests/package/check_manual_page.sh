#!/usr/bin/env bash
# Usage: check_manual_page.sh PROJECT1.1.GZ VERSION [LANGUAGE]
# Checks a compressed manual page the package installs (the English one, or
# the page of LANGUAGE, "de") as man and apropos read it: it renders without a single warning (as lintian renders it), its
# NAME line gives whatis a description, it carries the project's version,
# and it documents both options, every environment variable the program
# reads and every exit status.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/require-tools.sh"
page=$1 version=$2 language=${3:-en}
# The section headings the checks look for, in the page's language.
case $language in
  en) options=OPTIONS environment=ENVIRONMENT exit_status='EXIT STATUS' ;;
  de) options=OPTIONEN environment=UMGEBUNG exit_status=RÜCKGABEWERT ;;
  *) echo "no section headings known for the language '$language'" >&2; exit 2 ;;
esac

require_tools man lexgrog gzip

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

gzip -t "$page" || fail "$page is not a sound gzip file"

LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" >/dev/null 2>"$work/warnings" \
  || fail "man could not render the page"
if [ -s "$work/warnings" ]; then
  fail "man warns while rendering the page:"
  cat "$work/warnings" >&2
fi

whatis=$(lexgrog "$page" 2>&1) || fail "lexgrog finds no whatis line: $whatis"
grep -qF ': "project1 - ' <<<"$whatis" || fail "the whatis line does not name project1: $whatis"

LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null >"$work/page.txt"
grep -qE "^Quiz $version " "$work/page.txt" || fail "the page does not carry the version $version"
# The text of one section: from its heading to the next.
section() { awk -v heading="$1" '/^[A-Z]/ { inside = ($0 == heading) } inside' "$work/page.txt"; }
for option in --help --version; do
  section "$options" | grep -qE "^ +$option\b" || fail "$options does not describe $option"
done
for variable in QUIZ_FRONTEND DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM TERM LANGUAGE TEXTDOMAINDIR; do
  section "$environment" | grep -qE "^ +$variable(,| |$)" || fail "$environment does not describe $variable"
done
for status in 0 1 2 '128 \+ n'; do
  section "$exit_status" | grep -qE "^ +$status( |$)" || fail "$exit_status does not describe the status $status"
done

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "manual page checks passed"
