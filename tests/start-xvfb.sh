# Sourced by the scripts that start the tests' X servers; logs go to "$work/xvfb.log".
# -noreset: a server whose first client leaves must not reset under the next one.
# Starts an Xvfb with one screen of the size given on the first free display number and
# prints that number. Another run starting a server at the same moment may win the race for a
# number; then the next is tried.
start_xvfb() {
  local size=$1 n=$2 pid
  for _ in $(seq 30); do
    while [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ]; do n=$((n + 1)); done
    Xvfb ":${n}" -screen 0 "${size}x24" -nolisten tcp -noreset >>"$work/xvfb.log" 2>&1 &
    pid=$!
    for _ in $(seq 50); do
      [ -e "/tmp/.X11-unix/X${n}" ] && kill -0 "$pid" 2>/dev/null && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null && [ -e "/tmp/.X11-unix/X${n}" ]; then
      echo "$pid ${n}"
      return 0
    fi
    n=$((n + 1))
  done
  return 1
}
