#!/bin/bash
# The window's first frame, from the start of main until the first frame is on the screen, over
# several starts of the game on a private Xvfb (each on a fresh save): prints every start and
# the median. The figure moves with the machine's load; the median of many starts holds still.
#
#   bench/window_first_frame.sh [BUILD_DIR] [STARTS]
set -euo pipefail
build=${1:-build}
starts=${2:-15}
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(head -1 "$work/display")"
times=()
for i in $(seq "$starts"); do
    rm -rf "$work/save"
    ms=$(DISPLAY=$display "$build/bus-sim" --save-dir "$work/save" --timing --frames 3 2>/dev/null |
         sed -n 's/^timing: first frame after \([0-9.]*\) ms$/\1/p')
    times+=("$ms")
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "window first frame (ms), $starts starts: $(echo $sorted)"
echo "median $(echo "$sorted" | sed -n "$(( (starts + 1) / 2 ))p") ms"
