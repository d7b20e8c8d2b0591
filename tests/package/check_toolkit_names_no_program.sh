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

if [ -n "$found" ]; then
  echo "the toolkit names the program:" >&2
  echo "$found" >&2
  exit 1
fi
