#!/usr/bin/env bash
# Starts the real game on the current display, uses its window, and ends it with each of the two signals.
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

for signal in TERM INT; do
    "$game" --data-dir "$data/$signal" 2>"$data/log" &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Strawbane$') || fail "it did not open"

    xdotool windowfocus "$window" sleep 3 mousemove --window "$window" 640 360 click --repeat 5 --delay 150 1
    xdotool windowsize "$window" 900 700 sleep 1 windowunmap "$window" sleep 0.5 windowmap "$window" sleep 1

    kill "-$signal" "$pid" || fail "it ended by itself"
    timeout 60 tail --pid="$pid" -f /dev/null || fail "SIG$signal did not end it"
    wait "$pid" || fail "SIG$signal ended it with status $?"
    pid=
    [[ -s $data/$signal/preferences.json ]] || fail "it saved nothing"
    ! grep -q '^error:' "$data/log" || fail "it logged errors"
done
echo "The real window opened, ran and quit."
