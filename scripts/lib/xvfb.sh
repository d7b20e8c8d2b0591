# Sourced by scripts and tests that need a private X server.
#
#   start_private_xvfb WORKDIR [extra Xvfb arguments]
#       starts Xvfb on a free display, sets xvfb_pid and exports DISPLAY;
#       exits with a message if the server does not come up.
#   stop_private_xvfb
#       ends it (safe to call more than once, and when none was started).

xvfb_pid=""

start_private_xvfb() {
  local work=$1
  shift
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp "$@" 3>"$work/display" 2>"$work/xvfb.log" &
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
