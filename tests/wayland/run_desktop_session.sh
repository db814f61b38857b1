#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
# Runs the program on a private headless GNOME compositor (mutter) or KDE compositor (KWin), at
# output scale 1 and then 2, and lets desktop_session.py operate it through that compositor:
# on KDE as a user starts it (natively on Wayland); on GNOME as a user starts it (with Qt
# before 6.8 through XWayland, which mutter starts beside it, from 6.8 natively) and then, with
# Qt before 6.8, natively with QT_QPA_PLATFORM=wayland.
# Usage: run_desktop_session.sh gnome|kde QUILLIX ASSETS_DIR
# Exit 0 on success, 77 when a package it needs is missing or the compositor cannot run here,
# 1 on failure.
set -uo pipefail

desktop=$1
quillix=$2
assets=$3
here=$(dirname "$0")
source "$here/../session/session.sh"

require_commands dbus-daemon:dbus dbus-send:dbus
[ -x "$launcher" ] || skip "$launcher missing (package at-spi2-core)"
require_python
require_qt_wayland
case $desktop in
  gnome)
    require_commands mutter:mutter pipewire:pipewire-bin wireplumber:wireplumber \
      gst-launch-1.0:gstreamer1.0-tools Xwayland:xwayland xprop:x11-utils xwininfo:x11-utils
    for element in pipewiresrc:gstreamer1.0-pipewire videoconvert:gstreamer1.0-plugins-base; do
      gst-inspect-1.0 "${element%%:*}" >/dev/null 2>&1 ||
        skip "GStreamer's ${element%%:*} missing (package ${element#*:})"
    done
    ;;
  kde)
    require_commands kwin_wayland:kwin-wayland
    # Plasma 5's decorations are Qt 5 plugins, Plasma 6's Qt 6 plugins of a newer interface.
    { compgen -G "/usr/lib/*/qt5/plugins/org.kde.kdecoration2/*breeze*" ||
      compgen -G "/usr/lib/*/qt6/plugins/org.kde.kdecoration3/*breeze*"; } >/dev/null ||
      skip "KWin's title bars missing (package kwin-style-breeze)"
    ;;
  *) fail "usage: $0 gnome|kde QUILLIX ASSETS_DIR" ;;
esac

export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" LC_ALL=C.UTF-8
# Nothing of a desktop session this may run in: the compositor would nest in it, and nothing
# may reach another X server. What the desktop's own session sets for every program:
unset DISPLAY WAYLAND_DISPLAY SWAYSOCK XAUTHORITY QT_QPA_PLATFORM
export XDG_SESSION_TYPE=wayland
[ "$desktop" = gnome ] && export XDG_CURRENT_DESKTOP=GNOME || export XDG_CURRENT_DESKTOP=KDE
mkdir -p "$HOME"

# Waits for a name on the session bus.
wait_for_name() {
  wait_until "dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:$1 2>/dev/null | grep -q 'boolean true'" "$2"
}

# Skips when the compositor ended at once, as where it cannot run; fails otherwise.
compositor_gone() {
  tail -n 20 "$work/$1.log"
  kill -0 "${groups[-1]}" 2>/dev/null || skip "$1 cannot run here (its output is above)"
  fail "$1 did not come up"
}

# mutter refuses to start XWayland unless the folder of X sockets is open to everyone (its
# usual mode, 1777); an X server started under a strict umask may have made it otherwise.
x_sockets_open() {
  local folder=/tmp/.X11-unix
  # mutter 48 no longer makes it itself: as the system makes it at boot.
  if [ ! -d "$folder" ] && [ "$(id -u)" -eq 0 ]; then mkdir "$folder" && chmod 1777 "$folder"; fi
  [ -d "$folder" ] || return 0
  [ "$(stat -c %a "$folder")" = 1777 ] && return 0
  [ "$(id -u)" -eq 0 ] && [ "$(stat -c %u "$folder")" -eq 0 ] && chmod 1777 "$folder" && return 0
  skip "$folder is not open to everyone (mode $(stat -c %a "$folder")): mutter starts no XWayland"
}

start_mutter() {
  local scale=$1
  x_sockets_open
  start_group mutter mutter --headless --wayland --wayland-display=wayland-q \
    --virtual-monitor "$((1280 * scale))x$((1024 * scale))"
  wait_until '[ -S "$XDG_RUNTIME_DIR/wayland-q" ]' 150 &&
    wait_for_name org.gnome.Mutter.ScreenCast 150 || compositor_gone mutter
  # The X display mutter's XWayland serves, and its key, as a GNOME session hands them on.
  wait_until 'grep -q "Using public X11 display" "$work/mutter.log" &&
    compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" >/dev/null' 150 ||
    fail "mutter started no XWayland"
  DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' "$work/mutter.log")
  XAUTHORITY=$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*")
  export DISPLAY XAUTHORITY
  # At scale 2 GNOME's settings daemon tells X programs the density so (Xft.dpi 192); Qt draws
  # its X11 windows at twice the size then.
  if [ "$scale" = 2 ]; then xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	192"; fi
  # The screen cast's pictures go through PipeWire; without it there are none.
  # A screen cast made without WirePlumber's session gets a stream that never sends a frame
  # (mutter 48: 5 runs in 16 at scale 2, each with a lower PipeWire node id, as made before
  # WirePlumber's own objects). WirePlumber started before PipeWire listens gives up, so each
  # waits for the one before: PipeWire's socket, then WirePlumber's "default" metadata, among
  # the last objects it makes.
  start_group pipewire pipewire
  wait_until '[ -S "$XDG_RUNTIME_DIR/pipewire-0" ]' 100 ||
    { cat "$work/pipewire.log"; fail "PipeWire did not come up"; }
  start_group wireplumber wireplumber
  wait_until 'pw-cli ls Metadata 2>/dev/null | grep -q "metadata.name = \"default\""' 150 ||
    { cat "$work/wireplumber.log"; fail "WirePlumber did not set up its session"; }
  # The desktop's settings, which Qt's GNOME title bar reads for its buttons.
  GSETTINGS_BACKEND=memory start_group portal "$python" "$here/settings_portal.py"
  wait_for_name org.freedesktop.portal.Desktop 100 ||
    { cat "$work/portal.log"; fail "the settings portal did not come up"; }
}

start_kwin() {
  local scale=$1
  # The installed program carries a file capability that a container's bounding set may
  # refuse (exec fails); a copy has none. It must keep its name, or KWin's own Qt platform
  # does not load.
  mkdir -p "$work/bin"
  cp /usr/bin/kwin_wayland "$work/bin/kwin_wayland"
  local version
  version=$("$work/bin/kwin_wayland" --version 2>/dev/null | sed -n 's/^kwin \([0-9]*\)\..*/\1/p')
  # Where KWin draws, by its major version (what its scripts are called is in kde_desktop.py).
  # KWin 5.27's virtual backend composites with OpenGL (Mesa's software renderer, no device
  # needed) and so offers its screenshot interface. KWin 6's virtual backend composites with
  # OpenGL only on a DRM render node (gbm) and falls back to QPainter, and KWin 6 offers
  # org.kde.KWin.ScreenShot2 only when it composites with OpenGL ("Compositing Type: QPainter"
  # and no such object, measured with KWin 6.3.6 where /dev/dri is missing). So KWin 6 draws
  # into a window on a private X server instead (its X11 windowed backend, which composites
  # alike and manages windows alike), and the pictures are read from that X server.
  local backend
  case $version in
    5) backend=(--virtual) ;;
    6)
      require_commands Xvfb:xvfb
      rm -f "$work/display"
      start_group xvfb Xvfb -displayfd 3 -screen 0 "$((1280 * scale))x$((1024 * scale))x24" \
        -nolisten tcp 3>"$work/display"
      wait_until 'grep -q . "$work/display"' 100 ||
        { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
      export KWIN_X_DISPLAY=":$(head -n1 "$work/display")"
      backend=(--x11-display "$KWIN_X_DISPLAY")
      # KWin 6 takes an output's scale from its saved output settings, or else from the
      # screen's physical size (1 for a screen of no size), and leaves --scale unused (KWin
      # 6.3.6 reports "Scale: 1" after --scale 2): the settings of its one output, as
      # Plasma's display settings save them.
      mkdir -p "$HOME/.config"
      cat >"$HOME/.config/kwinoutputconfig.json" <<EOF
[{"name": "outputs", "data": [{"connectorName": "X11-0", "scale": $scale,
   "mode": {"width": $((1280 * scale)), "height": $((1024 * scale)), "refreshRate": 60000}}]},
 {"name": "setups", "data": [{"lidClosed": false, "outputs": [{"enabled": true,
   "outputIndex": 0, "position": {"x": 0, "y": 0}, "priority": 0}]}]}]
EOF
      ;;
    *) skip "KWin ${version:-of an unknown version} (this test knows KWin 5 and 6)" ;;
  esac
  export KWIN_VERSION=$version
  KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 \
    start_group kwin "$work/bin/kwin_wayland" "${backend[@]}" --width 1280 --height 1024 \
    --scale "$scale" --no-lockscreen --socket wayland-q
  wait_until '[ -S "$XDG_RUNTIME_DIR/wayland-q" ]' 150 &&
    wait_for_name org.kde.KWin 150 || compositor_gone kwin
  export KWIN_LOG="$work/kwin.log"
}

show_logs() {
  echo "--- program output"; cat "$work/quillix.log" 2>/dev/null
  echo "--- compositor output"; tail -n 20 "$work/$compositor.log"
  # Kept for a look after a failure: what the screen showed.
  [ -n "${QUILLIX_KEEP_FAILED:-}" ] && cp "$work"/failed-*.png "$work"/quillix*.log "$QUILLIX_KEEP_FAILED" 2>/dev/null
}

[ "$desktop" = gnome ] && compositor=mutter || compositor=kwin
for scale in 1 2; do
  start_buses
  "start_$compositor" "$scale"
  export WAYLAND_DISPLAY=wayland-q
  echo "$compositor at scale $scale"
  [ "$desktop" = gnome ] && paths=default,native || paths=default
  timeout 400 "$python" "$here/desktop_session.py" "$desktop" "$scale" "$work" "$assets" \
    "$paths" "$quillix"
  status=$?
  if [ "$status" -ne 0 ]; then
    show_logs
    [ "$status" -eq 124 ] && fail "the session at scale $scale took longer than 400 s"
    fail "the session at scale $scale failed"
  fi
  stop_session
  unset DISPLAY XAUTHORITY KWIN_X_DISPLAY
done
echo "PASS: the program on $compositor, at scale 1 and 2"
