#!/usr/bin/env bash
# Usage: bench.sh BUILD_DIR [WINDOWS_EXE] [RUNS]
# Times the quiz's start-up against three plain Qt programs on a private Xvfb
# and prints one report: per program the time to Form1 being mapped (median,
# fastest run and the middle half of the runs) and peak memory; the ratios of
# the quiz to each baseline with their spread over the runs; processor time
# used while idle for 10 s with Form1 open; the sizes of the program files;
# and, unless BENCH_CLEAN_BUILDS=0, the time of a clean build of the program
# alone (what `make run` builds) and of everything (what `make test` builds).
#
# The programs take turns: every round starts each of them once, each round
# in a different order, so that whatever else the machine is doing falls on
# all of them alike. A round's ratio compares starts made side by side.
set -euo pipefail
source "$(dirname "$0")/lib/xvfb.sh"
build_dir=$1
windows_exe=${2:-}
runs=${3:-15}
idle_seconds=10
source_dir=$(cd "$(dirname "$0")/.." && pwd)

observer=$build_dir/bench/bench_map_observer
declare -A program=(
  [quiz]=$build_dir/src/project1
  [empty]=$build_dir/bench/bench_empty_window
  [icon]=$build_dir/bench/bench_handwritten_form1
  [noicon]=$build_dir/bench/bench_handwritten_form1_no_icon
)
declare -A label=(
  [quiz]="quiz (project1)"
  [empty]="(a) empty Qt window"
  [icon]="(b) hand-written Form1, same icon"
  [noicon]="(c) hand-written Form1, no icon"
)
names=(quiz empty icon noicon)
for file in "$observer" "${program[@]}"; do
  [ -x "$file" ] || { echo "error: $file is missing; run 'make bench'" >&2; exit 1; }
done

work=$(mktemp -d)
cleanup() {
  stop_private_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

echo "make bench, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores ($(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1))"
echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"

start_private_xvfb "$work"
# Every program on the same footing: Qt on the X server, no session services.
unset QUIZ_FRONTEND QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
export QT_ACCESSIBILITY=0 XDG_RUNTIME_DIR=$work

observe() {  # name idle_seconds
  "$observer" --title Form1 --idle "$2" -- "${program[$1]}" </dev/null 2>>"$work/errors.log" \
    || echo "$1: run failed" >>"$work/errors.log"
}

field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }

# One unmeasured start each, so that every program meets warm file caches.
for name in "${names[@]}"; do observe "$name" 0 >/dev/null; done
for ((round = 0; round < runs; round++)); do
  for ((turn = 0; turn < ${#names[@]}; turn++)); do
    name=${names[(round + turn) % ${#names[@]}]}
    line=$(observe "$name" 0)
    # A failed start leaves its round's slot empty; it counts in no figure.
    echo "$round $(field startup_ms <<<"$line") $(field peak_kb <<<"$line")" >>"$work/$name.runs"
  done
done
for name in "${names[@]}"; do observe "$name" "$idle_seconds" >"$work/$name.idle"; done

# Statistics over one column of numbers: median, minimum, and the quartiles
# (nearest rank) that bound the middle half.
stats() {  # median|min|q1|q3
  sort -n | awk -v what="$1" '
    { v[NR] = $1 }
    function rank(p) { return v[1 + int(p * (NR - 1) + 0.5)] }
    END {
      if (NR == 0) { print "nan"; exit }
      if (what == "min") print v[1]
      else if (what == "q1") print rank(0.25)
      else if (what == "q3") print rank(0.75)
      else if (NR % 2) print v[(NR + 1) / 2]
      else print (v[NR / 2] + v[NR / 2 + 1]) / 2
    }'
}
figures() { awk -v c="$2" 'NF == 3 { print $c }' "$work/$1.runs"; }
# The quiz's figure divided by the baseline's, round by round.
paired() {  # base column
  join <(awk -v c="$2" 'NF == 3 { print $1, $c }' "$work/quiz.runs" | sort -k1,1) \
       <(awk -v c="$2" 'NF == 3 { print $1, $c }' "$work/$1.runs" | sort -k1,1) | awk '{ print $2 / $3 }'
}
fmt() { awk -v x="$1" 'BEGIN { printf "%.2f", x }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
spread() { echo "$(fmt "$(stats q1 <<<"$1")")-$(fmt "$(stats q3 <<<"$1")")"; }

echo
echo "Start-up to Form1 mapped, $runs runs each (middle half of the runs in brackets); idle CPU over ${idle_seconds} s with Form1 open."
printf '%-44s %8s %8s %17s %9s %9s\n' "program" "median" "fastest" "middle half" "peak" "idle CPU"
printf '%-44s %8s %8s %17s %9s %9s\n' "" "ms" "ms" "ms" "MiB" "ms"
declare -A median fastest peak
for name in "${names[@]}"; do
  times=$(figures "$name" 2)
  median[$name]=$(stats median <<<"$times")
  fastest[$name]=$(stats min <<<"$times")
  peak[$name]=$(figures "$name" 3 | stats median)
  printf '%-44s %8.1f %8.1f %17s %9.1f %9s\n' "${label[$name]}" "${median[$name]}" "${fastest[$name]}" \
    "$(stats q1 <<<"$times" | xargs printf '%.1f')-$(stats q3 <<<"$times" | xargs printf '%.1f')" \
    "$(awk -v k="${peak[$name]}" 'BEGIN { print k / 1024 }')" "$(field idle_cpu_ms <"$work/$name.idle")"
done

echo
# The fastest runs show the cost itself; the medians also carry the noise of
# whatever else the machine is doing. The middle half of the round-by-round
# ratios says how far single comparisons moved.
echo "Ratios: quiz / baseline (middle half of the round-by-round ratios in brackets)"
printf '%-44s %8s %8s %13s %12s\n' "" "median" "fastest" "(per round)" "peak memory"
for base in icon noicon empty; do
  printf '%-44s %8s %8s %13s %12s\n' "quiz / ${label[$base]}" \
    "$(ratio "${median[quiz]}" "${median[$base]}")" "$(ratio "${fastest[quiz]}" "${fastest[$base]}")" \
    "($(spread "$(paired "$base" 2)"))" "$(ratio "${peak[quiz]}" "${peak[$base]}")"
done

echo
size_of() { if [ -f "$1" ]; then stat -c %s "$1"; else echo "- (not built)"; fi; }
strip -o "$work/project1.stripped" "${program[quiz]}"
strip -o "$work/handwritten.stripped" "${program[icon]}"
echo "Program files (bytes):"
printf '  %-44s %12s\n' "Linux project1" "$(size_of "${program[quiz]}")"
printf '  %-44s %12s\n' "Linux project1, stripped" "$(size_of "$work/project1.stripped")"
printf '  %-44s %12s\n' "(b) hand-written, stripped" "$(size_of "$work/handwritten.stripped")"
printf '  %-44s %12s\n' "Windows project1.exe" "$(size_of "$windows_exe")"

if [ -s "$work/errors.log" ]; then
  echo
  echo "Messages from the runs (failed runs are left out of every figure):"
  sort "$work/errors.log" | uniq -c
fi

if [ "${BENCH_CLEAN_BUILDS:-1}" != 0 ]; then
  echo
  echo "Clean builds, for the record (configure and build, $(nproc) cores, load average before: $(cut -d' ' -f1 /proc/loadavg)):"
  timed() {  # label command...
    local started ended
    started=$(date +%s.%N)
    "${@:2}" >>"$work/builds.log" 2>&1 || { echo "error: '$1' failed; see the log:" >&2; tail -n 20 "$work/builds.log" >&2; exit 1; }
    ended=$(date +%s.%N)
    printf '  %-44s %9.0f s\n' "$1" "$(awk -v a="$started" -v b="$ended" 'BEGIN { print b - a }')"
  }
  build_program() { (cd "$source_dir" && cmake --preset run -B "$work/clean-run" && cmake --build "$work/clean-run" --target project1 project1_messages); }
  build_everything() { (cd "$source_dir" && cmake --preset linux -B "$work/clean-all" && cmake --build "$work/clean-all"); }
  timed "the program alone (make run)" build_program
  rm -rf "$work/clean-run"
  timed "everything for Linux (make test)" build_everything
fi
