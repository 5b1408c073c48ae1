#!/usr/bin/env bash
# Installs the Debian packages one use of the project needs; does nothing when all are there.
#   setup-debian.sh game      building and playing the game (`make run`)
#   setup-debian.sh test      the game's, then the tests' and benchmarks' (`make test`, `bench`, `sanitize`)
#   setup-debian.sh package   the game's, then the Debian package's checks and its install test (`make package`)
#   setup-debian.sh fuzz      the game's, then clang with libFuzzer and LLVM's coverage tools (`make fuzz`)
# Several sets may be given; no set means test.
set -euo pipefail

game=(
  cmake g++ make pkg-config ninja-build
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libqt6svg6
  libqt6sql6-sqlite
  # the translations: Qt Linguist's lupdate and lrelease with CMake's qt_add_translations, and
  # Qt's own words (message box buttons, file dialogs) in the player's language
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libmpg123-dev libsndfile1-dev libxrandr-dev libpulse-dev libspeexdsp-dev libfontconfig-dev
  libwayland-dev wayland-protocols
  fonts-dejavu-core
)
test=(
  libbenchmark-dev
  # rebuilds reuse objects (the Makefile uses it when it is there)
  ccache
  # X servers, audio server, input, screenshots, sound measurement
  xvfb xauth xdotool imagemagick x11-xserver-utils xserver-xorg-core xserver-xorg-video-dummy
  # headless Wayland compositors (weston leaves the window frames to Qt, cage draws them) with
  # Xwayland, and Qt's Wayland platform for the game on them
  weston cage xwayland qt6-wayland
  # a window manager with its tools: maximize and restore, frames, window properties
  openbox wmctrl x11-utils
  pulseaudio pulseaudio-utils sox lame
  # another program holding the game history's database; SQLite's own header and library for
  # the tests' VFS that fails the history's file operations one by one
  sqlite3 libsqlite3-dev
  # the desktop's accessibility bus and a client of it: the game read as a screen reader reads it
  dbus-daemon at-spi2-core python3-pyatspi
  # the layer check and the generator of the SVG pictures (tools/art/make_pictures.py)
  python3
)
package=(
  # dpkg-shlibdeps, the checks Debian runs, man -w and its warnings, and xmllint, which reads
  # the metainfo's translations
  dpkg-dev lintian appstream desktop-file-utils man-db libxml2-utils
  # the screenshots and the install test: the installed game on an X server
  xvfb xauth xdotool imagemagick
)

fuzz=(
  # clang with its runtimes: libFuzzer (-fsanitize=fuzzer), AddressSanitizer and UBSan; llvm-cov and
  # llvm-profdata for the readers' coverage. Unversioned: each release's own LLVM.
  clang libclang-rt-dev llvm
)

packages=("${game[@]}")
[ $# -eq 0 ] && set -- test
for set in "$@"; do
  case "$set" in
    game) ;;
    test) packages+=("${test[@]}") ;;
    package) packages+=("${package[@]}") ;;
    fuzz) packages+=("${fuzz[@]}") ;;
    *) echo "usage: $0 [game|test|package|fuzz]..." >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
