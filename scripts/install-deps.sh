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
    qt6-base-dev qt6-qpa-plugins qt6-wayland qt6-l10n-tools qt6-translations-l10n
    libpng-dev libfontconfig-dev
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
# The pictures placed in LibreOffice documents; installed with what LibreOffice recommends.
office=(
    libreoffice-writer libreoffice-draw python3-uno
)
# CI's further steps: the settings file's fuzz target and the packager's build.
ci=(
    clang libclang-rt-14-dev
    dpkg-dev lintian
)

office_wanted=()
case "${1:-all}" in
run) packages=("${run[@]}") ;;
test) packages=("${run[@]}" "${test[@]}") office_wanted=("${office[@]}") ;;
all) packages=("${run[@]}" "${test[@]}" "${ci[@]}") office_wanted=("${office[@]}") ;;
*)
    echo "usage: $0 [run|test|all]" >&2
    exit 1
    ;;
esac

notInstalled() {
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            echo "$package"
    done
}
mapfile -t missing < <(notInstalled "${packages[@]}")
mapfile -t office_missing < <(notInstalled "${office_wanted[@]}")

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if ((${#missing[@]} + ${#office_missing[@]})); then
    "${sudo[@]}" apt-get update
fi
if ((${#missing[@]})); then
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends \
        "${missing[@]}"
fi
if ((${#office_missing[@]})); then
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${office_missing[@]}"
fi
