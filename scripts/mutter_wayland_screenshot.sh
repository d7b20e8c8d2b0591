#!/usr/bin/env bash
# Usage: mutter_wayland_screenshot.sh LINUX_PROGRAM OUTPUT_PNG
# The Qt program as a native Wayland client of GNOME's compositor: Form1 with
# its first answer chosen and the notice Button1 opened, placed by mutter
# over the window it belongs to, with the frames Qt draws itself there.
# Headless mutter offers its screen only through PipeWire, so mutter runs
# nested instead (a Wayland compositor drawing into an X11 window) on a
# private Xvfb, and the picture is taken from that X server. The program
# talks to mutter alone: no X display is named to it.
set -euo pipefail
source "$(dirname "$0")/lib/require-tools.sh"
source "$(dirname "$0")/lib/xvfb.sh"
linux_program=$(realpath "$1")
picture=$2

require_tools Xvfb xdotool import xwininfo mutter dbus-daemon
mkdir -p "$(dirname "$picture")"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  stop_private_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  cat "$work/mutter.log" "$work/qt.log" >&2 2>/dev/null || true
  echo "error: $1" >&2
  exit 1
}

start_private_xvfb "$work" -br
# Mutter's own runtime directory and session bus, so that nothing of the
# caller's desktop is touched.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/bus.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q . "$work/bus" && break; sleep 0.1; done
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
[ -n "$DBUS_SESSION_BUS_ADDRESS" ] || fail "the session bus for mutter did not start"
export DBUS_SESSION_BUS_ADDRESS
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# A monitor a little larger than Form1 and its notice: mutter centres the
# first window on it, and the whole monitor is the picture.
wayland_display=quiz-nested-mutter-$$
MUTTER_DEBUG_DUMMY_MODE_SPECS=700x540 \
  mutter --nested --wayland --no-x11 --wayland-display="$wayland_display" >"$work/mutter.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do [ -S "$XDG_RUNTIME_DIR/$wayland_display" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$wayland_display" ] || fail "mutter did not start"
# Mutter's window on the X server (mutter sets no name xdotool would match).
stage=""
for _ in $(seq 300); do
  stage=$(xwininfo -root -children | awk '$2 == "\"mutter\":" { print $1; exit }')
  [ -n "$stage" ] && break
  sleep 0.1
done
[ -n "$stage" ] || fail "mutter's window did not appear"

env -u DISPLAY -u XAUTHORITY WAYLAND_DISPLAY="$wayland_display" XDG_SESSION_TYPE=wayland QUIZ_FRONTEND=qt LANG=de_DE.UTF-8 LANGUAGE=de \
  WAYLAND_DEBUG=client "$linux_program" </dev/null >"$work/qt.log" 2>&1 &
pids+=($!)
# The program's side of the Wayland conversation says when a window of its
# has the keyboard.
keyboard_enters() { grep -c 'wl_keyboard@[0-9]*\.enter(' "$work/qt.log" || true; }
for _ in $(seq 300); do [ "$(keyboard_enters)" -ge 1 ] && break; sleep 0.1; done
[ "$(keyboard_enters)" -ge 1 ] || fail "Form1 never got the keyboard"
sleep 1
# Keys reach mutter through its X11 window, which has the X server's focus;
# the pointer stays off it, so mutter draws no cursor into the picture.
xdotool mousemove $((700 - 1)) $((540 - 1)); sleep 0.2; xdotool mousemove 1270 1014
xdotool windowfocus --sync "$stage"
for key in space Tab space; do xdotool key "$key"; sleep 0.3; done
for _ in $(seq 300); do [ "$(keyboard_enters)" -ge 2 ] && break; sleep 0.1; done
[ "$(keyboard_enters)" -ge 2 ] || fail "the notice never got the keyboard"
# Its frame drawn with the keyboard: a frame or two after it has it.
sleep 1
geometry=$(xwininfo -id "$stage")
x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometry")
y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometry")
width=$(sed -n 's/.*Width: *//p' <<<"$geometry")
height=$(sed -n 's/.*Height: *//p' <<<"$geometry")
import -window root -crop "${width}x${height}+${x}+${y}" +repage "$picture"
echo "wrote $picture"
