#!/usr/bin/env bash
# Usage: install_uninstall_test.sh SOURCE_DIR BUILD_DIR
# make install and make uninstall on a build tree, within a DESTDIR that
# already holds files and folders of others: the installed program finds its
# German catalogue under the PREFIX, and uninstalling leaves the tree exactly
# as it was before, others' files and empty folders included.
set -euo pipefail
source=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
prefix=/opt/quiz-test
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

mkdir -p "$root$prefix/share/man/man1" "$root$prefix/share/applications" "$root$prefix/bin"
echo other >"$root$prefix/share/man/man1/other.1"
echo other >"$root$prefix/bin/other"
snapshot() { (cd "$root" && find . -printf '%p %y %s\n' | sort); }
snapshot >"$work/before"

DESTDIR=$root bash "$source/scripts/install-program.sh" "$build" "$prefix" >"$work/install.log" ||
  fail "install failed: $(cat "$work/install.log")"
for file in bin/project1 share/locale/de/LC_MESSAGES/project1.mo share/applications/de.quizprogramm.Quiz.desktop; do
  [ -f "$root$prefix/$file" ] || fail "install put no $prefix/$file"
done
[ -z "$(find "$root" -path "$root$prefix" -prune -o -type f -print)" ] || fail "install put files outside $prefix"

# The installed program speaks German from the catalogue beside it.
mkdir -p "$work/locales"
localedef --no-archive -i de_DE -f UTF-8 "$work/locales/de_DE.UTF-8" >/dev/null 2>&1 || true
help=$(env -i PATH=/usr/bin:/bin LANG=de_DE.UTF-8 LOCPATH="$work/locales" "$root$prefix/bin/project1" --help) ||
  fail "the installed program's --help failed"
[[ $help == "Aufruf: project1"* ]] || fail "the installed program does not speak German: $help"

# Another PREFIX than the one installed to is refused, and removes nothing.
if DESTDIR=$root bash "$source/scripts/uninstall-program.sh" "$build" /usr/local 2>"$work/err"; then
  fail "uninstalling from another PREFIX succeeded"
fi
grep -q "another PREFIX" "$work/err" || fail "no word on the other PREFIX: $(cat "$work/err")"
[ -f "$root$prefix/bin/project1" ] || fail "uninstalling from another PREFIX removed the program"

DESTDIR=$root bash "$source/scripts/uninstall-program.sh" "$build" "$prefix" >/dev/null || fail "uninstall failed"
snapshot >"$work/after"
diff "$work/before" "$work/after" >&2 || fail "uninstall did not leave the tree as it was (above: < before, > after)"

# Nothing installed: said, status 1.
if DESTDIR=$root bash "$source/scripts/uninstall-program.sh" "$build" "$prefix" 2>"$work/err"; then
  fail "uninstalling twice succeeded"
fi
grep -q "make install" "$work/err" || fail "uninstalling twice: no word on why: $(cat "$work/err")"

if [ $failures -ne 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "make install and make uninstall: all cases pass"
