#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
# Runs the window checks that need a real X server: X11_WINDOW_TESTS in process, then the
# program itself, placed at three times the scale and ended by another program.
# Usage: run_on_xvfb.sh X11_WINDOW_TESTS QUILLIX
# Exit 0 on success, 77 when Xvfb or xdotool is missing, 1 on failure.
set -uo pipefail

tests=$1
quillix=$2

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

command -v Xvfb >/dev/null || skip "Xvfb missing (package xvfb)"
command -v xdotool >/dev/null || skip "xdotool missing (package xdotool)"

work=$(mktemp -d)
xvfb=
program=
cleanup() {
  [ -n "$program" ] && kill -KILL "$program" 2>/dev/null
  [ -n "$xvfb" ] && kill -TERM "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do grep -q . "$work/display" 2>/dev/null && break; sleep 0.1; done
grep -q . "$work/display" || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work"
chmod 700 "$work"

timeout 60 "$tests" || fail "x11_window_tests"

# Starts the program in the background with the environment given as arguments.
start() {
  env "$@" "$quillix" >"$work/quillix.log" 2>&1 &
  program=$!
}
# The one window of the program shown now, waited for up to 10 s.
shown_window() {
  timeout 10 xdotool search --sync --onlyvisible --pid "$program" --name '^Form1$' | head -n1
}
# Waits up to 10 s for the program to end, and fails unless it ended with status 0.
expect_end() {
  for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$program" 2>/dev/null && fail "$1: the program still runs"
  wait "$program"
  status=$?
  program=
  [ "$status" -eq 0 ] || { cat "$work/quillix.log"; fail "$1: the program ended with $status"; }
}

# At three times the scale the splash window is bigger than the 1280 x 1024 screen: it starts
# at the screen's top-left corner, title bar and all.
start QT_SCALE_FACTOR=3
splash=$(shown_window)
[ -n "$splash" ] || fail "no splash window at scale 3"
eval "$(xdotool getwindowgeometry --shell "$splash")"
[ "$X,$Y" = "0,0" ] || fail "the splash window at scale 3 is at $X,$Y"
xdotool windowclose "$splash"
expect_end "splash destroyed at scale 3"

start
splash=$(shown_window)
[ -n "$splash" ] || fail "no splash window"
xdotool mousemove --window "$splash" 170 350 click 1
for _ in $(seq 100); do
  main=$(shown_window)
  [ -n "$main" ] && [ "$main" != "$splash" ] && break
  sleep 0.1
done
[ "$main" != "$splash" ] || fail "Start did not open the calculator"
xdotool windowclose "$main"
expect_end "calculator destroyed"
echo "PASS: windows destroyed by another program end as cancelled or end the program"
