#!/usr/bin/env bash
# Usage: play_test.sh SOURCE_DIR
# make playing a program through scripts/play.sh, as `make run` does, in a
# real terminal (tmux): Ctrl+C while the program runs ends make without a
# word of its own, whether the program dies of the signal or ends itself with
# status 130 after it; a program that fails keeps its failure.
set -uo pipefail
play=$(realpath "$1/scripts/play.sh")
work=$(mktemp -d)
socket=$work/tmux.socket
trap 'tmux -S "$socket" kill-server 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cat >"$work/Makefile" <<MAKEFILE
dies:
	@exec bash $play sleep 60
ends-itself:
	@exec bash $play bash -c 'trap "exit 130" INT; sleep 60 & wait'
fails:
	@exec bash $play bash -c 'exit 3'
MAKEFILE

# Starts make TARGET in a fresh terminal, from a shell that outlives a
# Ctrl+C and then says make's status (130 when Ctrl+C ended it).
start() {
  tmux -S "$socket" new-session -d -s "$1" -x 100 -y 10 \
    "cd '$work' && bash -c 'trap : INT; make $1; echo \"make ended: \$?\"; sleep 60'"
}
screen() { tmux -S "$socket" capture-pane -p -t "$1"; }
wait_for() {
  local i
  for i in $(seq 1 100); do
    if screen "$1" | grep -q "$2"; then return 0; fi
    sleep 0.1
  done
  return 1
}

for target in dies ends-itself; do
  start $target
  # The program runs: the recipe is waiting.
  sleep 1
  tmux -S "$socket" send-keys -t $target C-c
  wait_for $target "make ended" || fail "$target: make did not end on Ctrl+C: $(screen $target)"
  ! screen $target | grep -q 'make: \*\*\*' || fail "$target: make spoke of an error: $(screen $target)"
  # make ends as any program ended by Ctrl+C does: by the signal (130).
  screen $target | grep -q 'make ended: 130' || fail "$target: not ended like Ctrl+C: $(screen $target)"
done

start fails
wait_for fails "make ended" || fail "fails: make did not end"
screen fails | grep -q 'Error 3' || fail "fails: the failure was not reported: $(screen fails)"
screen fails | grep -q 'make ended: 2' || fail "fails: make's status is not 2: $(screen fails)"

if [ $failures -ne 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "play.sh: all cases pass"
