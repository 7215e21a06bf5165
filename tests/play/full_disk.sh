#!/usr/bin/env bash
# Plays on a small disk of its own that fills up: the exit popup must not call the adventure saved, the notice must say
# why, and once there is room again the next save must write the record and say so. It needs to mount a file system,
# and skips itself (status 77) where it may not.
set -euo pipefail
playtest=$1
work=$(mktemp -d)
disk=$work/disk
mounted=
game=
cleanup() {
    exec 3>&- 4<&- 2>/dev/null || true
    [[ -z $game ]] || { kill "$game" 2>/dev/null; wait "$game" 2>/dev/null; } || true
    [[ -z $mounted ]] || umount "$disk"
    rm -rf "$work"
}
trap cleanup EXIT

mkdir "$disk"
if ! mount -t tmpfs -o size=256k tmpfs "$disk" 2>/dev/null; then
    echo "A full disk: skipped, since a file system cannot be mounted here."
    exit 77
fi
mounted=yes

fail() {
    echo "A full disk: $1" >&2
    tail -20 "$work/log" >&2
    exit 1
}

mkfifo "$work/commands" "$work/answers"
"$playtest" --data-dir "$disk/player" --set introView=1 --set tutorialView=1 --set tutorialViewCount=29 \
    --set tutorialBossBattle=1 --set gold=12345 <"$work/commands" >"$work/answers" 2>"$work/log" &
game=$!
exec 3>"$work/commands" 4<"$work/answers"

# Gives the game one command and keeps its answer in $answer.
send() {
    echo "$1" >&3
    read -r answer <&4 || fail "the driver gave no answer to $1"
    [[ $answer == '{"ok":true'* ]] || fail "$1: $answer"
}
# What is shown now, into $shown, and the gold in play, into $gold.
look() {
    send state
    shown=$(grep -oP '"texts":.*"buttons":' <<<"$answer")
    gold=$(grep -oP '"gold":\K[0-9]+' <<<"$answer")
}
stored_gold() {
    grep -oP '"gold": ?\{"int64": ?"\K[0-9]+' "$disk/player/preferences.json"
}

send "wait 7"
send "attack 30 10"
dd if=/dev/zero of="$disk/fill" bs=4k 2>/dev/null || true

send back
look
grep -q "Your adventure has been saved" <<<"$shown" && fail "the exit popup called a failed save saved"
grep -q "Not saved" <<<"$shown" || fail "the exit popup did not say that the save failed"
grep -q "the disk is full" <<<"$shown" || fail "no notice said that the disk is full"
((gold > 12345)) || fail "play earned no gold"
(($(stored_gold) == 12345)) || fail "the file changed on a full disk"

send "press Hide"
send "press ExitPopup.No"
rm "$disk/fill"
send back
look
grep -q "Your adventure has been saved" <<<"$shown" || fail "the exit popup did not say saved once there was room"
grep -q "Saved again" <<<"$shown" || fail "nothing said that the game saved again"
grep -q "the disk is full" <<<"$shown" && fail "the notice stayed after a save wrote"
(($(stored_gold) == gold)) || fail "the record on the disk has $(stored_gold) gold, not $gold"
send "press ExitPopup.No"

# The popup stays open while the space is freed, and a save writes meanwhile: leaving the game and coming back.
send "attack 30 10"
dd if=/dev/zero of="$disk/fill" bs=4k 2>/dev/null || true
send back
look
grep -q "Not saved" <<<"$shown" || fail "the exit popup did not say that the second failed save failed"
send "press Hide"
rm "$disk/fill"
send suspend
send resume
send "frames 1"
look
grep -q "Your adventure has been saved" <<<"$shown" ||
    fail "the open exit popup did not say saved once a save wrote"
grep -q "Not saved" <<<"$shown" && fail "the open exit popup still said that nothing was saved"
grep -q "Saved again" <<<"$shown" || fail "nothing said that the game saved again with the popup open"
(($(stored_gold) == gold)) || fail "the record on the disk has $(stored_gold) gold, not $gold, with the popup open"
send "press ExitPopup.No"
echo quit >&3
wait "$game"
game=
echo "A full disk: the failed save was told, the next one wrote $gold gold, and the open popup followed the saves."
