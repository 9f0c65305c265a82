#!/bin/sh
# Real-window figures of a build under Xvfb: CPU share over a window of seconds, the intervals
# between presented frames and between frame starts (presented or still) in that window, presents per
# second, and the peak resident memory of the whole run.
#   bench/window/measure.sh BINARY SCRIPT FROM_S TO_S
# e.g. idle lobby: measure.sh build/release/src/layercrawl bench/window/idle_lobby.txt 15 35
#      battle:     measure.sh build/release/src/layercrawl bench/window/battle.txt 12 50
set -e
BIN=$(realpath "$1"); SCRIPT=$(realpath "$2"); FROM=$3; TO=$4
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
cc -shared -fPIC -O2 -o "$WORK/present_log.so" "$HERE/present_log.c" -ldl
DISPLAY_NO=$((100 + $$ % 800))
Xvfb ":$DISPLAY_NO" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
XPID=$!
trap 'kill "$XPID" 2>/dev/null; rm -rf "$WORK"' EXIT
sleep 1
START=$(python3 -c "import time; print(time.monotonic())")
DISPLAY=":$DISPLAY_NO" PRESENT_LOG="$WORK/presents" LD_PRELOAD="$WORK/present_log.so" SDL_AUDIODRIVER=dummy \
    /usr/bin/time -f "%M" -o "$WORK/rss" "$BIN" --data-dir "$WORK/data" --script "$SCRIPT" >/dev/null 2>&1 &
TPID=$!
sleep 0.5
GPID=$(pgrep -P "$TPID" | head -1)
TICKS=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
sleep "$(echo "$FROM - 0.5" | bc)"
C0=$(cpu "$GPID"); X0=$(cpu "$XPID"); T0=$(date +%s.%N)
sleep "$(echo "$TO - $FROM" | bc)"
C1=$(cpu "$GPID"); X1=$(cpu "$XPID"); T1=$(date +%s.%N)
wait "$TPID" || true
echo "cpu cores: $(echo "scale=3; ($C1 - $C0) / $TICKS / ($T1 - $T0)" | bc)" \
    "(the X server showing it: $(echo "scale=3; ($X1 - $X0) / $TICKS / ($T1 - $T0)" | bc))"
echo "peak rss MB: $(echo "scale=1; $(cat "$WORK/rss" | tail -1) / 1024" | bc)"
python3 - "$WORK/presents" "$START" "$FROM" "$TO" <<'PY'
import sys
rows = [l.split() for l in open(sys.argv[1])]
start, a, b = float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])
# both on the monotonic clock
inside = [(k, float(t) - start) for k, t in rows if a <= float(t) - start <= b]
def line(name, stamps):
    gaps = sorted(y - x for x, y in zip(stamps, stamps[1:]))
    if not gaps:
        return f"{name}: 0"
    q = lambda p: gaps[min(len(gaps) - 1, int(p * len(gaps)))] * 1000
    return (f"{name}: {len(stamps)} ({len(stamps) / (b - a):.1f}/s), interval ms median {q(0.5):.1f} "
            f"p99 {q(0.99):.1f} max {gaps[-1] * 1000:.1f}")
print(line("presents in window", [t for k, t in inside if k == "p"]))
# A frame ends where the next one starts: after its present, or after the pause that follows the
# present (a software window), or after a still frame's wait for input.
ends = [t for i, (k, t) in enumerate(inside) if not (k == "p" and i + 1 < len(inside) and inside[i + 1][0] == "d")]
print(line("frames in window", ends))
per_second = [0] * int(b - a)
for k, t in inside:
    if k == "p" and int(t - a) < len(per_second):
        per_second[int(t - a)] += 1
print("presents per second:", " ".join(map(str, per_second)))
PY
