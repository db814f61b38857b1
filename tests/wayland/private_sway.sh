# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
# Sourced by the Wayland session test: a private headless sway and a virtual pointer on sway's
# seat, beside the session and accessibility buses of ../session/session.sh, each in a process
# group of its own that ends with the script (also when a check fails or the test is
# interrupted).
#
# Sway will not run as root; in a user namespace of its own it is not root, and its sockets
# stay usable by the root clients. The headless backend needs no GPU and no display.

source "$(dirname "${BASH_SOURCE[0]}")/../session/session.sh"

require_commands sway:sway swaymsg:sway grim:grim wtype:wtype unshare:util-linux \
  dbus-daemon:dbus
[ -x "$launcher" ] || skip "$launcher missing (package at-spi2-core)"
require_python
require_qt_wayland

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
