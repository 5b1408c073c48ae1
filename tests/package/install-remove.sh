#!/usr/bin/env bash
# install-remove.sh DEB: installs the package for real (apt-get, as a player would), checks what it
# installed, starts the installed game on the X display ($DISPLAY, from tests/with-services.sh)
# with a fresh HOME and ends it with SIGTERM, runs murko-par and man -w, then purges the package
# and checks that nothing of it is left but the player's own files. Needs root (or sudo).
set -euo pipefail
deb=$(realpath "$1")
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
apt=($sudo env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=600)
work=$(mktemp -d /tmp/murko-package-test.XXXXXX)
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  if dpkg-query -W -f='${Status}' murko 2>/dev/null | grep -q installed; then "${apt[@]}" purge murko >/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
now() { date +%s.%N; }
since() { awk -v start="$1" -v end="$(now)" 'BEGIN { printf "%.2f", end - start }'; }

version=$(dpkg-deb -f "$deb" Version)
[ -n "$version" ] || fail "no version in $deb"
# The game's own version, without the Debian release the package was built for (+deb12).
upstream=${version%+deb*}
if dpkg-query -W -f='${Status}' murko 2>/dev/null | grep -q installed; then
  fail "murko is installed already; this test installs and removes it itself"
fi

# Everything outside the player's home, listed before and after, to find what the package leaves.
snapshot() { { find /usr /etc /opt /var/games /var/lib/dpkg/info -xdev 2>/dev/null || true; } | sort; }
snapshot >"$work/before"

echo "== install $(basename "$deb")"
t=$(now)
"${apt[@]}" install --no-install-recommends "$deb" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "apt-get install"; }
install_seconds=$(since "$t")
dpkg-query -W -f='${Status} ${Version}\n' murko | grep -qx "install ok installed $version" || fail "not installed"
dpkg -L murko | sort >"$work/files"
for f in /usr/games/murko /usr/games/murko-par /usr/share/applications/murko.desktop \
  /usr/share/icons/hicolor/scalable/apps/murko.svg /usr/share/icons/hicolor/48x48/apps/murko.png \
  /usr/share/man/man6/murko.6.gz /usr/share/man/man6/murko-par.6.gz \
  /usr/share/man/{de,es,fr,pt_BR}/man6/murko{,-par}.6.gz /usr/share/doc/murko/copyright \
  "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/murko/murko-sound.so"; do
  [ -e "$f" ] || fail "$f not installed"
done
metainfo=$(ls /usr/share/metainfo/*.metainfo.xml | xargs grep -l "<binary>murko</binary>")
grep -q "<release version=\"$upstream\"" "$metainfo" || fail "the metainfo does not give version $upstream"

echo "== the command line"
[ "$(/usr/games/murko --version)" = "murko $upstream" ] || fail "murko --version"
[ "$(/usr/games/murko-par --version)" = "murko-par $upstream" ] || fail "murko-par --version"
/usr/games/murko --help | grep -q -- "--version" || fail "murko --help"
set +e
/usr/games/murko --no-such-option >/dev/null 2>"$work/err"
status=$?
set -e
[ "$status" -eq 2 ] && grep -q "no-such-option" "$work/err" || fail "an unknown option gave status $status"

echo "== the installed game on $DISPLAY with a fresh HOME"
home="$work/home"
mkdir -p "$home"
t=$(now)
env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u QT_QPA_PLATFORM HOME="$home" /usr/games/murko >"$work/game.log" 2>&1 &
game_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game_pid" --name "Current Player" | head -1) ||
  fail "no game window within 60 s: $(cat "$work/game.log")"
window_seconds=$(since "$t")
sleep 1
kill -TERM "$game_pid"
set +e
timeout 20 tail --pid="$game_pid" -f /dev/null
wait "$game_pid"
status=$?
set -e
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status after SIGTERM"
! grep -q "murko: sound:" "$work/game.log" || fail "the installed game has no sound: $(cat "$work/game.log")"
[ -s "$home/.config/zelto.ini" ] || fail "the game's shutdown did not save the player"
grep -q "^\[player1\]" "$home/.config/zelto.ini" || fail "no player1 in the store"

echo "== murko-par and the man pages"
/usr/games/murko-par --stops 1,2,3,4,5 | grep -q "^spinwin" || fail "murko-par --stops"
[ "$(man -w murko)" = /usr/share/man/man6/murko.6.gz ] || fail "man -w murko: $(man -w murko 2>&1)"
[ "$(man -w murko-par)" = /usr/share/man/man6/murko-par.6.gz ] || fail "man -w murko-par"

echo "== purge"
t=$(now)
"${apt[@]}" purge murko >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; fail "apt-get purge"; }
purge_seconds=$(since "$t")
if dpkg-query -W murko >/dev/null 2>&1; then fail "dpkg still knows murko: $(dpkg-query -W -f='${Status}' murko)"; fi
while read -r f; do
  [ -d "$f" ] && continue  # shared folders such as /usr/share/man/man6 stay
  [ -e "$f" ] && fail "$f is left"
done <"$work/files"
snapshot >"$work/after"
# The caches that triggers rebuild for every package may come into being; nothing else may.
comm -13 "$work/before" "$work/after" | grep -v -x -e /usr/share/applications/mimeinfo.cache \
  -e /usr/share/icons/hicolor/icon-theme.cache >"$work/left" || true
[ -s "$work/left" ] && fail "left after purge: $(cat "$work/left")"
[ -s "$home/.config/zelto.ini" ] || fail "the player's own files went with the package"

echo "package test passed: $(stat -c %s "$deb") bytes, $(wc -l <"$work/files") paths;" \
  "install ${install_seconds} s, installed game to its window ${window_seconds} s, purge ${purge_seconds} s"
