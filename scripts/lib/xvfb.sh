# The one way scripts and tests start a private X server: Xvfb on a free
# display, with one screen of 24-bit colour and no TCP.
#
# Run as a command (the C++ tests and the Orca session do; the process they
# started becomes the server, so they can end it and wait for it):
#   bash xvfb.sh SIZE FD AUTH_FILE
#       becomes Xvfb with a screen of SIZE pixels (WIDTHxHEIGHT), which
#       writes the display number it chose to file descriptor FD once it
#       accepts connections; with an AUTH_FILE (not "") it admits only the
#       clients that show a cookie from that file.
#
# Sourced by scripts:
#   start_private_xvfb WORKDIR [extra Xvfb arguments]
#       starts Xvfb on a free display, sets xvfb_pid and exports DISPLAY;
#       exits with a message if the server does not come up.
#   stop_private_xvfb
#       ends it (safe to call more than once, and when none was started).

xvfb_pid=""

exec_private_xvfb() {
  local size=$1 fd=$2 auth=$3
  shift 3
  exec Xvfb -displayfd "$fd" ${auth:+-auth "$auth"} -screen 0 "${size}x24" -nolisten tcp "$@"
}

start_private_xvfb() {
  local work=$1
  shift
  exec_private_xvfb 1280x1024 3 "" "$@" 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  # Xvfb writes the display number it chose once it accepts connections.
  for _ in $(seq 100); do
    grep -q . "$work/display" 2>/dev/null && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! grep -q . "$work/display" 2>/dev/null; then
    cat "$work/xvfb.log" >&2
    echo "error: Xvfb did not start" >&2
    exit 1
  fi
  export DISPLAY=":$(head -n1 "$work/display")"
}

stop_private_xvfb() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  if [ $# -ne 3 ]; then
    echo "usage: bash xvfb.sh SIZE FD AUTH_FILE" >&2
    exit 2
  fi
  exec_private_xvfb "$@"
fi
