#!/bin/bash
# The toolkit names no program: no file under toolkit/ that git tracks names
# the quiz's program, units or handlers. Everything a widget set needs to know
# of a program comes from the program's build (toolkit_add_program).
# Usage: check_toolkit_names_no_program.sh SOURCE_DIR
set -euo pipefail
cd "$1"
if found=$(git grep -n -E 'project1|Unit[1-3]|Button1Click' -- toolkit); then
  echo "the toolkit names the program:" >&2
  echo "$found" >&2
  exit 1
fi
