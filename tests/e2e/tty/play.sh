#!/bin/sh
# Starts the program as a player would from a shell, then reports how it ended
# and whether the terminal's settings came back as they were, and keeps the
# terminal open for a look at it.
# Usage: play.sh PIDFILE PROGRAM
saved=$(stty -g)
# Ctrl+C is meant for the program; this script stays to report.
trap 'true' INT QUIT
sh -c 'echo $$ >"$0"; exec "$1"' "$1" "$2"
status=$?
echo "quiz ended with status $status"
if [ "$(stty -g)" = "$saved" ]; then
  echo "terminal settings restored"
else
  echo "terminal settings changed"
fi
read -r _
exit $status
