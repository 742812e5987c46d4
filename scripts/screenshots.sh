#!/usr/bin/env bash
# screenshots.sh: draws the README's pictures anew from the game in play, into docs/screenshots: game.png (the first
# lesson, a fight, the giants and a victory) and base.png (the base and its second floor at the end of the campaign,
# seen from above). It takes a few minutes, most of them the bot playing the whole campaign.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

install_packages game docs
build release throng-playtest
playtest=$root/build/release/throng-playtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# store NAME [SAVE]: makes the data folder $work/NAME, holding the game of tests/play/saves/SAVE.json if given.
store() {
    mkdir -p "$work/$1"
    if (($# > 1)); then
        local state
        state=$(sed 's/["\\]/\\&/g' "$root/tests/play/saves/$2.json" | tr -d '\n')
        printf '{"game_state_save": "%s"}' "$state" >"$work/$1/store.json"
    fi
}

# play NAME LINE...: runs those script lines over the data folder $work/NAME, with any options that follow "--".
play() {
    local name=$1 options=()
    shift
    while (($#)) && [[ $1 != -- ]]; do
        printf '%s\n' "$1"
        shift
    done >"$work/$name.play"
    (($#)) && options=("${@:2}")
    "$playtest" --data-dir "$work/$name" "${options[@]}" "$work/$name.play" >/dev/null
}

store new
play new "wait 4" "shot $work/lesson.png"
store pond
play pond "autoplay quests 1" "autoplay 24" "shot $work/fight.png"
store giants lava
# The player steps onto the arena and stands, and the first giant comes for it.
play giants "wait 3" "autoplay 30" "walk /Passages/SouthGate" "stick 0 1 1.2" "wait 7" "shot $work/giants.png" \
    "autoplay quests 12" "until ClaimButton" "wait 1.5" "shot $work/victory.png"
montage "$work"/{lesson,fight,giants,victory}.png -tile 4x1 -geometry 360x640+4+4 -background white -depth 8 -strip \
    "$root/docs/screenshots/game.png"

# The base from above: a camera that stands still, over a copy of the content without the HUD.
store campaign
play campaign "autoplay quests 12"
overview() {
    local view=$work/$1
    mkdir -p "$view/templates/map" "$view/templates/ui"
    cat >"$view/templates/map/Camera.yaml" <<EOF
position: [$2, $3, $4]
CameraController: { _camera: Lens, _cameraShaker: Lens }
children:
  - { name: Lens, rotation: [58, 0, 0], Camera: { shadowDistance: 90, far: 200 }, CameraShaker: {} }
EOF
    for hud in Hud HudSides; do
        { echo "active: false"; cat "$root/content/templates/ui/$hud.yaml"; } >"$view/templates/ui/$hud.yaml"
    done
    # The clock stands past the end of the campaign, so that what it stored lies in the past.
    play campaign "wait 3" "shot $work/$1.png" -- --content "$view" --content "$root/content" --size 1000x1100 \
        --clock 1800010000
}
overview base 0 46 -66
overview upstairs 44 38 -52
convert \( "$work/base.png" -crop 1000x1010+0+0 +repage \) \( "$work/upstairs.png" -crop 1000x660+0+300 +repage \) \
    -append -depth 8 -strip "$root/docs/screenshots/base.png"
