#!/usr/bin/env bash
# soak.sh [--patience SECONDS] [--size WxH] [--spells N] PLAYTEST SAVE SEED SECONDS
#
# Lets the monkey loose on the game for SECONDS of game time, from the stored game tests/play/saves/SAVE.json (or a new
# one for "new"), and then sees that the game came through whole: with the windows answered, the player still moves,
# and the bot still makes progress (a purchase, a mini-quest or a quest) within the patience (600 s by default). Then
# it relaunches over the same store and sees the player move again. A crash, a logged error or a failed command fails
# it, and so does a leak under the sanitizers. The monkey runs at the size given, the checks at the usual one. With
# spells, its time comes in that many parts, each after two minutes of the bot's play, so that it strikes in the middle
# of fights, mines and bosses too.
# Prints one line: the seed, the save, the seconds, and what the bot did after; then any warnings logged.
set -euo pipefail

patience=600
size=()
spells=1
while [[ $1 == --* ]]; do
    case $1 in
        --patience) patience=$2 ;;
        --size) size=(--size "$2") ;;
        --spells) spells=$2 ;;
        *) echo "soak.sh: unknown option $1" >&2 && exit 2 ;;
    esac
    shift 2
done
playtest=$1 save=$2 seed=$3 seconds=$4
here=$(dirname "$0")
data=$(mktemp -d)

if [[ $save != new ]]; then
    state=$(sed 's/["\\]/\\&/g' "$here/../play/saves/$save.json" | tr -d '\n')
    printf '{"game_state_save": "%s"}' "$state" >"$data/store.json"
fi

# A failed run leaves its data folder, with the store and each launch's output and log.
fail() {
    echo "seed $seed, save $save: $*; see $data" >&2
    exit 1
}

# The player's position on the ground, from each `tree /Player` that the launch printed.
positions() { sed -n 's|^/Player (\([-0-9.]*\), [-0-9.]*, \([-0-9.]*\)).*|\1 \2|p' "$1"; }

# Whether the player got at least a unit away from where it stood at the last look.
moved() { positions "$1" | awk 'NR > 1 && ($1 - x) ^ 2 + ($2 - z) ^ 2 > 1 { far = 1 } { x = $1; z = $2 } END { exit !far }'; }

# The bot answers whatever the monkey left open, and plays on, and every few seconds the player's position is printed.
# It acts only through touches, so a player who moves at all moves by the joystick.
check_moves=$(for _ in 1 2 3 4 5 6; do printf 'autoplay 5\ntree /Player\n'; done)

run() {
    local output=$1 && shift
    if ! "$playtest" --data-dir "$data" --seed "$seed" "$@" - >"$output" 2>"$output.log"; then
        tail -n 40 "$output.log" >&2
        fail "a launch failed; the end of its log is above"
    fi
}

monkey=$(if ((spells == 1)); then
    echo "monkey $seconds"
else
    for ((spell = 0; spell < spells; ++spell)); do printf 'autoplay 120\nmonkey %s\n' $((seconds / spells)); done
fi)

first=$data/first.out second=$data/second.out
if ((${#size[@]})); then
    printf '%s\n' "$monkey" | run "$data/small.out" "${size[@]}"
    printf '%s\nautoplay %s\n' "$check_moves" "$patience" | run "$first"
else
    printf '%s\n%s\nautoplay %s\n' "$monkey" "$check_moves" "$patience" | run "$first"
fi
moved "$first" || fail "the player did not move after the monkey"
# What the bot did once the monkey was done, which is when the player's position was first printed.
progress=$(awk '/^\/Player \(/ { after = 1 } after && /^ *[0-9.]+ s  (purchase|mini-quest|quest) / { ++n } END { print n + 0 }' "$first")
((progress > 0)) || fail "the bot made no progress in $patience s after the monkey"

printf '%s\n' "$check_moves" | run "$second"
moved "$second" || fail "the player did not move after a relaunch"

echo "seed $seed, save $save, $seconds s: then $progress purchases, mini-quests and quests in $patience s"
# Warnings are no failure, but worth a look.
cat "$data"/*.log | sed -n 's/^warning: //p' | sort | uniq -c
rm -rf "$data"
