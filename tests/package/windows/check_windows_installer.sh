#!/usr/bin/env bash
# Usage: check_windows_installer.sh BUILD_DIR SOURCE_DIR QUIZ_DRIVER.exe
# The Windows installer as an administrator deploys it, in a Wine prefix of
# its own: built from this cross-built tree, installed with msiexec /i /qn
# for the whole machine, the quiz started from its Start-menu shortcut's
# target (Form1 shows and closes), a newer version installed over it
# (replacing it, and not to be replaced by the older one again), and
# uninstalled with msiexec /x, after which no file and no registry entry of
# the quiz is left.
set -euo pipefail
here=$(dirname "$0")
source "$here/../../../scripts/lib/require-tools.sh"
build_dir=$1 source_dir=$2 driver=$3

require_tools wine wineserver python3

work=$(mktemp -d)
prefix=$work/prefix
cleanup() {
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
newer=${version%.*}.$((${version##*.} + 1))
bash "$source_dir/scripts/package/make_msi.sh" "$build_dir" "$source_dir" "$work/quiz.msi"
bash "$source_dir/scripts/package/make_msi.sh" "$build_dir" "$source_dir" "$work/quiz-newer.msi" "$newer"
windows_path() { echo "Z:${1//\//\\}"; }

# Wine's menu builder would copy the shortcut into this machine's own menus.
export WINEDLLOVERRIDES="winemenubuilder.exe=d"
bash "$source_dir/tests/win32/prepare_wine_prefix.sh" "$prefix" >/dev/null
in_wine() { bash "$source_dir/tests/win32/run_in_wine.sh" "$prefix" "$@"; }
registry() { { WINEPREFIX=$prefix WINEDEBUG=-all wine reg query "$@" 2>/dev/null || true; } | tr -d '\r'; }
# The keys below KEY (whole subtree) that hold the value DisplayName = Quiz.
keys_named_quiz() {
  registry "$1" /s | awk '/^HKEY_/ { key = $0 } /^ +DisplayName +REG_SZ +Quiz$/ { print key }'
}
# What the prefix holds: its files, and its registry's keys and values
# without the times Wine writes beside them.
snapshot() {
  WINEPREFIX=$prefix wineserver --wait 2>/dev/null || true
  (cd "$prefix/drive_c" && find . -type f | LC_ALL=C sort) >"$1.files"
  cat "$prefix"/*.reg | sed -E 's/^(\[.*\]) [0-9]+$/\1/; /^#time=/d' >"$1.registry"
}
snapshot "$work/before"

in_wine msiexec /i "$(windows_path "$work/quiz.msi")" /qn || fail "msiexec /i ended with status $?"

installed="$prefix/drive_c/Program Files/Quiz"
cmp -s "$installed/project1.exe" "$build_dir/src/project1.exe" || fail "Program Files\\Quiz\\project1.exe is not the program built"
cmp -s "$installed/LICENSE.txt" "$source_dir/LICENSE" || fail "Program Files\\Quiz\\LICENSE.txt is not the licence"

# Installed for the machine: Windows Installer keeps it under the system's
# own account, S-1-5-18, not the user's.
product_code=$(keys_named_quiz 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' | sed -n 's/.*\\//p' | head -1)
[ -n "$product_code" ] || fail "no entry named Quiz under the installed programs"
entry=$(registry "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product_code")
for value in "DisplayName REG_SZ Quiz" "DisplayVersion REG_SZ $version" "Publisher REG_SZ The Quiz authors"; do
  grep -qE "^ +${value// / +}$" <<<"$entry" || fail "the installed program's entry lacks $value:
$entry"
done
[ -n "$(keys_named_quiz 'HKLM\Software\Microsoft\Windows\CurrentVersion\Installer\UserData\S-1-5-18\Products')" ] || fail "the quiz is not installed for the whole machine"
# The entry's icon: the one the installer keeps for the product.
product_icon=$(registry 'HKLM\Software\Classes\Installer\Products' /s /v ProductIcon | sed -n 's/^ *ProductIcon *REG_SZ *//p')
[ -n "$product_icon" ] || fail "the installed program's entry has no icon"

# The Start-menu shortcut, its icon, and the quiz started from its target.
shortcuts=()
while IFS= read -r -d '' link; do shortcuts+=("$link"); done \
  < <(find "$prefix/drive_c" -path '*/Start Menu/Programs/Quiz.lnk' -print0)
if [ ${#shortcuts[@]} -ne 1 ]; then
  fail "expected one Start-menu shortcut Quiz.lnk, found ${#shortcuts[@]}"
else
  shortcut=$(python3 "$here/read_shortcut.py" "${shortcuts[0]}")
  target=$(sed -n 's/^target=//p' <<<"$shortcut")
  icon=$(sed -n 's/^icon=//p' <<<"$shortcut")
  [ "$target" = 'C:\Program Files\Quiz\project1.exe' ] || fail "the shortcut points at '$target'"
  [ -n "$icon" ] && [ "$icon" = "$product_icon" ] || fail "the shortcut's icon '$icon' is not the program's ($product_icon)"
  icon_file=$prefix/drive_c/$(sed 's/^[A-Za-z]:\\//; s/\\/\//g' <<<"$icon")
  [ -f "$icon_file" ] || fail "the shortcut's icon $icon is not there"
  in_wine "$driver" close_first_window "$target" || fail "the quiz started from the shortcut's target did not show and close Form1"
fi

# A newer version replaces this one: one entry, the newer version's.
in_wine msiexec /i "$(windows_path "$work/quiz-newer.msi")" /qn || fail "msiexec /i of $newer ended with status $?"
versions=$(registry 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s /v DisplayVersion \
  | sed -n 's/^ *DisplayVersion *REG_SZ *//p' | LC_ALL=C sort)
[ "$versions" = "$newer" ] || fail "after installing $newer the installed programs hold the versions: $versions"
# ... and an older one does not replace it.
if in_wine msiexec /i "$(windows_path "$work/quiz.msi")" /qn; then
  fail "msiexec installed $version over $newer"
fi
versions=$(registry 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s /v DisplayVersion \
  | sed -n 's/^ *DisplayVersion *REG_SZ *//p' | LC_ALL=C sort)
[ "$versions" = "$newer" ] || fail "after trying to install $version over $newer the installed programs hold: $versions"

in_wine msiexec /x "$(windows_path "$work/quiz-newer.msi")" /qn || fail "msiexec /x ended with status $?"
snapshot "$work/after"
left_files=$(LC_ALL=C comm -13 "$work/before.files" "$work/after.files")
[ -z "$left_files" ] || fail "files left after uninstalling: $left_files"
left_entries=$(LC_ALL=C comm -13 <(LC_ALL=C sort "$work/before.registry") <(LC_ALL=C sort "$work/after.registry") \
  | grep -iF -e quiz -e "${product_code//[\{\}]/}" || true)
[ -z "$left_entries" ] || fail "registry entries left after uninstalling: $left_entries"

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "installer checks passed"
