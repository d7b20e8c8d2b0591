#!/usr/bin/env bash
# Usage: update-translations.sh
# For translators: gathers every sentence the program says in its own words
# (marked with Tr() in the code) into po/project1.pot, and merges it into
# each language's po/<language>.po. New and changed sentences arrive
# untranslated (a changed one's old translation stays behind as obsolete,
# "#~"); `make test` fails until each is translated and checked.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/message_sources.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gather_messages "$work" po/project1.pot
# The template carries no date, so that it changes only when a sentence does.
sed -i '/^"POT-Creation-Date:/d; s/charset=CHARSET/charset=UTF-8/' po/project1.pot
for language in de en; do
  msgmerge --quiet --update --backup=none --no-wrap --no-fuzzy-matching "po/$language.po" po/project1.pot
done
# English is the source language: its catalogue says each sentence as it is
# (so that LANGUAGE=en:de gives English, not the next language), except those
# the quiz words its own way: the web page's, where the toolkit says "the
# program" and the quiz names itself. msgen keeps those.
msgen --no-wrap --output-file=po/en.po po/en.po

# The manual page's paragraphs, for the German page.
po4a-updatepo --format man --master packaging/project1.1.in --master-charset UTF-8 \
  --po po/man/de.po --msgmerge-opt "--no-fuzzy-matching --backup=none"
sed -i '/^"POT-Creation-Date:/d' po/man/de.po
echo "Updated po/project1.pot, po/de.po, po/en.po and po/man/de.po; translate what msgfmt --statistics lists."
