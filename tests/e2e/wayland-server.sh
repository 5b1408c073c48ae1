#!/usr/bin/env bash
# A headless Wayland compositor for the end-to-end tests, kept until this script's stdin closes.
#   wayland-server.sh weston|cage <work folder>
#     weston  weston, which leaves the window frames to its clients
#     cage    cage, which tells its clients it draws their frames (server-side decorations),
#             with Xwayland; it makes every window fill its output. wlroots will not run as
#             root: as root it runs as nobody.
# Prints "<Wayland socket path> <X display or ->" once the compositor answers, or "failed".
set -u
kind=$1
work=$2
mkdir -p "$work"
as=()
if [ "$kind" = cage ] && [ "$(id -u)" -eq 0 ]; then
  # A folder of nobody's own, which it can reach (the work folder may sit in one of root's).
  runtime=$(mktemp -d /tmp/murko-cage.XXXXXX) && chown nobody "$runtime"
  as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
  runtime="$work/runtime"
  mkdir -p -m 0700 "$runtime"
fi
ready="$runtime/ready"
pid=""

stop() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
    { wait "$pid"; } 2>/dev/null  # cage aborts on SIGTERM; nothing to tell
    pid=""
  fi
  [ "$runtime" = "$work/runtime" ] || rm -rf "$runtime"
}
trap stop EXIT
trap 'exit 1' TERM INT HUP

case $kind in
  weston)
    XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --no-config --idle-time=0 \
      --width=1024 --height=768 --socket=murko-test --log="$work/weston.log" >"$work/server.out" 2>&1 &
    pid=$!
    echo "$runtime/murko-test -" >"$ready"
    ;;
  cage)
    # The program cage runs starts Xwayland and lets the other local users in (it lets in only
    # its own), tells where its clients find it, then lasts as long as this script.
    "${as[@]}" env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless \
      WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
      cage -d -- sh -c '{ [ -z "$DISPLAY" ] || xhost +local: >/dev/null; } &&
        echo "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ${DISPLAY:--}" >"$0.tmp" && mv "$0.tmp" "$0" &&
        exec tail --pid="$1" -f /dev/null' "$ready" $$ >"$work/server.out" 2>&1 &
    pid=$!
    ;;
  *) echo failed; exit 1 ;;
esac

for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; pid=""; echo failed; exit 1; }
  socket=""
  [ -s "$ready" ] && read -r socket _ <"$ready"
  [ -n "$socket" ] && [ -S "$socket" ] && break
  sleep 0.1
done
[ -n "$socket" ] && [ -S "$socket" ] || { echo failed; exit 1; }

cat "$ready"
while read -r _; do :; done
