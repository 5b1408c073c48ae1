#!/usr/bin/env bash
# debian-chroot.sh [RELEASE]: builds and checks the game on another Debian release (default:
# trixie, Debian 13) in a chroot made with debootstrap from Debian's archive, as `make debian13`:
#   - everything (game, tools, tests, benchmarks) built with warnings as errors;
#   - the tests that need no display or sound server of their own, on Qt's offscreen platform;
#   - `make package`: the package for that release, checked by that release's lintian,
#     appstreamcli and desktop-file-validate. It is copied to build-<release>/.
# Needs root (debootstrap, chroot, mounts); uses sudo otherwise.
#
# The chroot is kept between runs in $MURKO_CHROOT_CACHE/<release> (default /var/cache/murko),
# with its installed packages and its compiler cache: a later run on the same machine only
# brings it up to date. Removing that folder costs a minute or two, never a result.
set -euo pipefail
release=${1:-trixie}
repo=$(cd "$(dirname "$0")/.." && pwd)
cache=${MURKO_CHROOT_CACHE:-/var/cache/murko}
root=$cache/$release
out=$repo/build-$release

if [ "$(id -u)" -ne 0 ]; then exec sudo --preserve-env=MURKO_CHROOT_CACHE "$0" "$@"; fi

step() { printf '== %s (%s)\n' "$1" "$(date +%T)"; }

mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
mountin() {  # mountin TYPE SOURCE TARGET [OPTIONS]
  mkdir -p "$3"
  if [ "$1" = bind ]; then mount --bind "$2" "$3"; else mount -t "$1" "$2" "$3"; fi
  mounted+=("$3")
}

# A chroot left half made (a run stopped in debootstrap) is made again from the start.
if [ ! -e "$root/.murko-ready" ]; then
  step "debootstrap $release into $root"
  command -v debootstrap >/dev/null || {
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q && apt-get install -y -q --no-install-recommends debootstrap
  }
  rm -rf "$root"
  mkdir -p "$cache"
  debootstrap --variant=minbase "$release" "$root" >"$cache/$release-debootstrap.log" 2>&1 ||
    { tail -20 "$cache/$release-debootstrap.log"; exit 1; }
  touch "$root/.murko-ready"
fi

cp /etc/resolv.conf "$root/etc/resolv.conf"
mountin proc proc "$root/proc"
mountin bind /dev "$root/dev"
mountin devpts devpts "$root/dev/pts"
mountin tmpfs tmpfs "$root/tmp"

# The sources as they are in this checkout (committed or not), without its build folders.
step "copy the sources"
rm -rf "$root/src/murko"
mkdir -p "$root/src/murko"
git -C "$repo" ls-files -z --cached --others --exclude-standard |
  (cd "$repo" && tar --null -T - -cf -) | tar -xf - -C "$root/src/murko"

# The chroot starts from a clean environment: no display, no sound server, no runtime folder,
# no LANG, as a build machine of that release would have it.
inside() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root TERM=dumb \
    CCACHE_DIR=/var/cache/ccache CCACHE_BASEDIR=/src/murko DEBIAN_FRONTEND=noninteractive bash -euo pipefail -c "cd /src/murko && $1"
}

step "packages"
inside "apt-get update -q >/dev/null && apt-get upgrade -y -q >/dev/null && ./tools/setup-debian.sh test package >/dev/null"
inside "grep PRETTY_NAME /etc/os-release; c++ --version | head -1; dpkg-query -W qt6-base-dev cmake lintian"

step "build with warnings as errors"
inside "cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DMURKO_BENCHMARKS=ON \
          -DMURKO_WERROR=ON -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null && cmake --build build -j \$(nproc)"

# Each test folder's label: these need neither an X server nor a sound server.
step "tests"
inside "ctest --test-dir build -L '^(layers|core|art|screen|settings|game|par|play|gamble|lines|shell|history|install)\$' \
          --output-on-failure -j 2"

step "package"
inside "make package"
mkdir -p "$out"
cp "$root"/src/murko/build-package/murko_*.deb "$out/"
step "done: $(ls "$out"/murko_*.deb)"
