#!/usr/bin/env bash
# run.sh PLAYTEST SCRIPT...: runs each script as a launch of its own, in order, over one fresh data folder.
# A script's line "# options: ..." gives its options, and "# save: NAME" the stored game, from saves/NAME.json.
set -euo pipefail

playtest=$1
shift
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

for script; do
    read -ra options <<<"$(sed -n 's/^# options://p' "$script" | tr '\n' ' ')"
    save=$(sed -n 's/^# save: *//p' "$script")
    if [ -n "$save" ]; then
        state=$(sed 's/["\\]/\\&/g' "$(dirname "$script")/saves/$save.json" | tr -d '\n')
        printf '{"game_state_save": "%s"}' "$state" >"$data/store.json"
    fi
    "$playtest" --data-dir "$data" "${options[@]}" "$script"
done
