#!/usr/bin/env bash
# Drives the real programs on the X server of $DISPLAY as a student would, from the launcher (the argument) to Exit.
set -euo pipefail
launcher=$1

home=$(mktemp -d)
export HOME=$home XDG_CONFIG_HOME=$home XDG_DATA_HOME=$home XDG_CACHE_HOME=$home XDG_RUNTIME_DIR=$home
export QT_QPA_PLATFORM=xcb
# On X11 Qt loads libdbus, which leaks. The tests on the offscreen platform look for our own leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0
cd "$home"
simulator=
finish() {
    # shellcheck disable=SC2046
    kill $simulator $(jobs -p) 2>/dev/null || true
    wait
    rm -rf "$home"
}
trap finish EXIT

await() {
    local deadline=$((SECONDS + 30))
    while ((SECONDS < deadline)); do
        "$@" && return
        sleep 0.1
    done
    echo "Gave up waiting for: $*. The active window is \"$(xdotool getactivewindow getwindowname)\"." >&2
    return 1
}
active() { [[ $(xdotool getactivewindow getwindowname 2>/dev/null) == "$1" ]]; }
ended() { [[ ! -e /proc/$1/exe ]]; }
keys_in() { await active "$1" && xdotool key "${@:2}"; }
frame_active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$frame" ]]; }
box_active() { ! frame_active && active "$main" && ! frame_active; }
answer_box() { await box_active && xdotool key Return; }

main="ZEL 68HC11 simulator"
launch() {
    "$launcher" &
    local intro=$!
    await active "$main - initialisation window"
    await active "$main"
    frame=$(xdotool getactivewindow)
    simulator=$(xdotool getwindowpid "$frame")
    wait "$intro"
}

openbox --startup "touch $home/desktop" >/dev/null 2>&1 &
await test -e desktop

echo "A simulator that was killed blocks nothing."
launch
kill -KILL "$simulator"
await ended "$simulator"
launch

echo "Open a source, assemble it and land on its error."
printf '%s\n' '        TEST' 'LOOP    INKA' '        BRA LOOP' >lesson.asm
keys_in "$main" ctrl+o
await active Open
xdotool type lesson.asm
xdotool key Return
# Nothing tells when the edit window is there.
assembled() { active "Assembler error" || { xdotool key ctrl+a && false; }; }
await assembled
xdotool key Return

echo "Go from the error to the source, mend it and assemble again."
keys_in "$main" Return End BackSpace BackSpace
xdotool type CA
xdotool key ctrl+a
await grep -qi 'C001.*4C.*INCA' lesson.LST

echo "Step: the TEST instruction announces itself."
xdotool key F7
keys_in "ZEL simulator message" Return

echo "Run: the program can not be closed now."
keys_in "$main" ctrl+F9 alt+F4
keys_in "Exit the ZEL 68HC11 simulator" Return
answer_box

echo "Stop with F2, exit and save the text."
await frame_active
xdotool key F2 alt+F4
keys_in "Exit the ZEL 68HC11 simulator" Return
answer_box
await ended "$simulator"
simulator=
grep -q 'LOOP    INCA' lesson.asm
grep -q 'Maximized=0' zelsim/zelsim11.ini
