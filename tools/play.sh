#!/usr/bin/env bash
# tools/play.sh FILE OUT.wav
# Builds merovin-play in Release if needed (build output on standard error), plays FILE through the
# real engine's default output into a PulseAudio null sink (a server of its own, started here and
# stopped at the end), records the sink's monitor into OUT.wav and prints the recording's peak and
# RMS level in dBFS on the last line. Silence fails (exit 1).
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 FILE OUT.wav" >&2; exit 2; }
file=$1
out=$2
[ -f "$file" ] || { echo "no such file: $file" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
player=$root/build/release/src/platform/engine/merovin-play
(cd "$root" && cmake --preset release -DMEROVIN_BENCH=OFF >/dev/null &&
    cmake --build --preset release --target merovin-play >&2)

runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime PULSE_RUNTIME_PATH=$runtime/pulse PULSE_SERVER=unix:$runtime/pulse/native
cleanup() {
    [ -n "${recorder:-}" ] && kill "$recorder" 2>/dev/null || true
    pulseaudio --kill 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT
pulseaudio --daemonize=yes --exit-idle-time=-1 --disallow-exit -n \
    --load="module-native-protocol-unix socket=$runtime/pulse/native auth-anonymous=1" \
    --load="module-null-sink sink_name=merovin_null" 2>/dev/null
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl set-default-sink merovin_null

parec -d merovin_null.monitor --file-format=wav "$out" &
recorder=$!
"$player" "$file"
sleep 0.5
kill "$recorder"
wait "$recorder" 2>/dev/null || true
recorder=

stats=$(sox "$out" -n stats 2>&1)
peak=$(awk '/^Pk lev dB/ {print $4}' <<<"$stats")
rms=$(awk '/^RMS lev dB/ {print $4}' <<<"$stats")
echo "peak ${peak} dBFS, RMS ${rms} dBFS"
[[ "$peak" != "-inf" && -n "$peak" ]] || exit 1
