#!/usr/bin/env bash
# Usage: desktop_screenshot.sh LINUX_PROGRAM OUTPUT_DIR
# The Qt program under a real window manager (openbox on a private Xvfb):
# Form1 with its first answer chosen and the notice Button1 opened, placed by
# the window manager over the window it belongs to, both with their frames.
set -euo pipefail
source "$(dirname "$0")/lib/require-tools.sh"
source "$(dirname "$0")/lib/xvfb.sh"
linux_program=$(realpath "$1")
out_dir=$2

require_tools Xvfb xdotool import openbox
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
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
  || { cat "$work/openbox.log" >&2; echo "error: openbox did not start" >&2; exit 1; }

QUIZ_FRONTEND=qt "$linux_program" </dev/null >"$work/qt.log" 2>&1 &
pids+=($!)
form1=$(timeout 60 xdotool search --sync --onlyvisible --name '^Form1$' | head -n1) \
  || { cat "$work/qt.log" >&2; echo "error: Form1 did not appear" >&2; exit 1; }
sleep 1
for key in space Tab space; do xdotool key "$key"; sleep 0.2; done
timeout 30 xdotool search --sync --onlyvisible --name '^project1$' >/dev/null \
  || { cat "$work/qt.log" >&2; echo "error: no notice appeared" >&2; exit 1; }
sleep 1
import -window root -trim +repage "$out_dir/desktop-openbox-notice.png"
echo "wrote $out_dir/desktop-openbox-notice.png"
