#!/usr/bin/env bash
# Builds the Debian package as a packager would: no tests, Debian's compiler and hardening
# flags, stripped programs. Checks it with lintian (errors fail) and prints its path.
# Arguments are passed on to cmake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build=build-package

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
      -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/quorvel_*.deb
(cd "$build" && cpack -G DEB >/dev/null)

package=$(ls "$build"/quorvel_*.deb)
lintian --fail-on error "$package"
echo "$package"
