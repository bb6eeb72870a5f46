#!/usr/bin/env bash
# bench/player/click-bench.sh [KEEP.wav]
# The real-time timing benchmark: a three-minute click track played by merovin-play (Release)
# into a private PulseAudio null sink and recorded (tools/play.sh); prints how far the worst
# click lies from its time and how much louder the first click is than the typical one. The
# recording is kept in KEEP.wav when given.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/release
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/player/merovin-click-track" write "$work/click.mid"
MEROVIN_PLAY_BUILD=$build "$root/tools/play.sh" "$work/click.mid" "$work/click.wav" >/dev/null 2>&1
[ $# -ge 1 ] && cp "$work/click.wav" "$1"
"$build/bench/player/merovin-click-track" measure "$work/click.mid" "$work/click.wav"
