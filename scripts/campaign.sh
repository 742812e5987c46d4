#!/usr/bin/env bash
# campaign.sh [--videos] [--relaunch] [--journals DIR] [SEED...]: the bot plays the whole chain from a fresh store once
# for each seed (1 to 5 by default), then the repeat of the last quest, and prints a table of each quest: its minutes of
# game time, the player's deaths and the purchases. --videos lets the bot watch rewarded videos; --relaunch ends the
# game after every quest and plays on from its save; --journals keeps the bot's journal of each seed in DIR/SEED.txt.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

videos=""
relaunch=false
journals=""
seeds=()
while (($#)); do
    case $1 in
        --videos) videos=" videos" ;;
        --relaunch) relaunch=true ;;
        --journals) journals=$2 && shift ;;
        *) seeds+=("$1") ;;
    esac
    shift
done
((${#seeds[@]})) || seeds=(1 2 3 4 5)

quests=$(grep -c '^ *- QuestAssets/' "$root/content/resources/QuestAssets/QuestsAsset.yaml")
playtest=$root/build/release/throng-playtest
[[ -x $playtest ]] || build release throng-playtest

# play SEED: prints the bot's journal, each line "SECONDS s  WHAT", with the time counted over all launches.
play() {
    local data
    data=$(mktemp -d)
    if ! $relaunch; then
        printf 'autoplay quests %s%s\n' $((quests + 1)) "$videos" >"$data/script.play"
        "$playtest" --data-dir "$data" --seed "$1" "$data/script.play" 2>"$data/errors" | grep -E '^ *[0-9.]+ s  ' ||
            echo "the game ended in error" >>"$data/errors"
    else
        local done=0 offset=0 last start=1800000000
        while ((done <= quests)); do
            printf 'autoplay quests %s%s\n' $((done + 1)) "$videos" >"$data/script.play"
            # The wall clock goes on from where the last launch left it, as it would on a phone.
            "$playtest" --data-dir "$data" --seed "$1" --clock $((start + ${offset%.*} + 1)) "$data/script.play" \
                2>>"$data/errors" |
                grep -E '^ *[0-9.]+ s  ' | awk -v offset="$offset" '{ $1 = sprintf("%7.1f", $1 + offset); print }' \
                    >"$data/launch" || echo "a launch ended in error" >>"$data/errors"
            cat "$data/launch"
            last=$(tail -n 1 "$data/launch" | awk '{ print $1 }')
            offset=${last:-$offset}
            done=$((done + 1))
        done
    fi
    # A line "error: ..." means that the run failed or logged an error.
    grep -E '(^| )error' "$data/errors" | sed 's/^/error: /' || true
    rm -rf "$data"
}

for seed in "${seeds[@]}"; do
    echo "seed $seed"
    echo
    echo "| quest | minutes | deaths | purchases |"
    echo "|---|---:|---:|---:|"
    if [[ -n $journals ]]; then mkdir -p "$journals"; fi
    play "$seed" | tee "${journals:-/dev/null}${journals:+/$seed.txt}" | awk -v chain="$quests" '
        /^error: / { errors = errors "\n" $0; next }
        {
            t = $1; what = $3
            if (what == "video") { ++videos; next }
            if (what == "given" || what == "death") { if (what == "death") ++deaths; next }
            # Two waits: for a purchase or a mini-quest, and for that or an unlock.
            if (t - lastAny > gapAny) { gapAny = t - lastAny; gapAnyIn = played + 1 }
            lastAny = t
            if (what == "unlock") next
            if (t - last > gap) { gap = t - last; gapIn = played + 1 }
            last = t
            if (what == "purchase") { ++purchases; if (firstPurchase == "") firstPurchase = t }
            if (what == "mini-quest" && firstMini == "") firstMini = t
            if (what == "quest") {
                printf "| %s%s | %.1f | %d | %d |\n", $4, ($4 in seen ? " again" : ""), (t - start) / 60, deaths, purchases
                names[++played] = $4 ($4 in seen ? " again" : "")
                seen[$4]; start = t; deaths = 0; purchases = 0; end = t
                if (played == chain) chainEnd = t
            }
        }
        END {
            printf "\nThe chain took %.1f minutes, and %.1f with the repeat; ", chainEnd / 60, end / 60
            printf "the first purchase at %s s, the first mini-quest at %s s; ", firstPurchase, firstMini
            printf "the longest wait for a purchase or a mini-quest %.0f s, in %s, ", gap, names[gapIn]
            printf "and for one of those or an unlock %.0f s, in %s", gapAny, names[gapAnyIn]
            printf "%s.%s\n\n", (videos ? sprintf("; %d videos watched", videos) : ""), errors
        }'
done
