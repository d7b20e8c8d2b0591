# The files whose sentences go into the program's message catalogue, and how
# xgettext reads them; shared by the translators' update and the check that
# every sentence is translated.
message_sources=()
while IFS= read -r file; do message_sources+=("$file"); done < <(find toolkit src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
xgettext_options=(
  --language=C++ --from-code=UTF-8 --keyword= --keyword=Tr --add-comments=TRANSLATORS:
  --package-name=project1
  --sort-by-file --no-wrap
)
