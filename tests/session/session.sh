# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
# Sourced by the session tests (X11, sway, GNOME, KDE): skipping and failing, bounded waits,
# and the processes they start, each in a process group of its own recorded in `groups` and
# ended with the script (also when a check fails or the test is interrupted), with the
# program's group, which the session scripts write to $work/program.pid. A script may define
# before_cleanup, which runs after every group has ended and before the work folder goes.

launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

# Skips the test when a command is missing; each argument is COMMAND:PACKAGE.
require_commands() {
  local tool
  for tool in "$@"; do
    command -v "${tool%%:*}" >/dev/null || skip "${tool%%:*} missing (package ${tool#*:})"
  done
}

# Skips the test unless Python can import these modules ("gi" stands for the AT-SPI
# bindings too); the message names the packages.
require_python() {
  [ -x "$python" ] || skip "$python missing"
  "$python" -c 'import PIL, gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    skip "python3-pil, python3-gi or gir1.2-atspi-2.0 missing"
}

# Skips the test unless Qt's Wayland platform is installed.
require_qt_wayland() {
  compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
    skip "Qt's Wayland platform missing (package qt6-wayland)"
}

work=$(mktemp -d)
groups=()  # process groups started here, each ended as a whole

# Ends every group started so far.
end_groups() {
  [ -s "$work/program.pid" ] && kill -KILL -- "-$(cat "$work/program.pid")" 2>/dev/null
  for group in "${groups[@]}"; do kill -TERM -- "-$group" 2>/dev/null; done
  sleep 0.3
  for group in "${groups[@]}"; do kill -KILL -- "-$group" 2>/dev/null; done
  groups=()
}

cleanup() {
  end_groups
  if declare -F before_cleanup >/dev/null; then before_cleanup; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Waits up to $2 tenths of a second for command $1 to succeed.
wait_until() {
  for _ in $(seq "$2"); do
    eval "$1" && return 0
    sleep 0.1
  done
  return 1
}

# Starts COMMAND... in a process group of its own, its output in $work/NAME.log.
start_group() {
  local name=$1
  shift
  setsid "$@" >"$work/$name.log" 2>&1 &
  groups+=($!)
}

# Starts a session bus and the accessibility bus beside it, in XDG_RUNTIME_DIR (made here
# when it does not exist yet), and exports the session bus's address.
start_buses() {
  [ -d "$XDG_RUNTIME_DIR" ] || mkdir -m 700 "$XDG_RUNTIME_DIR"
  rm -f "$work/bus"
  setsid dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
  groups+=($!)
  wait_until 'grep -q . "$work/bus"' 100 || { cat "$work/dbus.log"; fail "no session bus"; }
  DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bus")"
  export DBUS_SESSION_BUS_ADDRESS
  unset AT_SPI_BUS_ADDRESS
  start_group launcher "$launcher" --launch-immediately
}

# Ends the session so far, for a new one at another scale.
stop_session() {
  end_groups
  rm -rf "$XDG_RUNTIME_DIR" "$work/program.pid"
}
