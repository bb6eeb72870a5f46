#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/package-deb.sh OUTDIR: builds the Debian package merovin_*.deb into OUTDIR, the Debian way
# (dpkg-buildpackage over debian/), from a copy of this tree, since dpkg-buildpackage writes its
# results beside the source. Installs what building needs first, then checks the package with lintian.
# A compiler launcher in CMAKE_CXX_COMPILER_LAUNCHER (ccache) is used for the build too.
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: tools/package-deb.sh OUTDIR" >&2; exit 2; }
source_dir=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive

tools=(dpkg-dev build-essential fakeroot lintian)
missing=()
for p in "${tools[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    $SUDO apt-get update -q
    $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The same folder every time, so that a compiler cache finds the last build's objects.
work="$out/.package-build"
tree="$work/merovin"
rm -rf "$work"
mkdir -p "$tree"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # The files git tracks, as they are now in the working tree.
    git -C "$source_dir" ls-files -z |
        (cd "$source_dir" && xargs -0 -r sh -c 'for f; do if [ -e "$f" ]; then printf "%s\0" "$f"; fi; done' sh) |
        tar -C "$source_dir" --null -T - -cf - | tar -C "$tree" -xf -
else
    tar -C "$source_dir" --exclude=./build --exclude=./bench-data -cf - . | tar -C "$tree" -xf -
fi

# Build-Depends from debian/control; apt does not ask again for what is there.
if ! (cd "$tree" && dpkg-checkbuilddeps >/dev/null 2>&1); then
    $SUDO apt-get update -q
    $SUDO apt-get build-dep -y -q --no-install-recommends "$tree"
fi

# debhelper gives the build a home of its own: keep the compiler cache where it is.
if [ -n "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && command -v ccache >/dev/null; then
    CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir)}
    export CCACHE_DIR
fi
(cd "$tree" && dpkg-buildpackage -us -uc -b -j"$(nproc)")

lintian --fail-on error "$work"/merovin_*.changes
mv "$work"/merovin_*.deb "$out"/
rm -rf "$work"
ls "$out"/merovin_*.deb
