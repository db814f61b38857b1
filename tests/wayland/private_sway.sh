# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
# Sourced by the Wayland session test: a private headless sway, a session bus and an
# accessibility bus beside it, and a virtual pointer on sway's seat, each in a process group of
# its own that ends with the script (also when a check fails or the test is interrupted).
#
# Sway will not run as root; in a user namespace of its own it is not root, and its sockets
# stay usable by the root clients. The headless backend needs no GPU and no display.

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
require_commands sway:sway swaymsg:sway grim:grim wtype:wtype unshare:util-linux \
  dbus-daemon:dbus
[ -x "$launcher" ] || skip "$launcher missing (package at-spi2-core)"
[ -x "$python" ] || skip "$python missing"
"$python" -c 'import PIL, gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  skip "python3-pil, python3-gi or gir1.2-atspi-2.0 missing"
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
  skip "Qt's Wayland platform missing (package qt6-wayland)"

work=$(mktemp -d)
groups=()  # process groups started here, each ended as a whole
cleanup() {
  # The session script writes the group of the program it started; normally it has ended.
  [ -s "$work/program.pid" ] && kill -KILL -- "-$(cat "$work/program.pid")" 2>/dev/null
  for group in "${groups[@]}"; do kill -TERM -- "-$group" 2>/dev/null; done
  sleep 0.3
  for group in "${groups[@]}"; do kill -KILL -- "-$group" 2>/dev/null; done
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

# Starts sway headless on one output of 1280 x 1024 layout pixels at scale $1, in
# XDG_RUNTIME_DIR (which must not exist yet), and exports WAYLAND_DISPLAY and SWAYSOCK.
start_sway() {
  local scale=$1
  # Nothing of a desktop session this may run in: sway would take its socket or nest in it.
  unset SWAYSOCK WAYLAND_DISPLAY DISPLAY
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  cat >"$work/sway.conf" <<CONF
xwayland disable
output HEADLESS-1 mode --custom $((1280 * scale))x$((1024 * scale)) position 0 0 scale $scale
default_border normal 2
default_floating_border normal 2
focus_follows_mouse no
CONF
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    setsid unshare --user sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
  groups+=($!)
  wait_until 'compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" >/dev/null' 100 ||
    { cat "$work/sway.log"; fail "sway did not start"; }
  export WAYLAND_DISPLAY=wayland-1
  SWAYSOCK=$(compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" | head -n1)
  export SWAYSOCK
  wait_until 'swaymsg -t get_outputs >/dev/null 2>&1' 100 || fail "sway does not answer"
}

# Keeps a virtual pointer on sway's seat until the test ends.
start_pointer() {
  setsid "$python" "$(dirname "${BASH_SOURCE[0]}")/virtual_pointer.py" >"$work/pointer.log" 2>&1 &
  groups+=($!)
  wait_until 'grep -q ready "$work/pointer.log"' 100 ||
    { cat "$work/pointer.log"; fail "no virtual pointer"; }
}

# Starts a session bus and the accessibility bus beside it, and exports the bus's address.
start_buses() {
  setsid dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
  groups+=($!)
  wait_until 'grep -q . "$work/bus"' 100 || { cat "$work/dbus.log"; fail "no session bus"; }
  DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bus")"
  export DBUS_SESSION_BUS_ADDRESS
  unset AT_SPI_BUS_ADDRESS
  setsid "$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
  groups+=($!)
}

# Ends every group started so far, for a new session at another scale.
stop_session() {
  for group in "${groups[@]}"; do kill -TERM -- "-$group" 2>/dev/null; done
  sleep 0.3
  for group in "${groups[@]}"; do kill -KILL -- "-$group" 2>/dev/null; done
  groups=()
  rm -rf "$XDG_RUNTIME_DIR"
}
