#!/usr/bin/env bash
# Usage: screenshots.sh LINUX_PROGRAM WINDOWS_PROGRAM.exe OUTPUT_DIR [WINE_PREFIX]
# Plays the real programs with the keyboard on a private X server and takes
# three pictures of each front end: the first question, a notice, and the
# result view. Qt front end: the Linux program itself; Windows: the .exe under
# Wine; terminal: the Linux program in an xterm with QUIZ_FRONTEND=tty.
# Every front end gives the keyboard to the first answer when a window opens,
# so the same keys play all three. A WINE_PREFIX kept between runs saves
# preparing a new one each time.
set -euo pipefail
source "$(dirname "$0")/lib/require-tools.sh"
source "$(dirname "$0")/lib/xvfb.sh"
linux_program=$(realpath "$1")
windows_program=$(realpath "$2")
out_dir=$3
wine_prefix=${4:-}

require_tools Xvfb xdotool import xterm wine wineserver
for file in "$linux_program" "$windows_program"; do
  [ -f "$file" ] || { echo "error: $file is missing; run 'make screenshots', which builds it" >&2; exit 1; }
done
mkdir -p "$out_dir"

work=$(mktemp -d)
program_pid=""
export WINEPREFIX=${wine_prefix:-$work/wine} WINEDEBUG=-all
[ -n "$wine_prefix" ] && mkdir -p "$wine_prefix" && WINEPREFIX=$(realpath "$wine_prefix")
stop_program() {
  if [ -n "$program_pid" ]; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
  fi
}
cleanup() {
  stop_program
  if [ -d "$WINEPREFIX" ]; then wineserver -k 2>/dev/null || true; fi
  stop_private_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

# A black screen without a window manager: pictures show the windows alone.
start_private_xvfb "$work" -br
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

wait_for_window() {  # title -> window id
  local id
  id=$(timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1) \
    || { echo "error: no window '$1' appeared" >&2; return 1; }
  echo "$id"
}

keys() {  # window, keys... : typed into that window as a player would
  local window=$1
  shift
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.2
  done
}

settle() { sleep "${1:-0.7}"; }

# Everything on the screen, cut down to the windows on it.
shoot_screen() { import -window root -trim +repage "$1"; }

# The first question; then, with the first answer chosen, its notice; then
# the second answer of the other two questions, and the result view.
play_and_shoot() {  # prefix notice_title
  local prefix=$1 notice_title=$2 form1 form2 form3
  form1=$(wait_for_window Form1) || return 1
  settle 1.5
  shoot_screen "$out_dir/$prefix-question.png"
  keys "$form1" space Tab space
  local notice
  notice=$(wait_for_window "$notice_title") || return 1
  settle
  shoot_screen "$out_dir/$prefix-notice.png"
  keys "$notice" Return
  form2=$(wait_for_window Form2) || return 1
  settle
  keys "$form2" space Down Tab space
  notice=$(wait_for_window "$notice_title") || return 1
  keys "$notice" Return
  form3=$(wait_for_window Form3) || return 1
  settle
  keys "$form3" space Down Tab space
  notice=$(wait_for_window "$notice_title") || return 1
  keys "$notice" Return
  settle 1.5
  shoot_screen "$out_dir/$prefix-result.png"
}

echo "Qt front end"
QUIZ_FRONTEND=qt "$linux_program" </dev/null >"$work/qt.log" 2>&1 &
program_pid=$!
play_and_shoot linux-qt project1 || { cat "$work/qt.log" >&2; exit 1; }
stop_program

echo "Windows program under Wine (first start prepares a Wine prefix)"
wineboot --init >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log" >&2; exit 1; }
# With no window manager on the server, Wine draws the Windows frames itself;
# their caption buttons are glyphs of the Marlett font.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >>"$work/wineboot.log" 2>&1
if [ -f /usr/share/wine/fonts/marlett.ttf ]; then
  cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
fi
LC_ALL=C.UTF-8 wine "$windows_program" </dev/null >"$work/wine.log" 2>&1 &
program_pid=$!
play_and_shoot windows project1 || { cat "$work/wine.log" >&2; exit 1; }
stop_program
wineserver -k 2>/dev/null || true

echo "Terminal front end in an xterm"
xterm -T quiz-terminal -geometry 100x32+0+0 -fa "DejaVu Sans Mono" -fs 11 -bg black -fg grey90 \
  -e env QUIZ_FRONTEND=tty LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm-256color "$linux_program" \
  >"$work/xterm.log" 2>&1 &
program_pid=$!
terminal=$(wait_for_window quiz-terminal)
settle 1.5
shoot_tty() { import -window "$terminal" "$1"; }
shoot_tty "$out_dir/terminal-question.png"
keys "$terminal" space Tab Return
settle
shoot_tty "$out_dir/terminal-notice.png"
keys "$terminal" Return
settle
keys "$terminal" space Down Tab Return
settle
keys "$terminal" Return
settle
keys "$terminal" space Down Tab Return
settle
keys "$terminal" Return
settle 1.5
shoot_tty "$out_dir/terminal-result.png"
stop_program

ls -l "$out_dir"
