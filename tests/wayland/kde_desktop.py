# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
"""A headless KWin, operated as KDE's own tools do.

Pointer and keys through the org_kde_kwin_fake_input protocol (spoken on the wire here; KWin
takes it when started with KWIN_WAYLAND_NO_PERMISSION_CHECKS), pointer positions in logical
pixels. Pictures at the output's density: from KWin's ScreenShot2 D-Bus interface, or, where
KWin draws into a window on the X server KWIN_X_DISPLAY (KWin 6 here, see
run_desktop_session.sh), from that X server. Windows from KWin scripts
(org.kde.kwin.Scripting), whose print() lines arrive on KWin's output, which
run_desktop_session.sh keeps in the file KWIN_LOG; KWIN_VERSION is KWin's major version.
"""
import json
import os
import threading
import time

from gi.repository import Gio, GLib
from PIL import Image, ImageGrab

sys_path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "session")
import sys  # noqa: E402
sys.path.insert(0, sys_path)
from wayland_wire import Connection  # noqa: E402

BTN_LEFT = 0x110
KEY_LEFTMETA, KEY_PAGEUP = 125, 104
DIGIT_KEYS = {str(d): 1 + (d or 10) for d in range(10)}  # evdev: KEY_1 = 2 ... KEY_0 = 11
# org_kde_kwin_fake_input requests
AUTHENTICATE, BUTTON, POINTER_MOTION_ABSOLUTE, KEYBOARD_KEY = 0, 2, 9, 10

# What KWin 5.27 (Plasma 5) and KWin 6 (Plasma 6) call otherwise: the D-Bus object of a loaded
# script (by its number), and in scripts the list of windows and the active window.
SCRIPT_OBJECT = {5: "/%d", 6: "/Scripting/Script%d"}
WINDOW_LIST = {5: "workspace.clientList()", 6: "workspace.windowList()"}
ACTIVE_WINDOW = {5: "workspace.activeClient", 6: "workspace.activeWindow"}


class Window:
    """A window as KWin tells it, in logical pixels."""

    def __init__(self, record):
        self.caption = record["caption"]
        self.client = record["client"]  # x, y, width, height
        self.frame = record["frame"]
        self.active = record["active"]
        self.maximizable = record["maximizable"]
        self.stacking = record["stacking"]

    def origin(self):
        return self.client[0], self.client[1]

    def __eq__(self, other):
        return isinstance(other, Window) and (self.client, self.frame) == (other.client, other.frame)

    def __repr__(self):
        return "%r at (%g, %g)" % (self.caption, self.client[0], self.client[1])


class Desktop:
    """What desktop_session.py asks of a compositor. `factor` is pointer units per logical
    pixel, `pixels` picture pixels per pointer unit."""

    name = "KDE (KWin)"
    factor = 1
    maximise_kept = False

    def __init__(self, scale):
        self.scale = self.pixels = scale
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        self.wire = Connection()
        self.input = self.wire.bind("org_kde_kwin_fake_input", 4)
        self.wire.send(self.input, AUTHENTICATE, [("s", "Quillix tests"),
                                                  ("s", "operate the program as a user")])
        self.wire.roundtrip()
        self.log = os.environ["KWIN_LOG"]
        self.version = int(os.environ["KWIN_VERSION"])
        self.x_display = os.environ.get("KWIN_X_DISPLAY")
        self.scripts = 0

    # Input, in logical pixels -----------------------------------------------------------------

    def move(self, x, y):
        self.wire.send(self.input, POINTER_MOTION_ABSOLUTE, [("f", x), ("f", y)])
        self.wire.roundtrip()

    def click(self, x, y, times=1):
        self.move(x, y)
        time.sleep(0.05)
        for _ in range(times):
            for state in (1, 0):
                self.wire.send(self.input, BUTTON, [("u", BTN_LEFT), ("u", state)])
            self.wire.roundtrip()
            time.sleep(0.05)

    def keys(self, *codes):
        for code in codes:
            self.wire.send(self.input, KEYBOARD_KEY, [("u", code), ("u", 1)])
        for code in reversed(codes):
            self.wire.send(self.input, KEYBOARD_KEY, [("u", code), ("u", 0)])
        self.wire.roundtrip()

    def type_text(self, text):
        for character in text:
            self.keys(DIGIT_KEYS[character])

    # Pictures ---------------------------------------------------------------------------------

    def shot(self):
        """The whole workspace now, at the output's density."""
        if self.x_display:
            # KWin's window fills that X server's screen, which is the output's size.
            return ImageGrab.grab(xdisplay=self.x_display).convert("RGB")
        read_end, write_end = os.pipe()
        data = []
        reader = threading.Thread(target=lambda: data.append(os.fdopen(read_end, "rb").read()))
        reader.start()
        fds = Gio.UnixFDList.new()
        fds.append(write_end)
        reply, _ = self.bus.call_with_unix_fd_list_sync(
            "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2",
            "CaptureWorkspace",
            GLib.Variant("(a{sv}h)", ({"native-resolution": GLib.Variant("b", True)}, 0)),
            GLib.VariantType("(a{sv})"), Gio.DBusCallFlags.NONE, 20000, fds, None)
        # Every copy of the pipe's end must close for the reader to see its end.
        os.close(write_end)
        for fd in fds.steal_fds():
            os.close(fd)
        reader.join(20)
        info = reply.unpack()[0]
        size = (info["width"], info["height"])
        return Image.frombuffer("RGBA", size, data[0], "raw", "BGRA", info["stride"], 1).convert("RGB")

    # Windows ----------------------------------------------------------------------------------

    def script(self, body):
        """Runs a KWin script; returns what it printed after the marker, as JSON."""
        self.scripts += 1
        marker = "quillix-%d-%d" % (os.getpid(), self.scripts)
        path = os.path.join(os.path.dirname(self.log), marker + ".js")
        with open(path, "w", encoding="utf-8") as out:
            out.write("var marker = %s;\n%s\n" % (json.dumps(marker), body))
        number = self.bus.call_sync("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting",
                                    "loadScript", GLib.Variant("(ss)", (path, marker)),
                                    GLib.VariantType("(i)"), Gio.DBusCallFlags.NONE, 10000,
                                    None).unpack()[0]
        self.bus.call_sync("org.kde.KWin", SCRIPT_OBJECT[self.version] % number,
                           "org.kde.kwin.Script", "run", None, None, Gio.DBusCallFlags.NONE,
                           10000, None)
        deadline = time.monotonic() + 10
        result = None
        while result is None and time.monotonic() < deadline:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                for line in log:
                    if marker + " " in line:
                        result = json.loads(line.split(marker + " ", 1)[1])
            time.sleep(0.05)
        self.bus.call_sync("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting",
                           "unloadScript", GLib.Variant("(s)", (marker,)), None,
                           Gio.DBusCallFlags.NONE, 10000, None)
        os.unlink(path)
        if result is None:
            raise RuntimeError("a KWin script printed nothing")
        return result

    def windows(self, program):
        records = self.script("""
var rect = function (r) { return [r.x, r.y, r.width, r.height]; };
var out = [];
var clients = %s;
for (var i = 0; i < clients.length; i++) {
  var c = clients[i];
  if (c.pid != %d) continue;
  // The client's surface is its client area: KWin draws the title bar apart.
  out.push({caption: c.caption, client: rect(c.bufferGeometry), frame: rect(c.frameGeometry),
            active: c.active, maximizable: c.maximizable, stacking: c.stackingOrder});
}
print(marker + " " + JSON.stringify(out));
""" % (WINDOW_LIST[self.version], program.process.pid))
        return [Window(r) for r in records]

    def find(self, program, size, _shot=None):
        for window in self.windows(program):
            if tuple(window.client[2:]) == tuple(size):
                return window
        return None

    def find_dialog(self, program, size):
        return self.find(program, size)

    def window_picture(self, window):
        x, y, width, height = (v * self.scale for v in window.frame)
        return self.shot().crop((x, y, x + width, y + height))

    def title_bar(self, window, shot=None):
        x, y, width, _ = (v * self.scale for v in window.frame)
        return (shot or self.shot()).crop((x, y, x + width, window.client[1] * self.scale))

    def check_front(self, program, window):
        """The question is the top-most of the program's windows and the active one."""
        mine = self.windows(program)
        top = max(mine, key=lambda w: w.stacking)
        if top != window or not top.active:
            raise AssertionError("in front: %s (active %s), not the question" % (top, top.active))

    def offers_maximise(self, window):
        return window.maximizable

    def maximise_attempts(self, window):
        x, y, width, _ = window.frame
        return [("a double click on its title bar",
                 lambda: self.click(x + width / 3, (y + window.client[1]) / 2, 2)),
                ("Meta+PgUp", lambda: self.keys(KEY_LEFTMETA, KEY_PAGEUP))]

    def close_active(self, program):
        """What the title bar's close does, to the active window."""
        self.script("%s.closeWindow(); print(marker + ' []');" % ACTIVE_WINDOW[self.version])
