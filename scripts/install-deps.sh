#!/usr/bin/env bash
# install-deps.sh [run|test|all]: installs the Debian packages that Quorvel needs and
# that are missing.
#   run   building and running the program (scripts/start.sh)
#   test  that, and the tests and benchmarks (scripts/test.sh)
#   all   that, and what CI adds: the fuzz target's clang and the package tools (default)
# Recommended packages are left out: everything needed is named here.
set -euo pipefail

# Building and running. xvfb, xdotool and imagemagick take the window's screenshot where
# there is no display; ccache is here because the build folder keeps the compiler
# launcher it was configured with, and test.sh builds on start.sh's folder.
run=(
    cmake g++ make ccache
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-wayland
    fonts-liberation
    xvfb xauth xdotool imagemagick
)
# The tests and benchmarks.
test=(
    libgtest-dev libbenchmark-dev
    python3-fonttools
    xclip x11-utils x11-xserver-utils
    dbus dbus-daemon at-spi2-core python3-pyatspi
    librsvg2-bin poppler-utils
    fonts-dejavu-core
    desktop-file-utils appstream
    weston wl-clipboard openbox
)
# CI's further steps: the settings file's fuzz target and the packager's build.
ci=(
    clang libclang-rt-14-dev
    dpkg-dev lintian
)

case "${1:-all}" in
run) packages=("${run[@]}") ;;
test) packages=("${run[@]}" "${test[@]}") ;;
all) packages=("${run[@]}" "${test[@]}" "${ci[@]}") ;;
*)
    echo "usage: $0 [run|test|all]" >&2
    exit 1
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends \
        "${missing[@]}"
fi
