#!/usr/bin/env bash
# Drives the real programs on the X server of $DISPLAY as a student would, from the launcher (the argument) to Exit.
set -euo pipefail
launcher=$1

home=$(mktemp -d)
export HOME=$home XDG_CONFIG_HOME=$home XDG_DATA_HOME=$home XDG_CACHE_HOME=$home XDG_RUNTIME_DIR=$home
export QT_QPA_PLATFORM=xcb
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
    for _ in {1..300}; do
        "$@" && return
        sleep 0.1
    done
    echo "Gave up waiting for: $*. The active window is \"$(xdotool getactivewindow getwindowname)\"." >&2
    return 1
}
active() { [[ $(xdotool getactivewindow getwindowname 2>/dev/null) == "$1" ]]; }
ended() { [[ ! -e /proc/$1/exe ]]; }
keys_in() { await active "$1" && xdotool key "${@:2}"; }
line_in() { await active "$1" && xdotool type "$2" && xdotool key Return; }

main="ZEL 68HC11 simulator"
launch() {
    "$launcher" &
    local intro=$!
    await active "$main - initialisation window"
    await active "$main"
    simulator=$(xdotool getactivewindow getwindowpid)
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
printf '%s\n' '        CLRA' 'LOOP    INKA' '        BRA LOOP' >lesson.asm
keys_in "$main" ctrl+o
line_in "Open" lesson.asm
keys_in "$main" ctrl+a
keys_in "Assembler error" Return
keys_in "ZEL simulator message" Return

echo "Go from the error to the source, mend it and assemble again."
keys_in "$main" Return End BackSpace BackSpace
xdotool type CA
xdotool key ctrl+a
await grep -qi 'C001.*4C.*INCA' lesson.LST

echo "Run, stop with F2, and step."
xdotool key ctrl+F9 sleep 0.5 F2 sleep 0.2 F7

echo "Exit, which is possible only now that the run has stopped, and save the text."
xdotool key alt+f x
keys_in "Exit the ZEL 68HC11 simulator" Return
keys_in "$main" Return
await ended "$simulator"
simulator=
grep -q 'LOOP    INCA' lesson.asm
grep -q 'Maximized=0' zelsim/zelsim11.ini
