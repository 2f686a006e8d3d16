#!/usr/bin/env bash
# Runs a command on a weston of its own and fails when weston saw a client break the
# protocol. Usage: run-under-weston.sh [--x11] COMMAND [ARGUMENTS...]
# weston runs headless; with --x11 it runs in a window on the X display instead (start
# it under xvfb-run), where it has a seat, so that the clipboard works.
set -uo pipefail

backend=(--backend=headless-backend.so)
if [ "${1:-}" = --x11 ]; then
    backend=(--backend=x11-backend.so)
    shift
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket="quorvel-test-$$"
XDG_RUNTIME_DIR="$runtime" weston "${backend[@]}" --use-pixman --width=1024 --height=768 \
       --idle-time=0 --socket="$socket" >"$runtime/weston.log" 2>&1 &
weston=$!
cleanup() {
    kill "$weston" 2>/dev/null
    wait "$weston" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    sleep 0.05
done
if [ ! -S "$runtime/$socket" ]; then
    echo "weston did not start:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
fi

XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@"
status=$?
if grep -E "error [0-9]+:|does not match" "$runtime/weston.log" >&2; then
    echo "weston reported a protocol error" >&2
    status=1
fi
exit "$status"
