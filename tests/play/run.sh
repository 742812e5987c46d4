#!/usr/bin/env bash
# run.sh PLAYTEST SCRIPT...: runs each script as a launch of its own, in order, over one fresh data folder.
# A script's line "# options: ..." gives its options.
set -euo pipefail

playtest=$1
shift
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

for script; do
    read -ra options <<<"$(sed -n 's/^# options://p' "$script" | tr '\n' ' ')"
    "$playtest" --data-dir "$data" "${options[@]}" "$script"
done
