#!/usr/bin/env bash
# window.sh THRONG: drives the real game in a window of a virtual X server, and reads that server's pixels.
set -euo pipefail

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
# With job control, what runs in the background can be interrupted.
set -m

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# eventually COMMAND...
eventually() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || fail "$*"
        sleep 0.05
    done
}

# The server keeps its screen as an XWD file: a header, a colour table, then rows of 32-bit pixels.
header_field() { od -An -tu4 --endian=big -j $(($1 * 4)) -N4 "$scratch/Xvfb_screen0"; }

# shows X Y RRGGBB
shows() {
    local offset=$(($(header_field 0) + $(header_field 19) * 12 + $2 * $(header_field 12) + $1 * 4))
    [[ $(od -An -tx4 -j $offset -N4 "$scratch/Xvfb_screen0") == *$3 ]]
}

Xvfb -displayfd 3 -screen 0 360x640x24 -fbdir "$scratch" -nolisten tcp -noreset 3>"$scratch/display" &
eventually test -s "$scratch/display"
DISPLAY=:$(<"$scratch/display")
export DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
game=("$1" --size 360x640 --data-dir "$scratch/data" --content "$(dirname "$0")/../fixtures/window")

"${game[@]}" &
running=$!
eventually shows 180 320 ff0000

# The button is at the top left, so a mirrored axis would miss it.
xdotool mousemove 40 40 click 1
eventually shows 180 320 00ff00

xdotool mousemove 150 450 mousedown 1
eventually shows 150 450 0000ff
xdotool mousemove 210 390
eventually shows 210 390 0000ff
xdotool mouseup 1
eventually shows 210 390 00ff00

# Minimised, as a window manager marks it, the game runs no frame; restored, it goes on with what came meanwhile.
window=$(xdotool search --pid $running | head -n 1)
xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
xdotool mousemove 100 500 mousedown 1
sleep 1
shows 100 500 0000ff && fail "a minimised game went on running frames"
xprop -id "$window" -remove _NET_WM_STATE
eventually shows 100 500 0000ff
xdotool mouseup 1
eventually shows 100 500 00ff00

"${game[@]}" 2>"$scratch/second" && fail "a second copy ran"
grep -q "already running" "$scratch/second" || fail "a second copy was not told why: $(<"$scratch/second")"

kill -TERM $running
wait $running || fail "terminated, the game ended with status $?"

"${game[@]}" &
running=$!
eventually shows 180 320 ff0000
kill -INT $running
wait $running || fail "interrupted, the game ended with status $?"

# A window of a single pixel lays out and draws as any other.
"$1" --size 1x1 --data-dir "$scratch/data" --content "$(dirname "$0")/../fixtures/window" &
running=$!
sleep 2
kill -TERM $running
wait $running || fail "in a window of one pixel, the game ended with status $?"

mkdir "$scratch/faulty"
echo 'ProjectSettings: { firstScene: Nowhere }' >"$scratch/faulty/Project.yaml"
status=0
"$1" --data-dir "$scratch/data" --content "$scratch/faulty" 2>/dev/null || status=$?
((status == 1)) || fail "on faulty content, the game ended with status $status"
