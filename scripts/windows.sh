#!/usr/bin/env bash
# Builds Quorvel for 64-bit Windows on Debian: installs the cross tools, builds a static Qt
# from Debian's source once (kept in a cache folder outside the clone, keyed by its version),
# then quorvel.exe, quorvel-render.exe, an installer and a portable .zip in build-windows/.
#
#   scripts/windows.sh            everything
#   scripts/windows.sh --test     everything, then the tests under Wine and Xvfb
#   scripts/windows.sh --qt-only  only the packages and the cached Qt
# Tests compare with the Linux quorvel-render of $QUORVEL_LINUX_BUILD (default build/, built when
# missing).
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD

qtVersion=6.4.2
qtDebianVersion=6.4.2+dfsg-10
cacheRoot=${XDG_CACHE_HOME:-$HOME/.cache}/quorvel
qtPrefix=$cacheRoot/qt-$qtVersion-mingw-static
jobs=$(nproc)

installPackages() {
    local packages=(
        g++-mingw-w64-x86-64-posix mingw-w64-tools cmake ninja-build ccache
        qt6-base-dev qt6-base-dev-tools dpkg-dev xz-utils python3
        wine wine64 nsis
        xvfb xauth xdotool xclip x11-utils imagemagick
        libgtest-dev
    )
    local missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    # Others may be installing at the same time: wait for dpkg's lock rather than fail.
    local wait=(-o DPkg::Lock::Timeout=1200)
    "${sudo[@]}" apt-get "${wait[@]}" update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${wait[@]}" install -y --no-install-recommends "${missing[@]}"
}

# Fetches Qt's source through an apt configuration of our own, so that the system's
# sources stay as they are.
fetchQtSource() {
    local dir=$1 apt=$cacheRoot/apt
    mkdir -p "$apt/lists/partial" "$apt/sources.list.d" "$dir"
    local suite
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main" \
        >"$apt/sources.list"
    local options=(-o "Dir::Etc::sourcelist=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
                   -o "Dir::State::Lists=$apt/lists" -o "APT::Sandbox::User=root")
    apt-get "${options[@]}" update -qq
    (cd "$dir" && apt-get "${options[@]}" source --download-only -qq "qt6-base=$qtDebianVersion")
    (cd "$dir" && dpkg-source --no-check -x qt6-base_"$qtDebianVersion".dsc qtbase >/dev/null)
}

# A static Qt with Core, Gui, Widgets and Test only: nothing else is needed, and a small Qt
# keeps a cold build well inside CI's time.
buildQt() {
    [ -f "$qtPrefix/.complete" ] && return 0
    local work=$cacheRoot/qt-$qtVersion-work
    rm -rf "$work" "$qtPrefix"
    mkdir -p "$work"
    local started=$SECONDS
    fetchQtSource "$work/source"

    # Qt remembers its toolchain file by path: keep one beside it, not in this clone.
    mkdir -p "$qtPrefix"
    cp packaging/windows/mingw-w64-x86_64.cmake "$qtPrefix/mingw-w64-x86_64.cmake"

    mkdir -p "$work/build"
    (cd "$work/build" &&
        "$work/source/qtbase/configure" -prefix "$qtPrefix" \
            -release -static -opensource -confirm-license \
            -qt-host-path /usr -nomake examples -nomake tests \
            -no-opengl -no-dbus -no-icu -no-glib -no-openssl -no-feature-sql -no-feature-network \
            -no-feature-printsupport -no-feature-concurrent -no-feature-xml \
            -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion \
            -- -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$qtPrefix/mingw-w64-x86_64.cmake" \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            -DFEATURE_tabletevent=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
            >"$work/configure.log" 2>&1) ||
        { tail -40 "$work/configure.log"; exit 1; }
    (cd "$work/build" && cmake --build . --parallel "$jobs" >"$work/build.log" 2>&1) ||
        { grep -m5 -B2 -A10 'error' "$work/build.log"; exit 1; }
    (cd "$work/build" && cmake --install . >"$work/install.log" 2>&1) ||
        { tail -40 "$work/install.log"; exit 1; }
    touch "$qtPrefix/.complete"
    rm -rf "$work"
    echo "Qt $qtVersion for Windows built in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s: $qtPrefix"
}

installPackages
buildQt
[ "${1:-}" = --qt-only ] && exit 0

# The programs, the tests, the installer and the .zip, with the cached Qt.
build=build-windows
"$qtPrefix/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$source/tests/windows/wine-run.sh" >/dev/null
cmake --build "$build" --parallel "$jobs"
ls -l "$build"/quorvel.exe "$build"/quorvel-render.exe "$build"/quorvel-*-setup.exe "$build"/quorvel-*-portable.zip
[ "${1:-}" = --test ] || exit 0

# The tests under Wine, on an X server of their own, in a fresh Wine prefix; the pictures
# of quorvel-render.exe are compared with those of the Linux build.
linuxBuild=${QUORVEL_LINUX_BUILD:-build}
if [ ! -x "$linuxBuild/app/quorvel-render" ]; then
    cmake -S . -B "$linuxBuild" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DQUORVEL_BENCH=ON >/dev/null
    cmake --build "$linuxBuild" --target quorvel-render --parallel "$jobs"
fi
export QUORVEL_LINUX_RENDER=$PWD/$linuxBuild/app/quorvel-render
WINEPREFIX=$(mktemp -d)/wine
export WINEPREFIX WINEDEBUG=-all
trap 'WINEPREFIX=$WINEPREFIX wineserver -k 2>/dev/null || true; rm -rf "$(dirname "$WINEPREFIX")"' EXIT
# Wine's clipboard and windows reach X11 only from a prefix started on the X server.
(cd "$build" && xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    bash -c 'wineboot --init >/dev/null 2>&1 && ctest --output-on-failure -L windows')
