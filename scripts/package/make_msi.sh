#!/usr/bin/env bash
# Usage: make_msi.sh WINDOWS_BUILD_DIR SOURCE_DIR OUT.msi [VERSION]
# Builds the Windows installer from a cross-built tree with msitools' wixl:
# packaging/windows/quiz.wxs with the version, the program, its icon and the
# licence filled in. The product code follows from the version and the
# package code from the files, and every time in it (the files' in the
# cabinet, the database's own) is SOURCE_DATE_EPOCH, so that the same files
# give the same .msi. wixl takes its times from the clock and makes a random
# package code: it runs on a clock stopped at that time (libfaketime), and
# msibuild then writes the package code.
set -euo pipefail
source "$(dirname "$0")/../lib/require-tools.sh"
build_dir=$(realpath "$1") source_dir=$(realpath "$2") msi=$3 version=${4:-}

require_package_tools wixl wixl
require_package_tools msitools msibuild
require_package_tools faketime faketime
require_tools python3
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(bash "$(dirname "$0")/source_date_epoch.sh" "$source_dir")}

# The project's version unless another is asked for (the upgrade test).
version=${version:-$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt" 2>/dev/null)}
program=$build_dir/src/project1.exe
icon=$build_dir/resources/quiz.ico
licence=$source_dir/LICENSE
for file in "$program" "$icon"; do
  [ -f "$file" ] || { echo "error: $file is missing; build the Windows program first (cmake --build $build_dir)" >&2; exit 1; }
done
[ -n "$version" ] || { echo "error: $build_dir is not a configured build tree" >&2; exit 1; }

# Codes named by what they stand for: the same version and files, the same codes.
read -r product_code package_code < <(python3 - "$version" "$program" "$icon" "$licence" "$source_dir/packaging/windows/quiz.wxs" <<'PY'
import hashlib, sys, uuid
quiz = uuid.UUID("19C6CE33-31F4-40AC-B2AE-7981A24903EF")
version, files = sys.argv[1], sys.argv[2:]
contents = hashlib.sha256(version.encode())
for name in files:
    contents.update(open(name, "rb").read())
print(str(uuid.uuid5(quiz, "product " + version)).upper(), str(uuid.uuid5(quiz, contents.hexdigest())).upper())
PY
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# wixl finds the files by names relative to where it runs.
cp "$program" "$work/project1.exe"
cp "$icon" "$work/quiz.ico"
cp "$licence" "$work/LICENSE.txt"
touch --date="@$SOURCE_DATE_EPOCH" "$work"/*
sed -e "s|@VERSION@|$version|g" -e "s|@PRODUCT_CODE@|$product_code|" -e "s|@PACKAGE_CODE@|$package_code|" \
    "$source_dir/packaging/windows/quiz.wxs" >"$work/quiz.wxs"
mkdir -p "$(dirname "$msi")"
msi=$(realpath "$msi")
# A stopped clock: an absolute time without "@" does not move on.
stopped_clock=$(date -u --date="@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')
export TZ=UTC
(cd "$work" && faketime "$stopped_clock" wixl --arch x64 --output "$msi" quiz.wxs)
faketime "$stopped_clock" msibuild "$msi" -s "Quiz $version" "The Quiz authors" "x64;1033" "{$package_code}"
