#!/usr/bin/env bash
# tools/screenshot.sh OUT.png [FOLDER]
# Builds the program in Release if needed, starts it under its own Xvfb display with its own home and
# settings folder (the user's settings are never touched), lets it load FOLDER the way a user does
# (auto-load of the default folder, sub-folders included, scanning on), waits until the list stops
# changing, and saves a screenshot of the whole window. Without FOLDER, the project's test songs are
# copied into 音乐/MIDI of that temporary home, so the picture shows no path of this machine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 1 ] || { echo "usage: $0 OUT.png [FOLDER]" >&2; exit 2; }
out=$(realpath -m "$1")
program=${MEROVIN_PROGRAM:-$root/build/release/src/app/merovin}

if [ -z "${MEROVIN_PROGRAM:-}" ]; then
    (cd "$root" && cmake --preset release -DMEROVIN_BENCH=OFF >/dev/null &&
        cmake --build --preset release --target merovin >&2)
fi

work=$(mktemp -d)
display=""
xvfb_pid=""
app_pid=""
# Keeps the script's own exit status: the ended processes' statuses (143) are not ours.
cleanup() {
    local status=$?
    [ -n "$app_pid" ] && { kill "$app_pid" && wait "$app_pid"; } 2>/dev/null || true
    [ -n "$xvfb_pid" ] && { kill "$xvfb_pid" && wait "$xvfb_pid"; } 2>/dev/null || true
    rm -rf "$work"
    return "$status"
}
trap cleanup EXIT

if [ $# -ge 2 ]; then
    folder=$(realpath "$2")
else
    folder=$work/音乐/MIDI
    mkdir -p "$folder"
    cp -r "$root/tests/data/corpus/." "$folder/"
fi

cat >"$work/Quillet.ini" <<INI
[Settings]
DefaultFolder=$folder
AutoLoad=True
AddNonScan=False
ScanSubFolder=True
[Cols]
col1=200
col2=230
col3=120
col4=50
col15=60
col16=70
col17=70
col18=50
INI

# Xvfb picks a free display number itself and tells it on file descriptor 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display=":$(head -n 1 "$work/display")"

DISPLAY=$display HOME=$work MEROVIN_HOME=$work XDG_RUNTIME_DIR=$work \
    "$program" >"$work/program.log" 2>&1 &
app_pid=$!

window=""
for _ in $(seq 100); do
    window=$(DISPLAY=$display xdotool search --onlyvisible --name '^Merovin' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || { echo "the window did not appear" >&2; cat "$work/program.log" >&2; exit 1; }
DISPLAY=$display xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1000 700 || true

# The version label is written once the load has run to its end (list filled, engine set up):
# the window is ready when that label's area holds more than the frame's colour.
ready=""
seen=""
for _ in $(seq 1200); do
    sleep 0.5
    DISPLAY=$display import -window "$window" "$work/shot.png" 2>/dev/null || continue
    height=$(identify -format %h "$work/shot.png")
    colours=$(convert "$work/shot.png" -crop "56x16+246+$((height - 20))" +repage -format %k info:)
    if [ "$colours" -gt 1 ]; then
        [ "$seen" = "$height" ] && { ready=1; break; }
        seen=$height
    else
        seen=""
    fi
done
[ -n "$ready" ] || { echo "the window did not finish loading" >&2; exit 1; }
sleep 1
DISPLAY=$display import -window "$window" "$work/shot.png"
cp "$work/shot.png" "$out"
[ -n "${MEROVIN_SCREENSHOT_LOG:-}" ] && cp "$work/program.log" "$MEROVIN_SCREENSHOT_LOG"
echo "$out"
