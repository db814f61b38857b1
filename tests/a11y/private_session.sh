# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
# Sourced by the X11 session tests: a private X server beside the session and accessibility
# buses of ../session/session.sh, each in a process group of its own that ends with the script.
# A script may define before_cleanup, which runs after every group has ended and before the
# work folder is removed.

source "$(dirname "${BASH_SOURCE[0]}")/../session/session.sh"
require_commands Xvfb:xvfb dbus-daemon:dbus
[ -x "$launcher" ] || skip "$launcher missing (package at-spi2-core)"

# Starts Xvfb on a free display and exports DISPLAY.
start_x_server() {
  setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  groups+=($!)
  wait_until 'grep -q . "$work/display"' 100 || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
  export DISPLAY=":$(head -n1 "$work/display")"
}
