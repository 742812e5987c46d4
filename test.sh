#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests.
#   ./test.sh [OPTION...]              the options go to CTest, as in -R Store
#   ./test.sh --sanitize [OPTION...]   under the address, leak and undefined-behaviour sanitizers, in build/sanitize
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/scripts/common.sh"

preset=release
options=()
for argument; do
    if [[ $argument == --sanitize ]]; then preset=sanitize; else options+=("$argument"); fi
done

install_packages game tests
build $preset
cd "$root"
exec ctest --preset $preset --parallel "$(nproc)" "${options[@]}"
