#!/usr/bin/env bash
# Runs a command with the services the tests use: an Xvfb display and a PulseAudio
# server whose only sink is a null sink named "murko". Both are stopped afterwards.
set -uo pipefail

work=$(mktemp -d /tmp/murko-services.XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  [ -n "${pulse_pid:-}" ] && kill "$pulse_pid" 2>/dev/null
  sleep 0.2
  rm -rf "$work"
}
trap cleanup EXIT

# A free display number: the first without a lock file.
display=90
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do display=$((display + 1)); done
Xvfb ":${display}" -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
export MURKO_TEST_DISPLAY=":${display}"
export DISPLAY=":${display}"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display}" ] && break; sleep 0.1; done

# No session bus: nothing the game or Qt does may start one (a D-Bus launcher forked from
# an instrumented game once deadlocked), so the tests never depend on one.
export DBUS_SESSION_BUS_ADDRESS=disabled:

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
if command -v pulseaudio >/dev/null; then
  HOME="$work" pulseaudio -D --exit-idle-time=-1 -n --use-pid-file=yes \
    --load="module-null-sink sink_name=murko" --load=module-native-protocol-unix \
    --log-target=file:"$work/pulse.log" 2>/dev/null
  for _ in $(seq 50); do [ -e "$XDG_RUNTIME_DIR/pulse/pid" ] && break; sleep 0.1; done
  pulse_pid=$(cat "$XDG_RUNTIME_DIR/pulse/pid" 2>/dev/null || true)
  export MURKO_TEST_PULSE_SINK=murko
fi

"$@"
