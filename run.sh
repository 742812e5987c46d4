#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
#   ./run.sh [OPTION...]    the options go to the game; see --help
#   ./run.sh --build-only   stops after the build
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/scripts/common.sh"

build_only=false
options=()
for argument; do
    if [[ $argument == --build-only ]]; then build_only=true; else options+=("$argument"); fi
done

install_packages game
build release throng throng-playtest
$build_only || exec "$root/build/release/throng" "${options[@]}"
