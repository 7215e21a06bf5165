#!/usr/bin/env bash
# Starts the real game on the current display, earns gold with the mouse, and opens it again to find the gold still there.
# The runs are ended with the two signals; in the last, the log and the sound go to a pipe whose reader has gone.
set -euo pipefail
game=$1
data=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null; rm -rf "$data"' EXIT
# The display's own libraries keep memory until the process ends.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "The real window: $1" >&2
    cat "$data/log" >&2
    exit 1
}

# Gives the driver one command, on the same player's files.
playtest() {
    echo "$1" | "$(dirname "$game")/playtest" --data-dir "$data/player" "${@:2}" 2>/dev/null
}

# A player who is past the story and the tutorial, and whose every tap pays 500 gold.
playtest quit --set introView=1 --set tutorialView=1 --set addCoin=10 >/dev/null
least=500
printf '[general]\ndrivers = wave\n[wave]\nfile = /dev/stdout\n' >"$data/sound-to-stdout.conf"

for run in TERM INT PIPE; do
    signal=${run/PIPE/TERM}
    if [[ $run == PIPE ]]; then
        ALSOFT_CONF="$data/sound-to-stdout.conf" "$game" --data-dir "$data/player" > >(head -c 1 >/dev/null) 2>&1 &
    else
        "$game" --data-dir "$data/player" 2>"$data/log" &
    fi
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Strawbane$') || fail "it did not open"

    xdotool windowfocus "$window" sleep 3
    # Long enough to outlast the logo on a slow machine.
    [[ $signal == INT ]] || xdotool mousemove --window "$window" 640 360 click --repeat 80 --delay 150 1
    xdotool windowsize "$window" 900 700 sleep 1 windowunmap "$window" sleep 0.5 windowmap "$window" sleep 1

    kill "-$signal" "$pid" || fail "it ended by itself"
    timeout 60 tail --pid="$pid" -f /dev/null || fail "SIG$signal did not end it"
    wait "$pid" || fail "SIG$signal ended it with status $?"
    pid=
    gold=$(playtest state | grep -oP '"gold": ?\K[0-9]+')
    ((gold >= least)) || fail "it kept $gold gold, not $least or more"
    least=$gold
    ! grep -q '^error:' "$data/log" || fail "it logged errors"
done
echo "The real window opened, earned $gold gold, quit and kept it, also with nobody reading its log or its sound."
