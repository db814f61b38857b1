#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
# Runs the program on a private X server, session bus and accessibility bus, and lets
# atspi_session.py operate it as a screen reader would.
# Usage: run_atspi_session.sh QUILLIX FACE_TABLE_DUMP ATSPI_SESSION_PY
# Exit 0 on success, 77 when the accessibility packages are missing, 1 on failure.
set -uo pipefail

quillix=$1
table_dump=$2
session_py=$3
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

command -v Xvfb >/dev/null || skip "Xvfb missing (package xvfb)"
command -v dbus-daemon >/dev/null || skip "dbus-daemon missing (package dbus)"
[ -x "$launcher" ] || skip "$launcher missing (package at-spi2-core)"
[ -x "$python" ] || skip "$python missing"
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
  2>/dev/null || skip "Python AT-SPI bindings missing (packages python3-gi, gir1.2-atspi-2.0)"

work=$(mktemp -d)
groups=()  # process groups started here, each ended as a whole
cleanup() {
  for group in "${groups[@]}"; do kill -TERM -- "-$group" 2>/dev/null; done
  sleep 0.2
  for group in "${groups[@]}"; do kill -KILL -- "-$group" 2>/dev/null; done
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

setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
groups+=($!)
wait_for_line "$work/display" 100 || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=":$(head -n1 "$work/display")"

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
setsid dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
groups+=($!)
wait_for_line "$work/bus" 100 || { cat "$work/dbus.log"; fail "the session bus did not start"; }
export DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bus")"
unset AT_SPI_BUS_ADDRESS

setsid "$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
groups+=($!)

"$table_dump" >"$work/table.json" || fail "could not list the face tables"

# The session starts the program itself once its event listener is registered; the program
# must end on its own through the quit question (the trap ends it otherwise).
cleanup_program() {
  [ -s "$work/program.pid" ] && kill -KILL -- "-$(cat "$work/program.pid")" 2>/dev/null
  cleanup
}
trap cleanup_program EXIT

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8 \
  timeout 90 "$python" "$session_py" "$work/table.json" "$work/program.pid" \
  "$work/quillix.log" "$quillix"
status=$?
if [ "$status" -ne 0 ]; then
  echo "--- program output"; cat "$work/quillix.log"
  echo "--- accessibility bus launcher output"; cat "$work/launcher.log"
  [ "$status" -eq 124 ] && fail "the AT-SPI session took longer than 90 s"
  fail "the AT-SPI session failed"
fi
echo "PASS: operated the splash and the calculator over AT-SPI; the program ended"
