#!/usr/bin/env bash
# tools/hear.sh OUT.wav [FILE]
# Plays FILE (default: an 11-second song of the test files) in the real window, the way a user does: the
# window loads the song's folder, the song's row is double-clicked with a real mouse event, and ten
# seconds of what the program sends to the sound server are recorded into OUT.wav. Everything runs
# in a private Xvfb display and a private PulseAudio server with a null sink, both stopped at the
# end. The last line gives the recording's peak and RMS level in dBFS; silence exits with 1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 1 ] || { echo "usage: $0 OUT.wav [FILE]" >&2; exit 2; }
out=$(realpath -m "$1")
song=$(realpath "${2:-$root/tests/data/corpus/freedoom/musics/d_fdmttl.mid}")
[ -f "$song" ] || { echo "no such file: $song" >&2; exit 2; }
program=${MEROVIN_PROGRAM:-$root/build/release/src/app/merovin}

if [ -z "${MEROVIN_PROGRAM:-}" ]; then
    (cd "$root" && cmake --preset release -DMEROVIN_BENCH=OFF >/dev/null &&
        cmake --build --preset release --target merovin >&2)
fi

work=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# The song alone in a folder, so that its row is the list's first.
mkdir "$work/song" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$song" "$work/song/"
cat >"$work/home/Quillet.ini" <<INI
[Settings]
DefaultFolder=$work/song
AutoLoad=True
AddNonScan=True
ScanSubFolder=False
INI

export XDG_RUNTIME_DIR=$work/runtime
export PULSE_SERVER=unix:$work/runtime/pulse.sock
pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no -n \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$work/runtime/pulse.sock" \
    --load="module-null-sink sink_name=merovin_null" \
    --load="module-always-sink" >"$work/pulse.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "PulseAudio did not start" >&2; cat "$work/pulse.log" >&2; exit 1; }
pactl set-default-sink merovin_null

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

MEROVIN_HOME=$work/home "$program" >"$work/program.log" 2>&1 &
pids+=($!)

window=""
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Merovin' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || { echo "the window did not appear" >&2; cat "$work/program.log" >&2; exit 1; }

# The version label is written when the load has run to its end.
ready=""
for _ in $(seq 600); do
    sleep 0.5
    import -window "$window" "$work/shot.png" 2>/dev/null || continue
    height=$(identify -format %h "$work/shot.png")
    colours=$(convert "$work/shot.png" -crop "56x16+246+$((height - 20))" +repage -format %k info:)
    [ "$colours" -gt 1 ] && { ready=1; break; }
done
[ -n "$ready" ] || { echo "the window did not finish loading" >&2; exit 1; }

parecord --device=merovin_null.monitor --file-format=wav "$out" &
recorder=$!
pids+=($recorder)
# The first row sits right under the list's header: menu bar, banner, header, half a row.
xdotool mousemove --window "$window" 60 106 click --repeat 2 --delay 60 1
sleep 10
kill -INT "$recorder" 2>/dev/null || true
wait "$recorder" 2>/dev/null || true

stats=$(sox "$out" -n stats 2>&1)
peak=$(sed -n 's/^Pk lev dB *//p' <<<"$stats" | awk '{print $1}')
rms=$(sed -n 's/^RMS lev dB *//p' <<<"$stats" | awk '{print $1}')
echo "peak $peak dBFS, RMS $rms dBFS"
[[ "$peak" != "-inf" && -n "$peak" ]] || exit 1
