#!/usr/bin/env bash
# Start-up of kex side by side with a bare window that holds as many controls:
# runs the two alternately, each until the first paint of its window, and
# prints the median wall time and peak memory of each and their ratios. Then
# runs each SETTLE_RUNS times for one second past the first paint and prints
# the memory each holds then: what the program costs a user who does nothing.
#
#   bench/ui/startup.sh [BUILD_DIR [RUNS [SETTLE_RUNS]]]   (defaults: build, 15, 5)
#
# QT_QPA_PLATFORM chooses the platform (offscreen unless set); under xvfb-run
# the programs start against an X server. Needs GNU time (Debian package time).
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build}
runs=${2:-15}
settle_runs=${3:-5}
programs=("$build/bench/ui/kex_start" "$build/bench/ui/kex_start_floor")
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

[ -x /usr/bin/time ] || { echo "startup: needs GNU time in /usr/bin/time (apt-get install time)" >&2; exit 1; }
for p in "${programs[@]}"; do
  [ -x "$p" ] || { echo "startup: $p is not built (cmake --build $build)" >&2; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One run: wall time in microseconds and peak resident memory in kB, appended
# to the program's two lists; the first run of each only warms the caches.
run() {
  local name start end
  name=$(basename "$1")
  start=$(date +%s%N)
  /usr/bin/time -f %M -o "$scratch/rss" "$1" >"$scratch/$name.out" 2>"$scratch/$name.err" || {
    echo "startup: $1 failed:" >&2
    cat "$scratch/$name.err" >&2
    exit 1
  }
  end=$(date +%s%N)
  if [ "${2:-}" != warm-up ]; then
    echo $(((end - start) / 1000)) >>"$scratch/$name.time"
    cat "$scratch/rss" >>"$scratch/$name.rss"
  fi
}

median() {
  sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

for p in "${programs[@]}"; do run "$p" warm-up; done
for ((i = 0; i < runs; i++)); do
  for p in "${programs[@]}"; do run "$p"; done
done

echo "platform $QT_QPA_PLATFORM, $runs runs of each, alternately"
for p in "${programs[@]}"; do
  name=$(basename "$p")
  printf '  %-16s %s\n' "$name" "$(cat "$scratch/$name.out")"
done
printf '%-18s %12s %14s\n' "" "median ms" "peak memory kB"
declare -A ms kb
for p in "${programs[@]}"; do
  name=$(basename "$p")
  ms[$name]=$(median "$scratch/$name.time")
  kb[$name]=$(median "$scratch/$name.rss")
  printf '%-18s %12.1f %14d\n' "$name" "$(awk -v u="${ms[$name]}" 'BEGIN { print u / 1000 }')" "${kb[$name]}"
done
awk -v t="${ms[kex_start]}" -v tf="${ms[kex_start_floor]}" -v m="${kb[kex_start]}" -v mf="${kb[kex_start_floor]}" \
  'BEGIN { printf "%-18s %12.3f %14.3f\n", "kex / floor", t / tf, m / mf }'
# The machine's speed drifts over a series; the two runs of a pair ran back to back, so the
# median of the pairs' ratios is the steadier figure.
paste "$scratch/kex_start.time" "$scratch/kex_start_floor.time" | awk '{ print $1 / $2 }' >"$scratch/pairs"
printf '%-18s %12.3f\n' "median of pairs" "$(median "$scratch/pairs")"

# One second past the first paint, the memory held then (kB).
settled() {
  local name
  name=$(basename "$1")
  KEX_SETTLE_MS=1000 "$1" >"$scratch/$name.settle" 2>"$scratch/$name.err" || {
    echo "startup: $1 failed:" >&2
    cat "$scratch/$name.err" >&2
    exit 1
  }
  awk '$1 == "settled-rss-kB" { print $2 }' "$scratch/$name.settle" >>"$scratch/$name.settled"
}

for ((i = 0; i < settle_runs; i++)); do
  for p in "${programs[@]}"; do settled "$p"; done
done
declare -A kb1
for p in "${programs[@]}"; do
  name=$(basename "$p")
  kb1[$name]=$(median "$scratch/$name.settled")
done
printf '%-18s %12s %14s\n' "" "" "1 s later, kB"
for p in "${programs[@]}"; do
  name=$(basename "$p")
  printf '%-18s %12s %14d\n' "$name" "" "${kb1[$name]}"
done
awk -v m="${kb1[kex_start]}" -v mf="${kb1[kex_start_floor]}" \
  'BEGIN { printf "%-18s %12s %14.3f   (%d runs of each)\n", "kex / floor", "", m / mf, '"$settle_runs"' }'
