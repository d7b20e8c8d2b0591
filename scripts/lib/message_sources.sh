# The files whose sentences go into the program's message catalogue, and how
# xgettext reads them; shared by the translators' update and the check that
# every sentence is translated. Sourced from the top of the source tree.
#
# `gather_messages WORK OUTPUT.pot` writes the template: the C++ code's
# sentences, marked Tr("..."), and the web page's, marked tr('...') in its
# scripts. Besides the code, the
# program's one-line summary for --help is a sentence of its own: it stands in
# src/CMakeLists.txt (toolkit_add_program's SUMMARY), which xgettext cannot
# read, so a copy of it as a marked sentence goes in under that file's name.
gather_messages() {
  local work=$1 output=$2 sources=()
  while IFS= read -r file; do sources+=("$file"); done < <(find toolkit src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
  mkdir -p "$work/src"
  sed -n 's/^ *SUMMARY \(".*"\)$/Tr(\1)/p' src/CMakeLists.txt >"$work/src/CMakeLists.txt"
  xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=Tr --add-comments=TRANSLATORS: \
    --package-name=project1 --sort-by-file --no-wrap --directory="$work" --directory=. \
    --output="$output" "${sources[@]}" src/CMakeLists.txt
  local page_scripts=()
  while IFS= read -r file; do page_scripts+=("$file"); done < <(find toolkit -path '*/page/*' \( -name '*.js' -o -name '*.mjs' \) | LC_ALL=C sort)
  xgettext --language=JavaScript --from-code=UTF-8 --keyword= --keyword=tr --add-comments=TRANSLATORS: \
    --package-name=project1 --sort-by-file --no-wrap --join-existing --output="$output" "${page_scripts[@]}"
}
