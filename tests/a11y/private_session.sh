# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
# Sourced by the session tests: a private X server, session bus and accessibility bus, each in
# a process group of its own that ends with the script, and the helpers around them. A script
# may define before_cleanup, which runs after every group has ended and before the work folder
# is removed.

launcher=/usr/libexec/at-spi-bus-launcher

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

# Skips the test when a command is missing; each argument is COMMAND:PACKAGE.
require_commands() {
  local tool
  for tool in "$@"; do
    command -v "${tool%%:*}" >/dev/null || skip "${tool%%:*} missing (package ${tool#*:})"
  done
}
require_commands Xvfb:xvfb dbus-daemon:dbus
[ -x "$launcher" ] || skip "$launcher missing (package at-spi2-core)"

work=$(mktemp -d)
groups=()  # process groups started here, each ended as a whole
cleanup() {
  # The session script starts the program and writes its group here; it should have ended
  # through its quit question.
  [ -s "$work/program.pid" ] && kill -KILL -- "-$(cat "$work/program.pid")" 2>/dev/null
  for group in "${groups[@]}"; do kill -TERM -- "-$group" 2>/dev/null; done
  sleep 0.3
  for group in "${groups[@]}"; do kill -KILL -- "-$group" 2>/dev/null; done
  if declare -F before_cleanup >/dev/null; then before_cleanup; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Waits up to $2 tenths of a second for file $1 to hold a line.
wait_for_line() {
  for _ in $(seq "$2"); do
    [ -s "$1" ] && grep -q . "$1" && return 0
    sleep 0.1
  done
  return 1
}

# Starts Xvfb on a free display and exports DISPLAY.
start_x_server() {
  setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  groups+=($!)
  wait_for_line "$work/display" 100 || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
  export DISPLAY=":$(head -n1 "$work/display")"
}

# Starts a session bus and the accessibility bus beside it, in XDG_RUNTIME_DIR (which must not
# exist yet), and exports the session bus's address.
start_buses() {
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  setsid dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
  groups+=($!)
  wait_for_line "$work/bus" 100 || { cat "$work/dbus.log"; fail "the session bus did not start"; }
  export DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bus")"
  unset AT_SPI_BUS_ADDRESS
  setsid "$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
  groups+=($!)
}
