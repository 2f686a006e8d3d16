#!/usr/bin/env bash
# quorvel.exe under Wine on an X server, driven as a user would with xdotool, in a fresh Wine
# prefix: the settings in the registry, their restoration, the typeface in the user's Temp
# folder, the copy on the X11 clipboard, and the installer.
#   end_to_end.sh <quorvel.exe> <setup.exe> <DS-DIGI.TTF>
# Needs DISPLAY, and QUORVEL_LINUX_RENDER naming the Linux quorvel-render for the expected pixels.
set -euo pipefail
program=$1 installer=$2 typeface=$3
: "${DISPLAY:?needs an X server}" "${QUORVEL_LINUX_RENDER:?needs the Linux quorvel-render}"

work=$(mktemp -d)
export WINEPREFIX=$work/wine WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
wineboot --init >/dev/null 2>&1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts a program and prints the X window of its meter window once that shows.
start() {
    wine "$@" >"$work/program.log" 2>&1 &
    echo $! >"$work/program.pid"
    local window
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quorvel$' | head -1) ||
        fail "no meter window from $*"
    sleep 1 # the first paint
    echo "$window"
}

# A click at a point of the window's client area, as the window definition places its controls.
click() {
    xdotool mousemove --window "$1" "$(($2 + frameLeft))" "$(($3 + frameTop))" click 1
    sleep 0.3
}

closeWithAltF4() {
    xdotool windowfocus --sync "$1" key --clearmodifiers alt+F4
    local pid
    pid=$(cat "$work/program.pid")
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.2
    done
    fail "Alt+F4 did not close the program"
}

settings() {
    wine reg query 'HKCU\Software\Quorvel' 2>/dev/null | tr -d '\r' | awk 'NF == 3 { print $1, $2, $3 }'
}

# Reads the copy from the X11 clipboard as BMP, while the program that owns it runs.
copyOnClipboard() {
    xclip -selection clipboard -t TARGETS -o | tr -d '\r' | grep -qx 'image/bmp' ||
        fail "the clipboard offers no image/bmp: $(xclip -selection clipboard -t TARGETS -o | tr '\n' ' ')"
    xclip -selection clipboard -t image/bmp -o >"$1"
}

samePixels() {
    local differing
    differing=$(compare -metric AE -alpha off "$1" "$2" null: 2>&1) || true
    [ "$differing" = 0 ] || fail "$1 and $2 differ in $differing pixels"
}

# Where the window's client area lies in its X window: Wine draws the frame itself when
# there is no window manager, and the caption when there is one.
frameLeft=${QUORVEL_FRAME_LEFT:-0} frameTop=${QUORVEL_FRAME_TOP:-0}

# First start: no settings yet. Type a reading, pick mA and pink, copy, close with Alt+F4.
window=$(start "$program")
[ -z "$(settings)" ] || fail "settings before the first close"
click "$window" 180 28 # Edit1
xdotool key --window "$window" ctrl+a && xdotool type --window "$window" --delay 50 '12.34'
click "$window" 260 28 # ComboBox1: its list opens
xdotool key --window "$window" Home Down Down Down Return # Off, mV, Volt, mA
click "$window" 248 118 # RadioButton5, Pink
click "$window" 228 175 # Button1, the copy
copyOnClipboard "$work/copy.bmp"
"$QUORVEL_LINUX_RENDER" --reading 12.34 --range mA --background pink --output "$work/expected.png"
samePixels "$work/copy.bmp" "$work/expected.png"
closeWithAltF4 "$window"

# The seven values, as REG_DWORD, in the order the Parts list them.
saved=$(settings)
echo "$saved"
expected=$(printf '%s\n' "100p REG_DWORD 0x1" "75p REG_DWORD 0x0" "50p REG_DWORD 0x0" \
    "WhiteBG REG_DWORD 0x0" "LimeBG REG_DWORD 0x1")
[ "$(echo "$saved" | grep -v '^Top \|^Left ' | sort)" = "$(echo "$expected" | sort)" ] ||
    fail "saved choices: $saved"
echo "$saved" | grep -qE '^Top REG_DWORD 0x[0-9a-f]+$' || fail "no Top: $saved"
echo "$saved" | grep -qE '^Left REG_DWORD 0x[0-9a-f]+$' || fail "no Left: $saved"

# The typeface in the user's Temp folder, as the program carries it.
temp=$(wine cmd /c echo %TEMP% 2>/dev/null | tr -d '\r')
font=$(winepath -u "$temp\\DS-DIGI.TTF" 2>/dev/null)
cmp "$font" "$typeface" || fail "no DS-DIGI.TTF in $temp"

# Second start: the place and pink come back; a copy shows the starting meter on pink.
window=$(start "$program")
click "$window" 228 175
copyOnClipboard "$work/second.bmp"
"$QUORVEL_LINUX_RENDER" --background pink --output "$work/second-expected.png"
samePixels "$work/second.bmp" "$work/second-expected.png"
closeWithAltF4 "$window"
[ "$(settings)" = "$saved" ] || fail "the second close changed the settings: $(settings)"

# The end of the session saves as closing does: 50 % picked, then Wine ends the session
# (WM_QUERYENDSESSION, WM_ENDSESSION).
window=$(start "$program")
click "$window" 160 142 # RadioButton3, 50 %
wineboot --end-session >/dev/null 2>&1 || true
pid=$(cat "$work/program.pid")
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
# What the session's end did not save is not saved by a close either.
kill -9 "$pid" 2>/dev/null || true
settings | grep -qx '50p REG_DWORD 0x1' || fail "the end of the session saved nothing: $(settings)"
settings | grep -qx '100p REG_DWORD 0x0' || fail "the end of the session: $(settings)"

# The installer, silent and for this user only: the program, a Start menu entry, an entry in
# the list of programs; the installed program starts. The uninstaller takes them away again.
wine "$installer" /S
installed=$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')\\Programs\\Quorvel")
[ -f "$installed/quorvel.exe" ] && [ -f "$installed/quorvel-render.exe" ] || fail "not installed in $installed"
startMenu=$(winepath -u "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs")
[ -f "$startMenu/Quorvel.lnk" ] || fail "no Start menu entry in $startMenu"
uninstall='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvel'
wine reg query "$uninstall" /v UninstallString >/dev/null 2>&1 || fail "no entry in the list of programs"
window=$(start "$installed/quorvel.exe")
closeWithAltF4 "$window"
wine "$installed/uninstall.exe" /S
for _ in $(seq 50); do [ -e "$installed/quorvel.exe" ] || break; sleep 0.2; done
[ ! -e "$installed/quorvel.exe" ] && [ ! -e "$startMenu/Quorvel.lnk" ] || fail "the uninstaller left the program"
! wine reg query "$uninstall" >/dev/null 2>&1 || fail "the uninstaller left its entry"
echo "end to end under Wine: passed"
