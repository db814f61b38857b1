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
launcher=/usr/libexec/at-spi-bus-launcher

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

for tool in Xvfb:xvfb dbus-daemon:dbus openbox:openbox orca:orca xdotool:xdotool; do
  command -v "${tool%%:*}" >/dev/null || skip "${tool%%:*} missing (package ${tool#*:})"
done
[ -x "$launcher" ] || skip "$launcher missing (package at-spi2-core)"
[ -x "$python" ] || skip "$python missing"

work=$(mktemp -d)
groups=()  # process groups started here, each ended as a whole
cleanup() {
  for group in "${groups[@]}"; do kill -TERM -- "-$group" 2>/dev/null; done
  sleep 0.3
  for group in "${groups[@]}"; do kill -KILL -- "-$group" 2>/dev/null; done
  [ -n "${KEEP_ORCA_LOG:-}" ] && cp "$work/orca.log" "$KEEP_ORCA_LOG"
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

# Orca keeps its settings and caches under these; none of the user's own are read.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

setsid dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
groups+=($!)
wait_for_line "$work/bus" 100 || { cat "$work/dbus.log"; fail "the session bus did not start"; }
export DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bus")"
unset AT_SPI_BUS_ADDRESS

setsid "$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
groups+=($!)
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
cleanup_program() {
  [ -s "$work/program.pid" ] && kill -KILL -- "-$(cat "$work/program.pid")" 2>/dev/null
  cleanup
}
trap cleanup_program EXIT

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8 \
  timeout 110 "$python" "$session_py" "$work/orca.log" "$work/program.pid" \
  "$work/quillix.log" "$quillix"
status=$?
if [ "$status" -ne 0 ]; then
  echo "--- program output"; cat "$work/quillix.log"
  echo "--- Orca's reasons for silence"
  grep -a "not being presented\|Ignoring event\|ERROR" "$work/orca.log" | tail -n 20
  [ "$status" -eq 124 ] && fail "the Orca session took longer than 110 s"
  fail "the Orca session failed"
fi
echo "PASS: Orca said the results, read the display and the face, and spoke both boxes"
