#!/usr/bin/env bash
# disk.sh PLAYTEST: plays on a full disk and in a read-only data folder. The game must go on, log that it could not
# save, and leave the old save as it was. The disk is a small memory one in a namespace of its own, which needs no
# rights; where the system allows no such namespace, the test is skipped.
set -euo pipefail

if [[ ${1:-} != --inside ]]; then
    unshare --user --map-root-user --mount true 2>/dev/null || {
        echo "No mount namespace can be made here" >&2
        exit 77
    }
    exec unshare --user --map-root-user --mount "$0" --inside "$@"
fi
playtest=$2

data=$(mktemp -d)
scratch=$(mktemp -d)
trap 'umount "$data" 2>/dev/null || true; rm -rf "$data" "$scratch"' EXIT
mount -t tmpfs -o size=2m tmpfs "$data"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# play NAME: plays a while, loses the focus, which saves, and tells the state. Standard error goes to NAME.log.
play() {
    printf 'autoplay 12\nfocus off\nfocus on\nautoplay 2\nstate\n' |
        "$playtest" --data-dir "$data" - >"$scratch/$1.state" 2>"$scratch/$1.log"
}

# cannot_save NAME: what is played on a disk that takes nothing.
cannot_save() {
    local status=0
    play "$1" || status=$?
    ((status == 1)) || fail "$1: the game ended with $status: $(tail -5 "$scratch/$1.log")"
    grep -q '^error: Store: could not save' "$scratch/$1.log" || fail "$1: no error told of the failed save"
    grep -q '"QuestsState"' "$scratch/$1.state" || fail "$1: the game did not go on after the failed save"
    cmp -s "$scratch/saved.json" "$data/store.json" || fail "$1: the old save was changed"
    if grep -v '^error: Store: could not save' "$scratch/$1.log" | grep -q '^error: '; then
        fail "$1: $(grep '^error: ' "$scratch/$1.log" | head -3)"
    fi
}

play first || fail "the first launch: $(tail -5 "$scratch/first.log")"
cp "$data/store.json" "$scratch/saved.json"

# Full: a file takes all the room there is.
dd if=/dev/zero of="$data/filler" bs=4k 2>/dev/null || true
cannot_save full
rm "$data/filler" "$data"/*.tmp 2>/dev/null || true

mount -o remount,ro "$data"
cannot_save read-only
echo "The old save stayed whole on a full disk and in a read-only folder"
