#!/usr/bin/env bash
# quorvel-render.exe under Wine draws the same pixels as the Linux build, for a table of options;
# standard output carries a picture's bytes unchanged; SVG and PDF come out as on Linux.
#   render_pixels.sh <quorvel-render.exe>      (QUORVEL_LINUX_RENDER: the Linux quorvel-render)
set -euo pipefail
renderer=$1
: "${QUORVEL_LINUX_RENDER:?needs the Linux quorvel-render}"
export WINEDEBUG=-all
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

cases=(
    ""
    "--reading 12.34 --range mA --background pink"
    "--reading -0.123 --range kOhm --size 75"
    "--reading 1.999 --range Ohm --size 50 --background pink"
    "--reading 0L --range Durchgang --background transparent"
    "--reading 230.0 --range 2 --scale 3"
    "--reading 8.8.8.8 --range Off --dpi 300"
)
for options in "${cases[@]}"; do
    for format in png bmp; do
        [ "$format" = bmp ] && [[ "$options" == *transparent* ]] && continue
        # shellcheck disable=SC2086 # the options are words
        "$QUORVEL_LINUX_RENDER" $options --output "$work/linux.$format"
        # shellcheck disable=SC2086
        wine "$renderer" $options --output "$work/windows.$format" ||
            { echo "FAIL: quorvel-render.exe $options"; failures=$((failures + 1)); continue; }
        differing=$(compare -metric AE "$work/linux.$format" "$work/windows.$format" null: 2>&1) || true
        if [ "$differing" != 0 ]; then
            echo "FAIL: $options .$format: $differing pixels differ"
            failures=$((failures + 1))
        fi
    done
done

# Binary standard output: a PNG on "-" keeps every byte (no CR put before LF).
wine "$renderer" --reading 10.10 --output - >"$work/stdout.png"
"$QUORVEL_LINUX_RENDER" --reading 10.10 --output "$work/linux.png"
differing=$(compare -metric AE "$work/linux.png" "$work/stdout.png" null: 2>&1) || true
[ "$differing" = 0 ] || { echo "FAIL: PNG on standard output: $differing"; failures=$((failures + 1)); }

# The vector files are written by the program's own code: the same bytes on both systems.
for format in svg pdf; do
    "$QUORVEL_LINUX_RENDER" --reading 12.34 --range mA --output "$work/linux.$format"
    wine "$renderer" --reading 12.34 --range mA --output "$work/windows.$format"
    cmp -s "$work/linux.$format" "$work/windows.$format" ||
        { echo "FAIL: the .$format files differ"; failures=$((failures + 1)); }
done

[ "$failures" = 0 ] && echo "quorvel-render.exe: ${#cases[@]} option sets, the same pixels as on Linux"
exit "$failures"
