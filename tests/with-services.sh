#!/usr/bin/env bash
# Runs a command with the services the tests use: an Xvfb display, a second one of 3840x2160,
# a PulseAudio server whose only sink is a null sink named "murko", and a desktop's accessibility
# bus (a D-Bus session bus of its own with AT-SPI on it) for the tests that read the game as a
# screen reader does. All are stopped afterwards.
set -uo pipefail

work=$(mktemp -d /tmp/murko-services.XXXXXX)
pids=()
a11y_pids=()
cleanup() {
  # The accessibility bus's launcher before the session bus it is registered on.
  for pid in "${a11y_pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  [ -n "${pulse_pid:-}" ] && kill "$pulse_pid" 2>/dev/null
  sleep 0.2
  rm -rf "$work"
}
trap cleanup EXIT

# start_xvfb SIZE FIRST-NUMBER: an Xvfb on the first free display number from FIRST-NUMBER.
source "$(dirname "$0")/start-xvfb.sh"

read -r pid display < <(start_xvfb 1024x768 90) || { echo "no X server could start" >&2; exit 1; }
pids+=("$pid")
export MURKO_TEST_DISPLAY=":${display}"
export DISPLAY=":${display}"
# A second server for the tests of the cabinet full screen at 3840x2160, shared by them all.
read -r pid display < <(start_xvfb 3840x2160 $((display + 1))) || { echo "no 4K X server could start" >&2; exit 1; }
pids+=("$pid")
export MURKO_TEST_DISPLAY_4K=":${display}"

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

# The accessibility bus: only the tests that read the game through it use this session bus
# (MURKO_TEST_A11Y_BUS, given to the game they start with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1);
# every other test keeps running with none, as above.
if command -v dbus-daemon >/dev/null && [ -x /usr/libexec/at-spi-bus-launcher ] &&
  dbus-daemon --session --fork --nosyslog --address="unix:path=$work/session-bus" \
    --print-address=3 --print-pid=4 3>"$work/bus.address" 4>"$work/bus.pid" 2>>"$work/dbus.log"; then
  pids+=("$(cat "$work/bus.pid")")
  export MURKO_TEST_A11Y_BUS=$(head -n 1 "$work/bus.address")
  # Without a display: it would leave the bus's address on the X server's root window, where a
  # game of another test could find it.
  env -u DISPLAY DBUS_SESSION_BUS_ADDRESS="$MURKO_TEST_A11Y_BUS" /usr/libexec/at-spi-bus-launcher \
    --launch-immediately >>"$work/at-spi.log" 2>&1 &
  a11y_pids+=($!)
fi

"$@"
