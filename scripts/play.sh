#!/usr/bin/env bash
# Usage: play.sh PROGRAM [ARGUMENT...]
# Plays a program for make (make run, make run-windows). Ctrl+C is a normal
# way for the player to stop, so it ends with status 0 and make adds no
# "Error 130" or "Interrupt" of its own; any other failure keeps its status.
set -u
# Ctrl+C reaches the whole foreground process group, this script and make as
# well: the script waits for the program to finish instead of dying with it.
trap ':' INT
"$@"
status=$?
# 130 = 128 + SIGINT: the program died of Ctrl+C, or ended itself after it.
if [ "$status" -eq 130 ]; then
  echo
  exit 0
fi
exit "$status"
