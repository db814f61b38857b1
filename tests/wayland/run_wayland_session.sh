#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
# Runs the program natively on a private headless sway, at output scale 1 and then 2, and
# lets wayland_session.py operate it through the compositor; at scale 1 also the AT-SPI
# session script of the X11 checks, unchanged.
# Usage: run_wayland_session.sh QUILLIX FACE_TABLE_DUMP ATSPI_SESSION_PY ASSETS_DIR
# Exit 0 on success, 77 when a package it needs is missing, 1 on failure.
set -uo pipefail

quillix=$1
table_dump=$2
atspi_session_py=$3
assets=$4
here=$(dirname "$0")
source "$here/private_sway.sh"

export XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8
unset DISPLAY  # nothing may fall back to X11
"$table_dump" >"$work/table.json" || fail "could not list the face tables"

show_logs() {
  echo "--- program output"; cat "$work/quillix.log" 2>/dev/null
  echo "--- sway output"; tail -n 20 "$work/sway.log"
}

for scale in 1 2; do
  start_sway "$scale"
  start_pointer
  start_buses
  echo "sway at scale $scale"
  timeout 90 "$python" "$here/wayland_session.py" "$scale" "$work" "$assets" "$quillix"
  status=$?
  if [ "$status" -ne 0 ]; then
    show_logs
    [ "$status" -eq 124 ] && fail "the session at scale $scale took longer than 90 s"
    fail "the session at scale $scale failed"
  fi
  if [ "$scale" -eq 1 ]; then
    QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
      timeout 90 "$python" "$atspi_session_py" "$work/table.json" "$work/program.pid" \
      "$work/quillix.log" "$quillix" || { show_logs; fail "the AT-SPI session on Wayland failed"; }
    echo "the AT-SPI session passed on Wayland"
  fi
  stop_session
done
echo "PASS: the program on Wayland, at scale 1 and 2"
