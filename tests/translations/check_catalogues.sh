#!/usr/bin/env bash
# Usage: check_catalogues.sh SOURCE_DIR
# No sentence ships half-translated: every sentence the code marks for
# translation is in each language's catalogue, translated and not fuzzy;
# every translation keeps its English sentence's format specifiers; and the
# manual page's catalogue covers the page as it is now. `make translations`
# brings the catalogues up to date for the translators.
set -euo pipefail
source_dir=$1
cd "$source_dir"
source scripts/lib/require-tools.sh
require_tools xgettext msgcmp msgfmt po4a-updatepo
source scripts/lib/message_sources.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# What msgfmt --statistics says of a catalogue holds no untranslated or fuzzy
# entry.
complete() {
  local catalogue=$1 statistics
  statistics=$(msgfmt --check --statistics -o /dev/null "$catalogue" 2>&1) || {
    fail "msgfmt --check refuses $catalogue: $statistics"
    return
  }
  if grep -qE 'untranslated|fuzzy' <<<"$statistics"; then fail "$catalogue is not complete: $statistics"; fi
}

gather_messages "$work/sources" "$work/current.pot"
for language in de en; do
  complete "po/$language.po"
  # msgcmp counts an untranslated or fuzzy entry as missing.
  msgcmp "po/$language.po" "$work/current.pot" 2>"$work/msgcmp" || {
    fail "po/$language.po lacks sentences the code says (run make translations, then translate):"
    cat "$work/msgcmp" >&2
  }
done

cp po/man/de.po "$work/man.po"
po4a-updatepo --format man --master packaging/project1.1.in --master-charset UTF-8 --po "$work/man.po" \
  --msgmerge-opt --no-fuzzy-matching >/dev/null 2>&1 || fail "po4a cannot read packaging/project1.1.in"
complete "$work/man.po"

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "message catalogues complete"
