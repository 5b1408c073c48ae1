#!/usr/bin/env bash
# take-screenshots.sh GAME OUTDIR: the screenshots of the AppStream metainfo, taken from the real
# game on the Xvfb display of tests/with-services.sh with a fresh HOME: the game screen after a few spins
# (game.png) and the pay table (paytable.png), as 256-colour PNGs. `make screenshots` runs it.
set -euo pipefail
game=$(realpath "$1")
out=$2
mkdir -p "$out"
work=$(mktemp -d /tmp/murko-shots.XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The display is the one tests/with-services.sh started (make screenshots runs this under it).
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
export DBUS_SESSION_BUS_ADDRESS=disabled:
mkdir -p "$HOME" && mkdir -m 0700 "$XDG_RUNTIME_DIR"

"$game" >"$work/game.log" 2>&1 &
gamepid=$!
pids+=("$gamepid")
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$gamepid" --name "Current Player" | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
sleep 1

# A control of the game surface, given in twips as the game places it (the surface sits at the
# window's bottom; the offsets land inside the button).
click() {
  local top=$((Y + HEIGHT - (8340 + 7) / 15))
  xdotool mousemove $((X + ($1 + 7) / 15 + 20)) $((top + ($2 + 7) / 15 + 15)) click 1
  sleep 0.3
}
coin=6120 bet2=2710 rowA=6960 rowB=7620
for _ in $(seq 10); do click $coin $rowA; done
for _ in 1 2 3; do
  click $bet2 $rowB
  sleep 5  # the reels stop, the lines flash, the win rolls up
done
xdotool mousemove $((X + WIDTH - 5)) $((Y + 5))
sleep 1
import -window "$window" "$work/game.png"

xdotool mousemove $((X + 95)) $((Y + 9)) click 1  # the Paytable menu
pays=$(timeout 20 xdotool search --sync --onlyvisible --name "Murko Pay Table" | head -1)
sleep 1
import -window "$pays" "$work/paytable.png"
xdotool key --window "$pays" Escape

kill -TERM "$gamepid"
wait "$gamepid" || true

for shot in game paytable; do
  convert "$work/$shot.png" -strip -dither None -colors 256 "PNG8:$out/$shot.png"
  echo "$out/$shot.png: $(identify -format '%wx%h' "$out/$shot.png"), $(stat -c %s "$out/$shot.png") bytes"
done
