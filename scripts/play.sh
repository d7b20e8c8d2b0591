#!/usr/bin/env bash
# Usage: play.sh PROGRAM [ARGUMENT...]
# Plays a program for make (make run, make run-windows). Ctrl+C is a normal
# way for the player to stop, so it ends with status 0 and make adds no
# "Error 130" or "Interrupt" of its own; any other failure keeps its status.
set -u
# Ctrl+C reaches the whole foreground process group, this script and make as
# well: the script waits for the program to finish instead of dying with it.
trap ':' INT

# Whether the parent (make) has yet to take a SIGINT sent to it.
parent_has_sigint_pending() {
  local key mask
  while read -r key mask; do
    case $key in
      SigPnd: | ShdPnd:) if (((16#$mask) & (1 << 1))); then return 0; fi ;;
    esac
  done <"/proc/$PPID/status" 2>/dev/null
  return 1
}

"$@"
status=$?
# 130 = 128 + SIGINT: the program died of Ctrl+C, or ended itself after it.
if [ "$status" -eq 130 ]; then
  echo
  # make reaps this script in its SIGINT handler and then ends quietly; were
  # the script gone before make took the signal, make would find no child to
  # reap there and stop with "wait: No child processes". A loaded machine can
  # keep make waiting for its turn that long.
  for _ in {1..500}; do
    parent_has_sigint_pending || break
    sleep 0.01
  done
  exit 0
fi
exit "$status"
