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
source "$(dirname "$0")/private_session.sh"

[ -x "$python" ] || skip "$python missing"
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
  2>/dev/null || skip "Python AT-SPI bindings missing (packages python3-gi, gir1.2-atspi-2.0)"

start_x_server
export XDG_RUNTIME_DIR="$work/runtime"
start_buses

"$table_dump" >"$work/table.json" || fail "could not list the face tables"

# The session starts the program itself once its event listener is registered; the program
# must end on its own through the quit question (the cleanup ends it otherwise).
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
