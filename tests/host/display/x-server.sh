#!/usr/bin/env bash
# An X server for the display tests, kept until this script's stdin closes: the test closes
# it when done, and the system closes it when the test dies, so the server never outlives it.
#   x-server.sh xorg|xvfb|xvfb-norandr|xwayland|openbox <work folder> [size]
#     xorg          Xorg with the dummy driver, modes 1024x768 and 800x600 (needs root)
#     xvfb          Xvfb at 1024x768: RandR present, but no other size to switch to
#     xvfb-norandr  Xvfb at 1024x768 without the RandR extension
#     xwayland      Xwayland under a headless weston at 1024x768, whose RandR offers 800x600
#                   and other emulated sizes
#     openbox       Xvfb at `size` (1024x768 unless given) with the openbox window manager,
#                   a desktop's frames, maximize and restore; printed once openbox answers
# Prints the display (":N") once the server answers, or "failed" and exits 1.
set -u
kind=$1
work=$2
size=${3:-1024x768}
mkdir -p "$work"
pid=""
wm=""

stop() {
  if [ -n "$wm" ]; then
    kill "$wm" 2>/dev/null
    wait "$wm" 2>/dev/null
    wm=""
  fi
  [ -n "$pid" ] || return
  kill "$pid" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
}
trap stop EXIT
trap 'exit 1' TERM INT HUP

cat >"$work/xorg.conf" <<'EOF'
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 28.0-80.0
  VertRefresh 48.0-75.0
  Modeline "1024x768" 65.00 1024 1048 1184 1344 768 771 777 806 -hsync -vsync
  Modeline "800x600" 40.00 800 840 968 1056 600 601 605 628 +hsync +vsync
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "1024x768" "800x600"
    Virtual 1024 768
  EndSubSection
EndSection
Section "ServerLayout"
  Identifier "layout"
  Screen "screen"
EndSection
EOF

# Weston picks the display number of its Xwayland itself and names it in its log.
start_xwayland() {
  mkdir -p -m 0700 "$work/runtime"
  XDG_RUNTIME_DIR="$work/runtime" weston --backend=headless-backend.so --xwayland --no-config \
    --width=1024 --height=768 --idle-time=0 --socket=x-server --log="$work/weston.log" >"$work/server.out" 2>&1 &
  pid=$!
  local n=""
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; pid=""; echo failed; exit 1; }
    n=$(sed -n 's/.*xserver listening on display :\([0-9]*\).*/\1/p' "$work/weston.log" 2>/dev/null | head -n 1)
    # Xwayland starts with the first client: this one.
    [ -n "$n" ] && xset -display ":$n" q >/dev/null 2>&1 && break
    n=""
    sleep 0.1
  done
  [ -n "$n" ] || { echo failed; exit 1; }
  echo ":$n"
  while read -r _; do :; done
  exit 0
}
[ "$kind" = xwayland ] && start_xwayland

start() {
  local n=$1
  case $kind in
    xorg) Xorg ":$n" -noreset -nolisten tcp -config "$work/xorg.conf" -logfile "$work/xorg.log" >"$work/server.out" 2>&1 & ;;
    # -noreset: the check below is the server's first client, and its leaving must not reset
    # the server under the client connecting next (the window manager, or the game itself).
    xvfb) Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/server.out" 2>&1 & ;;
    xvfb-norandr) Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset -extension RANDR >"$work/server.out" 2>&1 & ;;
    openbox) Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -noreset >"$work/server.out" 2>&1 & ;;
    *) echo failed; exit 1 ;;
  esac
  pid=$!
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; pid=""; return 1; }
    # The lock file names the server that owns the display: ours, not one started beside it.
    [ "$(tr -d ' \n' <"/tmp/.X${n}-lock" 2>/dev/null)" = "$pid" ] &&
      xset -display ":$n" q >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  stop
  return 1
}

# A free display number; another test starting a server at the same moment may win the
# race for it, and then the next number is tried.
n=70
started=""
for _ in $(seq 30); do
  while [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ]; do n=$((n + 1)); done
  if start "$n"; then started=yes; break; fi
  n=$((n + 1))
done
[ -n "$started" ] || { echo failed; exit 1; }

if [ "$kind" = openbox ]; then
  # Its own HOME: no user's openbox settings, nothing written outside the work folder.
  HOME="$work" DISPLAY=":$n" openbox --sm-disable >"$work/openbox.out" 2>&1 &
  wm=$!
  # Ready once it names itself on the root window (EWMH), as the game asks.
  for _ in $(seq 100); do
    DISPLAY=":$n" wmctrl -m >/dev/null 2>&1 && break
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  DISPLAY=":$n" wmctrl -m >/dev/null 2>&1 || { stop; echo failed; exit 1; }
fi

echo ":$n"
while read -r _; do :; done
