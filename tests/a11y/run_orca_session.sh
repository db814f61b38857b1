#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
# Runs the program under the Orca screen reader on a private X server, window manager,
# session bus and accessibility bus, and lets orca_session.py operate it and check what Orca
# says. Orca needs no sound: it writes every utterance to its debug file first.
# Usage: run_orca_session.sh QUILLIX ORCA_SESSION_PY
# Exit 0 on success, 77 when a package is missing, 1 on failure.
set -uo pipefail

quillix=$1
session_py=$2
python=/usr/bin/python3
source "$(dirname "$0")/private_session.sh"

require_commands openbox:openbox orca:orca xdotool:xdotool
[ -x "$python" ] || skip "$python missing"
before_cleanup() {
  if [ -n "${KEEP_ORCA_LOG:-}" ]; then cp "$work/orca.log" "$KEEP_ORCA_LOG"; fi
}

start_x_server
# Orca keeps its settings and caches under these; none of the user's own are read.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
start_buses

# Without a window manager windows are not activated and focus events go astray.
setsid openbox >"$work/openbox.log" 2>&1 &
groups+=($!)

# Orca's default settings, except: no speech server (there is no sound here, and starting
# one can hang), and mouse review off so that the pointer's moves add nothing to the speech.
# The customisation writes the debug file line by line, so the session can follow it.
mkdir "$work/orca"
cat >"$work/orca/user-settings.conf" <<'EOF'
{"general": {"enableMouseReview": false, "speechServerFactory": ""}, "pronunciations": {},
 "keybindings": {}, "profiles": {"default": {"profile": ["Default", "default"]}}}
EOF
cat >"$work/orca/orca-customizations.py" <<'EOF'
from orca import debug
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
EOF
# Orca will not start while another Orca of the same user runs anywhere on the machine; as
# root it gets a PID namespace of its own, which hides the others.
orca_command=(orca -u "$work/orca" --debug-file "$work/orca.log")
if [ "$(id -u)" -eq 0 ] && command -v unshare >/dev/null; then
  orca_command=(unshare --pid --kill-child --mount-proc "${orca_command[@]}")
elif pgrep -x -u "$(id -u)" orca >/dev/null; then
  skip "another Orca of this user is running"
fi
setsid "${orca_command[@]}" >"$work/orca.out" 2>&1 &
groups+=($!)

# The session starts the program itself once Orca listens, so that the program finds Orca's
# listeners when it joins the bus; it must end on its own through the quit question.
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8 \
  timeout 240 "$python" "$session_py" "$work/orca.log" "$work/program.pid" \
  "$work/quillix.log" "$quillix"
status=$?
if [ "$status" -ne 0 ]; then
  echo "--- program output"; cat "$work/quillix.log"
  echo "--- Orca's reasons for silence"
  grep -a "not being presented\|Ignoring event\|ERROR" "$work/orca.log" | tail -n 20
  [ "$status" -eq 124 ] && fail "the Orca session took longer than 240 s"
  fail "the Orca session failed"
fi
echo "PASS: Orca said the results, read the display and the face, and spoke both boxes"
