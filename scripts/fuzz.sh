#!/usr/bin/env bash
# Builds the fuzzers in build/fuzz and runs them, each for that many seconds (600 by default), side by side.
#   scripts/fuzz.sh [--seconds N] [NAME...]     NAME is one of store, save, game, content, text; all by default
# What each finds is written to build/fuzz/found/NAME/. The corpus that it grows stays in build/fuzz/corpus/NAME/,
# so that the next run starts where this one ended.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

seconds=600
names=()
while (($#)); do
    case $1 in
        --seconds) seconds=$2; shift 2 ;;
        *) names+=("$1"); shift ;;
    esac
done
((${#names[@]})) || names=(store save game content text)

install_packages game tests fuzz
build fuzz "${names[@]/#/throng-fuzz-}"

cd "$root"
export ASAN_OPTIONS=intercept_tls_get_addr=0
export LSAN_OPTIONS="suppressions=$root/tests/leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
status=0
for name in "${names[@]}"; do
    seeds=(tools/fuzz/inputs/"$name")
    [[ $name != save && $name != game ]] || seeds+=(tests/play/saves tools/fuzz/inputs/save)
    mkdir -p build/fuzz/corpus/"$name" build/fuzz/found/"$name"
    build/fuzz/throng-fuzz-"$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix=build/fuzz/found/"$name"/ build/fuzz/corpus/"$name" "${seeds[@]}" \
        >build/fuzz/"$name".log 2>&1 &
done
for name in "${names[@]}"; do
    if wait -n; then :; else status=1; fi
done
for name in "${names[@]}"; do
    echo "$name: $(find build/fuzz/found/"$name" -type f | wc -l) found, $(grep -m1 -o 'number_of_executed_units: [0-9]*' build/fuzz/"$name".log || echo 'no count')"
done
exit $status
