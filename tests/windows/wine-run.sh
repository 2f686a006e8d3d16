#!/usr/bin/env bash
# Runs a cross-built test program under Wine, in $WINEPREFIX (scripts/windows.sh makes a fresh one).
export WINEDEBUG=${WINEDEBUG:--all}
exec wine "$@"
