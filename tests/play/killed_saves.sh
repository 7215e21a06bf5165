#!/usr/bin/env bash
# What the tests' kills in the middle of a save stand for, for real: on a file system that cannot swap two folders at
# once, a save into a slot is killed at each rename and removal of the two-step replace, and the game started again
# lists the slot whole, with its old or its new contents and nothing hidden beside it, loads it, and overwrites it.
# strace refuses the swap and sends the kill; where it is missing or may not trace, the script skips itself.
set -euo pipefail
playtest=$(readlink -f "$1")
skipped=77
# The leak check traces the process, which strace does already.
export ASAN_OPTIONS=detect_leaks=0

[[ $(uname -s) == Linux ]] || { echo "Skipped: the faults are sent through Linux's ptrace."; exit $skipped; }
command -v strace >/dev/null || { echo "Skipped: strace is not installed."; exit $skipped; }
strace -f -qq -o /dev/null true 2>/dev/null || { echo "Skipped: strace may not trace here."; exit $skipped; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
saves=$data/saved-games

fail() {
    echo "Killed saves: $1" >&2
    exit 1
}

# Plays in the settings, with the gold in `$gold`, and gives the state after the commands. What comes after them is put
# before the game.
play() {
    local commands=$1 status=0
    shift
    printf 'wait 6\npress Show(Option)\n%s\nframes 10\nstate\n' "$commands" |
        "$@" "$playtest" --data-dir "$data" --set introView=1 --set tutorialView=1 "${gold[@]}" >"$work/answers" \
            2>/dev/null || status=$?
    tail -1 "$work/answers"
    return $status
}

# The game as it is on a file system that cannot swap two folders at once, where every slot is replaced in two steps.
# Only what names the slot, its draft or its old contents set aside counts for `when`.
refused() {
    strace -f -qq -o /dev/null -P "$saves/$slot" -P "$saves/.$slot.draft" -P "$saves/.$slot.draft-old" \
        -e inject=renameat2:error=EINVAL "$@"
}

# Each file of a folder with a digest of its bytes, hidden ones too.
files() {
    (cd "$1" && find . -mindepth 1 -printf '%p %y\n' | sort && find . -type f -exec sha256sum {} + | sort -k 2)
}

# The slot is all that is there, with its three files, and none of them is as it was in `$1`.
whole_and_new() {
    [[ $(ls -A "$saves") == "$slot" ]] || fail "$2: the saved games hold $(ls -A "$saves" | tr '\n' ' ')"
    [[ $(ls -A "$saves/$slot" | tr '\n' ' ') == 'cover.png details.json payload ' ]] ||
        fail "$2: the slot holds $(ls -A "$saves/$slot" | tr '\n' ' ')"
    local file
    for file in cover.png details.json payload; do
        ! grep -qF "$(sha256sum <"$saves/$slot/$file" | cut -d' ' -f1)" <<<"$1" || fail "$2: $file is the old one"
    done
}

# Loads the slot, which must bring back `$2` gold.
load() {
    gold=()
    play 'press Option.ButtonDown(4)
press SavedGames.Pick
wait 3' >/dev/null
    ! grep -q '"ok": *false' "$work/answers" || fail "$1: the slot could not be loaded: $(grep -m1 false "$work/answers")"
    got=$(tail -1 "$work/answers" | grep -oP '"gold": ?\K[0-9]+')
    ((got == $2)) || fail "$1: the slot brought back $got gold, not $2"
}

save='press Option.ButtonDown(3)'
old_gold=5000
new_gold=7777
# A kill at each rename and removal that touches the slot, and whether the slot then has its old contents.
cases=('rename 1 old the slot set aside'
    'rename 2 old the draft put in its place'
    'unlinkat 1 new the removal of the old contents begun'
    'unlinkat 2 new the old contents half removed'
    'rmdir 1 new the old contents emptied')
for kill in "${cases[@]}"; do
    read -r call when kept step <<<"$kill"
    rm -rf "$data"
    gold=(--set "gold=$old_gold")
    play "$save
press SavedGames.New" | grep -qF 'Saved!' || fail "the first save was not saved"
    slot=$(ls "$saves")
    old=$(files "$saves")

    gold=(--set "gold=$new_gold")
    status=0
    play "$save
press SavedGames.Pick" refused -e "inject=$call:signal=SIGKILL:when=$when" >/dev/null || status=$?
    ((status == 128 + 9)) || fail "a save was not killed at $step ($status)"

    if [[ $kept == old ]]; then
        load "killed at $step" $old_gold
        [[ $(files "$saves") == "$old" ]] || fail "killed at $step, the slot is not as it was: $(files "$saves")"
    else
        load "killed at $step" $new_gold
        whole_and_new "$old" "killed at $step"
    fi

    before=$(files "$saves")
    gold=(--set gold=9999)
    play "$save
press SavedGames.Pick" refused | grep -qF 'Saved!' || fail "killed at $step, the slot could not be overwritten"
    whole_and_new "$before" "overwritten after a kill at $step"
    load "overwritten after a kill at $step" 9999
done
echo "Saves killed at each step of a two-step replace left their slot whole, and it could be overwritten."
