#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Merovin needs.
# Only what is missing is installed; safe to run again.
set -euo pipefail

PACKAGES=(
    # build
    cmake ninja-build g++ pkg-config clang-14 libclang-rt-14-dev clang-format
    # libraries
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libicu-dev qt6-translations-l10n
    libfluidsynth-dev librtmidi-dev libjack-jackd2-dev libasound2-dev libpulse-dev libsqlite3-dev nettle-dev
    # writing exported songs as WAV, FLAC and Ogg Vorbis files
    libsndfile1-dev
    # translations: lupdate, lrelease and their CMake functions
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    # tests and benchmarks
    googletest libgtest-dev libgmock-dev
    # checks of the desktop entry, the AppStream metadata and the .rmi type
    desktop-file-utils appstream shared-mime-info
    # run time: SoundFont, CJK font, audio and MIDI servers for tests and tools
    fluid-soundfont-gm fluid-soundfont-gs fonts-wqy-microhei jackd2 pulseaudio pulseaudio-utils sox
    xvfb xauth xdotool x11-apps imagemagick
)

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
# jackd2 asks whether to enable realtime scheduling; answer once, non-interactively.
echo "jackd2 jackd/tweak_rt_limits boolean false" | $SUDO debconf-set-selections
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
