#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quorvel need.
set -euo pipefail

packages=(
    cmake g++ make ccache
    qt6-base-dev qt6-wayland qt6-l10n-tools qt6-translations-l10n
    libpng-dev libfontconfig-dev libgtest-dev libbenchmark-dev
    python3-fonttools
    xvfb xauth xdotool xclip x11-utils x11-xserver-utils imagemagick
    dbus dbus-daemon at-spi2-core python3-pyatspi
    librsvg2-bin poppler-utils
    libreoffice-writer libreoffice-draw python3-uno
    fonts-liberation fonts-dejavu-core
    desktop-file-utils appstream
    weston wl-clipboard openbox
    dpkg-dev lintian
    clang libclang-rt-14-dev
)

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
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
fi
