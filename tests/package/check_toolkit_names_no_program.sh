#!/bin/bash
# The toolkit names no program: no file under toolkit/ that git tracks names
# the quiz (in any case) or the names of the quiz's and the tiny program's
# files, units, windows, controls, handlers and variables. Everything a
# widget set needs to know of a program comes from the program's build
# (toolkit_add_program).
# Usage: check_toolkit_names_no_program.sh SOURCE_DIR
set -euo pipefail
cd "$1"
program_names='project1|\bUnit[1-3]\b|\bT?Form[1-3]\b|Button1|RadioGroup1|Label1|ZAEHLER|greeting|GreetingWindow|FarewellWindow|NextButton|ByeButton'
found=$( (git grep -n -E "$program_names" -- toolkit; git grep -n -i quiz -- toolkit) | sort -u || true)

# Hits that the branch choosing the front end in one place (issue 36, item 3)
# removes: its variables QUIZ_FRONTEND and QUIZ_WITH_QT, and the quiz in the
# Linux program's start, the terminal's words and translation.h. Each excuse
# must still find its hit, so that the list goes once that branch is merged.
excused=(
  '^toolkit/CMakeLists\.txt:[0-9]+:if\(QUIZ_WITH_QT\)$'
  '^toolkit/widgetsets/desktop/'
  '^toolkit/widgetsets/tty/(hint_line\.(cpp|h)|terminal_type\.cpp):'
  '^toolkit/include/toolkit/translation\.h:'
)
failed=0
for excuse in "${excused[@]}"; do
  if ! grep -q -E "$excuse" <<<"$found"; then
    echo "the toolkit no longer has what '$excuse' excuses: take it out of $0" >&2
    failed=1
  fi
  found=$(grep -v -E "$excuse" <<<"$found" || true)
done
if [ -n "$found" ]; then
  echo "the toolkit names the program:" >&2
  echo "$found" >&2
  failed=1
fi
exit $failed
