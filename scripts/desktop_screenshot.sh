#!/usr/bin/env bash
# Usage: desktop_screenshot.sh LINUX_PROGRAM OUTPUT_DIR [openbox|mutter]
# The Qt program under a real window manager on a private Xvfb (openbox, or
# GNOME's mutter as an X11 window manager): Form1 with its first answer
# chosen and the notice Button1 opened, placed by the window manager over the
# window it belongs to, both with their frames.
set -euo pipefail
source "$(dirname "$0")/lib/require-tools.sh"
source "$(dirname "$0")/lib/xvfb.sh"
linux_program=$(realpath "$1")
out_dir=$2
window_manager=${3:-openbox}
case $window_manager in
  openbox) manager_command=(openbox --sm-disable) ;;
  mutter) manager_command=(mutter --x11 --replace --sm-disable) ;;
  *) echo "error: unknown window manager '$window_manager' (openbox or mutter)" >&2; exit 2 ;;
esac

require_tools Xvfb xdotool import "${manager_command[0]}"
mkdir -p "$out_dir"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  stop_private_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

start_private_xvfb "$work" -br
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
"${manager_command[@]}" >"$work/manager.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
  || { cat "$work/manager.log" >&2; echo "error: $window_manager did not start" >&2; exit 1; }

QUIZ_FRONTEND=qt "$linux_program" </dev/null >"$work/qt.log" 2>&1 &
pids+=($!)
form1=$(timeout 60 xdotool search --sync --onlyvisible --name '^Form1$' | head -n1) \
  || { cat "$work/qt.log" >&2; echo "error: Form1 did not appear" >&2; exit 1; }
sleep 1
for key in space Tab space; do xdotool key "$key"; sleep 0.2; done
timeout 30 xdotool search --sync --onlyvisible --name '^project1$' >/dev/null \
  || { cat "$work/qt.log" >&2; echo "error: no notice appeared" >&2; exit 1; }
sleep 1
picture=$out_dir/desktop-$window_manager-notice.png
# Form1 in its frame and a margin around it: the desktop's background need
# not be one colour to trim away.
read -r left right top bottom < <(xprop -id "$form1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
client=$(xwininfo -id "$form1")
x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$client")
y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$client")
width=$(sed -n 's/.*Width: *//p' <<<"$client")
height=$(sed -n 's/.*Height: *//p' <<<"$client")
margin=32
import -window root \
  -crop "$((left + width + right + 2 * margin))x$((top + height + bottom + 2 * margin))+$((x - left - margin))+$((y - top - margin))" \
  +repage "$picture"
echo "wrote $picture"
