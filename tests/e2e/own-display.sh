#!/usr/bin/env bash
# Runs an end-to-end test on an Xvfb of its own, started here and stopped after it: where keys
# and focus go is the X server's state, and a test must not inherit what the tests before it
# left on a shared display. Without the test services (no MURKO_TEST_DISPLAY) the test runs as
# it is and skips itself.
set -uo pipefail
[ -n "${MURKO_TEST_DISPLAY:-}" ] || exec "$@"
work=$(mktemp -d /tmp/murko-display.XXXXXX)
source "$(dirname "$0")/../start-xvfb.sh"
read -r pid display < <(start_xvfb 1024x768 100) || { echo "no X server could start" >&2; exit 1; }
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 1' TERM INT HUP
MURKO_TEST_DISPLAY=":${display}" DISPLAY=":${display}" "$@"
