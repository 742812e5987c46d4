# What run.sh and test.sh share. Source it.
# shellcheck shell=bash

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# packages_in GROUP: prints that group of packages.txt, one to a line.
packages_in() {
    sed -n "/^\[$1\]/,/^\$/{/^[a-z0-9]/p}" "$root/scripts/packages.txt"
}

# install_packages GROUP...: installs whatever is missing of those groups.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is no Debian system: see that it has the likes of scripts/packages.txt." >&2
        return
    fi

    local group package missing=() as_root=()
    for group; do
        for package in $(packages_in "$group"); do
            [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
                missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: builds into build/PRESET. Warnings are errors where CI is set.
build() {
    local preset=$1 settings=()
    shift
    [[ -z ${CI:-} ]] || settings=(-DTHRONG_WERROR=ON)
    # Configuring every time picks up packages installed since, such as those of the tests.
    cmake -S "$root" --preset "$preset" --log-level=WARNING "${settings[@]}" >/dev/null
    cmake --build "$root/build/$preset" --parallel "$(build_jobs)" --target "${@:-all}" >&2
}

# One compiler to a core, as far as there is a gigabyte of memory for each.
build_jobs() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(($(getconf _PHYS_PAGES) * $(getconf PAGE_SIZE) >> 30))
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))}"
}
