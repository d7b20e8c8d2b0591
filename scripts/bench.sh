#!/usr/bin/env bash
# Usage: bench.sh BUILD_DIR [WINDOWS_EXE] [RUNS]
# Times the quiz's start-up against its two baselines on a private Xvfb, each
# program started RUNS times in turn, and prints one table: medians of the
# time to Form1 being mapped and of peak memory, processor time used while
# idle for 10 s with Form1 open, and the sizes of the program files.
set -euo pipefail
source "$(dirname "$0")/lib/xvfb.sh"
build_dir=$1
windows_exe=${2:-}
runs=${3:-15}
idle_seconds=10

observer=$build_dir/bench/bench_map_observer
quiz=$build_dir/src/project1
empty=$build_dir/bench/bench_empty_window
handwritten=$build_dir/bench/bench_handwritten_form1
for file in "$observer" "$quiz" "$empty" "$handwritten"; do
  [ -x "$file" ] || { echo "error: $file is missing; run 'make bench'" >&2; exit 1; }
done

work=$(mktemp -d)
cleanup() {
  stop_private_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

start_private_xvfb "$work"
# Every program on the same footing: Qt on the X server, no session services.
unset QUIZ_FRONTEND QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
export QT_ACCESSIBILITY=0 XDG_RUNTIME_DIR=$work

names=(quiz empty handwritten)
declare -A program=([quiz]=$quiz [empty]=$empty [handwritten]=$handwritten)

observe() {  # name idle_seconds
  "$observer" --title Form1 --idle "$2" -- "${program[$1]}" </dev/null 2>>"$work/errors.log" \
    || echo "$1: run failed" >>"$work/errors.log"
}

# One unmeasured start each, so that every program meets warm file caches.
for name in "${names[@]}"; do observe "$name" 0 >/dev/null; done
for ((run = 1; run <= runs; run++)); do
  for name in "${names[@]}"; do
    observe "$name" 0 >>"$work/$name.runs"
  done
done
for name in "${names[@]}"; do observe "$name" "$idle_seconds" >"$work/$name.idle"; done

field() { sed -n "s/.*$2=\([0-9.]*\).*/\1/p" "$1"; }
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A startup fastest peak idle
for name in "${names[@]}"; do
  startup[$name]=$(field "$work/$name.runs" startup_ms | median)
  fastest[$name]=$(field "$work/$name.runs" startup_ms | sort -n | head -n1)
  peak[$name]=$(field "$work/$name.runs" peak_kb | median)
  idle[$name]=$(field "$work/$name.idle" idle_cpu_ms)
done

size_of() { if [ -f "$1" ]; then stat -c %s "$1"; else echo "-"; fi; }
strip -o "$work/project1.stripped" "$quiz"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo "Start-up to Form1 mapped, median and fastest of $runs runs each; idle CPU over ${idle_seconds} s with Form1 open."
printf '%-34s %12s %12s %12s %14s\n' "program" "startup ms" "fastest ms" "peak MiB" "idle CPU ms"
for name in "${names[@]}"; do
  case $name in
    quiz) label="quiz (project1)" ;;
    empty) label="(a) empty Qt window" ;;
    handwritten) label="(b) hand-written Qt Form1" ;;
  esac
  printf '%-34s %12.1f %12.1f %12.1f %14s\n' "$label" "${startup[$name]}" "${fastest[$name]}" "$(awk -v k="${peak[$name]}" 'BEGIN { print k / 1024 }')" "${idle[$name]}"
done
echo
# The fastest run shows the cost itself; the median also carries the noise
# of whatever else the machine is doing.
printf '%-34s %12s %12s %12s\n' "ratio" "startup" "fastest" "peak memory"
for base in empty handwritten; do
  [ $base = empty ] && label="quiz / (a)" || label="quiz / (b)"
  printf '%-34s %12s %12s %12s\n' "$label" "$(ratio "${startup[quiz]}" "${startup[$base]}")" \
    "$(ratio "${fastest[quiz]}" "${fastest[$base]}")" "$(ratio "${peak[quiz]}" "${peak[$base]}")"
done
echo
echo "Program files (bytes):"
printf '  %-32s %12s\n' "Linux project1" "$(size_of "$quiz")"
printf '  %-32s %12s\n' "Linux project1, stripped" "$(size_of "$work/project1.stripped")"
printf '  %-32s %12s\n' "(b) hand-written, stripped" "$(strip -o "$work/hw" "$handwritten" && size_of "$work/hw")"
printf '  %-32s %12s\n' "Windows project1.exe" "$(size_of "$windows_exe")"
if [ -s "$work/errors.log" ]; then
  echo
  echo "Messages from the runs (failed runs are left out of the medians):"
  sort "$work/errors.log" | uniq -c
fi
