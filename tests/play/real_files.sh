#!/usr/bin/env bash
# What the tests' faults of the file layer stand for, on real files: a data folder left behind by a run under another
# user, and a saved game on a disk that fills up. Making them takes root; without it the script skips itself.
set -euo pipefail
playtest=$(readlink -f "$1")
strawbane=$(dirname "$playtest")/strawbane
skipped=77
export ASAN_OPTIONS=detect_leaks=0

((EUID == 0)) || { echo "Skipped: only root can make another user's files."; exit $skipped; }
work=$(mktemp -d)
mounted=
trap '[[ -z $mounted ]] || umount "$work/disk"; rm -rf "$work"' EXIT
chmod 755 "$work"

fail() {
    echo "Real files: $1" >&2
    exit 1
}

# What a folder holds, byte for byte, with each file's owner and mode.
listing() {
    (cd "$1" && find . -printf '%p %u %m %s\n' | sort && find . -type f -exec sha256sum {} + | sort)
}

run_as_nobody() {
    env -u DISPLAY -u WAYLAND_DISPLAY setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
}

# A game that may not use its data folder stops before its first frame with one line naming the file or folder,
# and leaves every file as it was.
refuses() {
    local program=$1 named=$2 status=0
    local before
    before=$(listing "$work/data")
    echo state | run_as_nobody "$program" --data-dir "$work/data" >"$work/out" 2>"$work/err" || status=$?
    ((status != 0)) || fail "$program started on $named"
    [[ $(wc -l <"$work/err") == 1 ]] && grep -qF "$named" "$work/err" ||
        fail "$program did not say in one line that $named cannot be used: $(cat "$work/err")"
    [[ ! -s $work/out ]] || fail "$program answered on $named"
    [[ $(listing "$work/data") == "$before" ]] || fail "$program changed the data folder when $named could not be used"
}

players_files() {
    rm -rf "$work/data"
    "$playtest" --data-dir "$work/data" --set gold=12345 </dev/null 2>/dev/null
    chmod 755 "$work/data"
    chmod 644 "$work/data"/*
}

if run_as_nobody test -x "$playtest"; then
    # As after a run through sudo.
    players_files
    chmod 600 "$work/data"/preferences*.json
    refuses "$playtest" "$work/data/preferences.json cannot be read (Permission denied): give it back"
    refuses "$strawbane" "$work/data/preferences.json cannot be read"

    players_files
    chmod 700 "$work/data"
    refuses "$playtest" "The data folder $work/data cannot be used (Permission denied): give it back"

    players_files
    chown nobody "$work/data"
    chmod 600 "$work/data/preferences.last-good.json"
    refuses "$playtest" "$work/data/preferences.last-good.json"

    # The device id of a run through sudo, in a folder that is the player's again: it is not replaced.
    players_files
    [[ -f $work/data/device-id ]] || fail "the game made no device id"
    chown -R nobody "$work/data"
    chown root "$work/data/device-id"
    chmod 600 "$work/data/device-id"
    refuses "$playtest" "$work/data/device-id cannot be read (Permission denied): give it back"
    refuses "$strawbane" "$work/data/device-id cannot be read"

    players_files
    refuses "$playtest" "The folder $work/data cannot be written to"
    echo "Another user's files were left as they were, and the game said why it would not start."
else
    echo "Skipped another user's files: nobody may run $playtest."
    another=skipped
fi

# Saved games left behind by a run under another user: the list says that they cannot be read, with their folder,
# and shows no slot as empty; a save into them says why it failed; and not one of their files changes.
if [[ -z ${another-} ]]; then
    players_files
    printf 'wait 6\npress Show(Option)\npress Option.ButtonDown(3)\npress SavedGames.New\nframes 10\n' |
        "$playtest" --data-dir "$work/data" --set introView=1 --set tutorialView=1 >/dev/null 2>&1
    chown -R nobody:nogroup "$work/data"
    chown root:root "$work/data/saved-games"
    chmod 700 "$work/data/saved-games"
    before=$(listing "$work/data/saved-games")
    status=0
    printf '%s\n' 'wait 6' 'press Show(Option)' 'press Option.ButtonDown(4)' 'frames 10' state back 'frames 10' \
        'press Option.ButtonDown(3)' 'press SavedGames.New' 'frames 10' state |
        run_as_nobody "$playtest" --data-dir "$work/data" --set introView=1 --set tutorialView=1 \
            >"$work/out" 2>"$work/err" || status=$?
    ((status == 0)) || fail "the game stopped ($status) on saved games that it may not read: $(tail -3 "$work/err")"
    listed=$(grep '"scene"' "$work/out" | head -1)
    saved=$(grep '"scene"' "$work/out" | tail -1)
    grep -qF 'Your saved games cannot be read: the game may not open their folder.' <<<"$listed" &&
        grep -qF "Folder: $work/data/saved-games" <<<"$listed" ||
        fail "the list did not say that the saved games in $work/data/saved-games cannot be read"
    ! grep -qF '"Empty"' <<<"$listed" || fail "the list showed a slot as empty that it could not read"
    grep -qF 'Not saved: the game may not write to its saved games.' <<<"$saved" ||
        fail "a save into saved games that the game may not write did not say why it failed"
    [[ $(listing "$work/data/saved-games") == "$before" ]] || fail "saved games that could not be read were changed"
    echo "Saved games that another user left were said to be unreadable, and a save into them said why it failed."
fi

# Plays on the saved-games disk, and gives the state after the commands.
play() {
    printf 'wait 6\n%s\nframes 10\nstate\n' "$1" | "$playtest" --data-dir "$disk/data" "${@:2}" 2>/dev/null | tail -1
}

saved_games() {
    listing "$disk/data/saved-games"
}

disk=$work/disk
mkdir "$disk"
if mount -t tmpfs -o size=1m tmpfs "$disk" 2>/dev/null; then
    mounted=yes
    save='press Show(Option)
press Option.ButtonDown(3)'
    play "$save
press SavedGames.New" --set introView=1 --set tutorialView=1 --set gold=5000 | grep -qF 'Saved!' ||
        fail "the first saved game was not saved"
    slot=$(saved_games)
    # Room for the record and the saved game's payload, but not its cover.
    dd if=/dev/zero of="$disk/filler" bs=1k count=$(($(df -k --output=avail "$disk" | tail -1) - 120)) 2>/dev/null
    for choice in Pick New; do
        play "$save
press SavedGames.$choice" --set gold=7777 | grep -qF 'could not be saved' ||
            fail "a saved game on a full disk (SavedGames.$choice) was not said to have failed"
        [[ $(saved_games) == "$slot" ]] || fail "a saved game that failed (SavedGames.$choice) changed the saved games"
    done
    rm "$disk/filler"
    gold=$(play 'press Show(Option)
press Option.ButtonDown(4)
press SavedGames.Pick
wait 3' | grep -oP '"gold": ?\K[0-9]+')
    ((gold == 5000)) || fail "the saved game brought back $gold gold, not 5000"
    echo "Saved games that did not fit on a small disk left the old one whole, and said so."
elif [[ -n ${another-} ]]; then
    echo "Skipped the small disk: no tmpfs can be mounted here."
    exit $skipped
else
    echo "Skipped the small disk: no tmpfs can be mounted here."
fi
