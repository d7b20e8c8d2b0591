#!/usr/bin/env bash
# Usage: check_debian_package.sh PACKAGES_DIR MAKE_ICON.sh ICON.svg
# Unpacks the Debian package that dpkg-buildpackage made into PACKAGES_DIR
# into a scratch root and checks what a desktop needs from it: every file
# root's and readable by every player, the program in bin/,
# a valid desktop entry whose command starts the quiz, the icon in the hicolor
# theme at every size of the Windows icon, valid AppStream metadata, and
# dependencies that apt can resolve. Leaves nothing behind.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/require-tools.sh"
source "$(dirname "$0")/../../scripts/lib/xvfb.sh"
packages=$1 make_icon=$2 icon_svg=$3
app_id=de.quizprogramm.Quiz

require_tools dpkg-deb desktop-file-validate appstreamcli icotool file Xvfb xdotool xprop

work=$(mktemp -d)
program_pid=""
cleanup() {
  if [ -n "$program_pid" ]; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
  stop_private_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

deb=$packages/quiz_$(dpkg-parsechangelog -l "$(dirname "$0")/../../debian/changelog" -SVersion)_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAIL: no package $deb" >&2; exit 1; }

# Every file and folder root's, readable by all, writable by root alone,
# whatever the builder's umask was.
unreadable=$(dpkg-deb -c "$deb" | awk '$2 != "root/root" || $1 !~ /^(drwxr-xr-x|-rwxr-xr-x|-rw-r--r--)$/ { print }')
[ -z "$unreadable" ] || fail "entries with another owner or mode than root's 0755 or 0644:
$unreadable"

root=$work/root
dpkg-deb -x "$deb" "$root"

# The program, where the desktop entry's command finds it.
program=$root/usr/bin/project1
[ -x "$program" ] || fail "usr/bin/project1 is missing or not executable"
file -b "$program" | grep -q 'ELF 64-bit.*executable' || fail "usr/bin/project1 is not a 64-bit program: $(file -b "$program")"

# Dependencies: the Qt and ncurses libraries it links, and the platform
# plugins Qt loads at run time.
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libncursesw6 qt6-qpa-plugins libc6; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends does not name $needed"
done
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "wrong architecture"

desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
if [ -f "$desktop" ]; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
  grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the icon $app_id"
  grep -qx "StartupWMClass=$app_id" "$desktop" || fail "the desktop entry does not tie windows of class $app_id to it"
else
  fail "no desktop entry at usr/share/applications/$app_id.desktop"
fi
if [ -f "$metainfo" ]; then
  # Pedantic: nothing but the capitals of the id, which the desktop entry's
  # reverse-DNS name (and the windows' class) spell so.
  appstreamcli validate --pedantic --no-net "$metainfo" >"$work/validate.log" 2>&1 \
    || fail "appstreamcli rejects the AppStream metadata: $(cat "$work/validate.log")"
  remarks=$(grep -E '^[EWIP]: ' "$work/validate.log" | grep -v "^P: $app_id:[0-9]*: cid-contains-uppercase-letter $app_id$" || true)
  [ -z "$remarks" ] || fail "appstreamcli validate --pedantic remarks: $remarks"
  # What software centres show: the catalogue composed from the package keeps
  # the German description.
  if appstreamcli compose --origin=quiz --result-root="$work/catalogue" "$root" >"$work/compose.log" 2>&1; then
    catalogue=$(zcat "$work/catalogue/usr/share/swcatalog/xml/quiz.xml.gz")
    german=$(awk '/<description xml:lang="de">/ { inside = 1 } inside { print } /<\/description>/ { inside = 0 }' <<<"$catalogue")
    grep -q 'Ein kleines Quiz' <<<"$german" && grep -q 'allein mit der Tastatur' <<<"$german" \
      || fail "appstreamcli compose drops the German description:
$catalogue"
  else
    fail "appstreamcli compose failed: $(cat "$work/compose.log")"
  fi
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "the AppStream metadata does not point at the desktop entry"
else
  fail "no AppStream metadata at usr/share/metainfo/$app_id.metainfo.xml"
fi

# Every size the Windows icon carries, as a square PNG of that size.
bash "$make_icon" "$icon_svg" "$work/quiz.ico"
sizes=$(icotool -l "$work/quiz.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | uniq)
[ -n "$sizes" ] || fail "could not read the sizes of the Windows icon"
for size in $sizes; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  if [ -f "$png" ]; then
    file -b "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not $size x $size: $(file -b "$png")"
  else
    fail "no ${size}x${size} icon in the hicolor theme"
  fi
done
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "no scalable icon"

# The program's own words in German from the catalogue the package puts in
# /usr/share/locale, found beside its own folder in the unpacked tree; the
# German manual page where man -L de looks for it.
for language in de en; do
  [ -f "$root/usr/share/locale/$language/LC_MESSAGES/project1.mo" ] || fail "no $language message catalogue"
done
mkdir -p "$work/locales"
if localedef --no-archive -i de_DE -f UTF-8 "$work/locales/de_DE.UTF-8" >/dev/null 2>&1; then
  german_help=$(LOCPATH="$work/locales" LANG=de_DE.UTF-8 "$program" --help 2>&1 || true)
  grep -q '^Aufruf: project1 ' <<<"$german_help" || fail "the unpacked program does not speak German: $german_help"
else
  fail "localedef could not build de_DE.UTF-8 (is the locales package installed?)"
fi
german_page=$(MANPATH="$root/usr/share/man" man -L de -w project1 2>&1 || true)
[ "$german_page" = "$root/usr/share/man/de/man1/project1.1.gz" ] || fail "man -L de does not find the German page: $german_page"

# The package's own tests (debian/tests, which autopkgtest runs against the
# installed package) against the unpacked one: --version, and a game in the
# terminal.
source_dir=$(dirname "$0")/../..
version_line=$(PATH="$root/usr/bin:$PATH" project1 --version 2>&1 | head -1) || fail "project1 --version failed: $version_line"
grep -qx "project1 (Quiz) $(dpkg-parsechangelog -l "$source_dir/debian/changelog" -SVersion)" <<<"$version_line" \
  || fail "project1 --version says: $version_line"
mkdir -p "$work/autopkgtest"
AUTOPKGTEST_TMP=$work/autopkgtest PATH="$root/usr/bin:$PATH" sh "$source_dir/debian/tests/terminal-game" \
  || fail "debian/tests/terminal-game failed on the unpacked package"

# The desktop entry's command, run the way a launcher does, opens Form1.
if [ -f "$desktop" ] && [ -x "$program" ]; then
  command_line=$(sed -n 's/^Exec=//p' "$desktop")
  start_private_xvfb "$work"
  # No terminal: the program has to choose its desktop front end by itself.
  (unset QUIZ_FRONTEND QT_QPA_PLATFORM WAYLAND_DISPLAY; PATH="$root/usr/bin:$PATH" exec $command_line) \
    </dev/null >"$work/program.log" 2>&1 &
  program_pid=$!
  if ! form1=$(timeout 30 xdotool search --sync --onlyvisible --name '^Form1$' 2>/dev/null); then
    cat "$work/program.log" >&2
    fail "'$command_line' from the desktop entry did not open Form1"
  else
    # A desktop finds the entry of a window through its WM_CLASS.
    wm_class=$(xprop -id "$(head -1 <<<"$form1")" WM_CLASS)
    grep -q "\"$app_id\"" <<<"$wm_class" || fail "Form1's $wm_class does not name $app_id"
  fi
fi

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "package checks passed"
