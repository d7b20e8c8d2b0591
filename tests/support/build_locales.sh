#!/usr/bin/env bash
# Usage: build_locales.sh FOLDER LOCALE...
# Builds each locale (de_DE.UTF-8, say) into FOLDER with localedef, as a
# system that offers it has it; LOCPATH=FOLDER then makes it usable. Tests
# take it as a CTest fixture, so that a run builds each locale once (about a
# second each) rather than once per case; the locales are built side by side.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/require-tools.sh"
folder=$1
shift

require_tools localedef

mkdir -p "$folder"
for locale in "$@"; do
  rm -rf "${folder:?}/$locale"
  # localedef warns about some of Debian's locale sources and then says so in
  # its exit status, although the locale it wrote is complete.
  localedef --no-archive -i "${locale%%.*}" -f "${locale#*.}" "$folder/$locale" >/dev/null 2>&1 &
done
wait
for locale in "$@"; do
  test -f "$folder/$locale/LC_MESSAGES/SYS_LC_MESSAGES" ||
    { echo "error: localedef could not build $locale in $folder (is the locales package installed?)" >&2; exit 1; }
done
echo "locales ready: $*"
