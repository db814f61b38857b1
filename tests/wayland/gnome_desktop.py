# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
"""A headless mutter, operated over its own D-Bus APIs as GNOME's remote desktop does.

A RemoteDesktop session moves the pointer and presses buttons and keys; absolute pointer moves
are relative to a ScreenCast stream of the monitor tied to that session, whose PipeWire node
also gives the pictures (gst-launch-1.0 takes one frame). Both are in the monitor's device
pixels. mutter alone lists no windows over D-Bus, and draws no title bars for Wayland clients:
Qt draws its own, so windows are found in the pictures by their title bars: before Qt 6.8 a
flat grey one (Desktop), from 6.8 a GNOME-like white one (GnomeBarDesktop).
"""
import atexit
import subprocess
import threading
import time

from gi.repository import Gio, GLib
from PIL import Image, ImageChops

BTN_LEFT = 0x110
KEY_LEFTALT, KEY_F4, KEY_F10, KEY_LEFTMETA, KEY_UP = 56, 62, 68, 125, 103
TITLE_GREY = 239
# Qt's title bar around a client area, in logical pixels: a border of 3 on the left, right
# and bottom, a title bar of 30 on top; its maximise button sits 40 from the frame's right.
BORDER, TITLE, MAXIMISE_FROM_RIGHT = 3, 30, 40


class ScreenCast:
    """One reader of the screen cast's PipeWire node for the whole session, keeping the latest
    frame: mutter 48 sends a frame when the screen changes, and a reader that connects while
    nothing changes may wait for one forever, so the pictures are not taken one connection
    each."""

    def __init__(self, node, size):
        self.size, self.latest, self.count = size, None, 0
        self.changed = threading.Condition()
        self.process = subprocess.Popen(
            ["gst-launch-1.0", "-q", "pipewiresrc", "path=%d" % node, "!", "videoconvert", "!",
             "video/x-raw,format=RGB", "!", "fdsink", "fd=1"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        atexit.register(self.process.kill)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        length = self.size[0] * self.size[1] * 3
        while True:
            raw = self.process.stdout.read(length)
            if len(raw) != length:
                return
            with self.changed:
                self.latest, self.count = raw, self.count + 1
                self.changed.notify_all()

    def picture(self):
        """The latest frame, or one that comes within 0.2 s (the screen changing as asked)."""
        with self.changed:
            seen = self.count
            self.changed.wait_for(lambda: self.count > seen, timeout=0.2 if self.latest else 30)
            if self.latest is None:
                raise RuntimeError("no frame from the screen cast in 30 s")
            return Image.frombytes("RGB", self.size, self.latest)


class Frame:
    """A window as drawn on the screen: its frame's top-left corner and width, device pixels,
    and the title bar's height and the border's width around the client area, logical pixels.
    `height`, the client area's, is known once the window is found by its size."""

    def __init__(self, left, top, width, scale, border=BORDER, title=TITLE):
        self.left, self.top, self.width, self.scale = left, top, width, scale
        self.border, self.title, self.height = border, title, None

    def origin(self):
        """The client area's top-left corner."""
        return self.left + self.border * self.scale, self.top + self.title * self.scale

    def client_width(self):
        return self.width // self.scale - 2 * self.border

    def frame(self):
        """The whole window as drawn: left, top, right, bottom."""
        return (self.left, self.top, self.left + self.width,
                self.top + (self.title + self.height + self.border) * self.scale)

    def centre(self):
        left, top, right, bottom = self.frame()
        return (left + right) / 2, (top + bottom) / 2

    def __eq__(self, other):
        return isinstance(other, Frame) and (self.left, self.top, self.width) == (
            other.left, other.top, other.width)

    def __repr__(self):
        return "a frame %d wide at (%d, %d)" % (self.width, self.left, self.top)


def call(bus, name, path, interface, method, args, reply):
    return bus.call_sync(name, path, interface, method, args,
                         GLib.VariantType(reply) if reply else None,
                         Gio.DBusCallFlags.NONE, 10000, None)


class Desktop:
    """What desktop_session.py asks of a compositor. `factor` is pointer units per logical
    pixel, `pixels` picture pixels per pointer unit."""

    name = "GNOME (mutter)"
    pixels = 1
    maximise_kept = True  # Qt's title bar offers it; the program undoes what it does

    def __init__(self, scale):
        self.scale = self.factor = scale
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        if scale != 1:
            self._set_scale(scale)
        self.node = self.cast = None
        self.rd = call(self.bus, "org.gnome.Mutter.RemoteDesktop",
                       "/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop",
                       "CreateSession", None, "(o)").unpack()[0]
        session_id = call(self.bus, "org.gnome.Mutter.RemoteDesktop", self.rd,
                          "org.freedesktop.DBus.Properties", "Get",
                          GLib.Variant("(ss)", ("org.gnome.Mutter.RemoteDesktop.Session",
                                                "SessionId")), "(v)").unpack()[0]
        cast = call(self.bus, "org.gnome.Mutter.ScreenCast", "/org/gnome/Mutter/ScreenCast",
                    "org.gnome.Mutter.ScreenCast", "CreateSession",
                    GLib.Variant("(a{sv})", ({"remote-desktop-session-id":
                                              GLib.Variant("s", session_id)},)), "(o)").unpack()[0]
        # The pointer's picture is left out: pictures are compared with the program's.
        self.stream = call(self.bus, "org.gnome.Mutter.ScreenCast", cast,
                           "org.gnome.Mutter.ScreenCast.Session", "RecordMonitor",
                           GLib.Variant("(sa{sv})", ("", {"cursor-mode": GLib.Variant("u", 0)})),
                           "(o)").unpack()[0]
        self.bus.signal_subscribe("org.gnome.Mutter.ScreenCast",
                                  "org.gnome.Mutter.ScreenCast.Stream", "PipeWireStreamAdded",
                                  self.stream, None, Gio.DBusSignalFlags.NONE, self._stream_added)
        self._session("Start")
        context = GLib.MainContext.default()
        deadline = time.monotonic() + 10
        while self.node is None and time.monotonic() < deadline:
            while context.pending():
                context.iteration(False)
            time.sleep(0.05)
        if self.node is None:
            raise RuntimeError("mutter's screen cast gave no PipeWire stream")
        self.cast = ScreenCast(self.node, (1280 * scale, 1024 * scale))

    def _set_scale(self, scale):
        """The one monitor at that scale, as the display settings would set it (for this
        session only)."""
        serial, monitors, _logical, _properties = call(
            self.bus, "org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig",
            "org.gnome.Mutter.DisplayConfig", "GetCurrentState", None,
            "(ua((ssss)a(siiddada{sv})a{sv})a(iiduba(ssss)a{sv})a{sv})").unpack()
        (connector, *_), modes, _ = monitors[0]
        mode = next(m for m in modes if m[6].get("is-current"))
        if scale not in mode[5]:
            raise RuntimeError("mutter offers no scale %d for %s" % (scale, mode[0]))
        call(self.bus, "org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig",
             "org.gnome.Mutter.DisplayConfig", "ApplyMonitorsConfig",
             GLib.Variant("(uua(iiduba(ssa{sv}))a{sv})",
                          (serial, 1, [(0, 0, float(scale), 0, True, [(connector, mode[0], {})])],
                           {})), None)

    def _stream_added(self, _bus, _sender, _path, _interface, _signal, args):
        self.node = args.unpack()[0]

    def _session(self, method, args=None):
        call(self.bus, "org.gnome.Mutter.RemoteDesktop", self.rd,
             "org.gnome.Mutter.RemoteDesktop.Session", method, args, None)

    # Input, in device pixels ------------------------------------------------------------------

    def move(self, x, y):
        self._session("NotifyPointerMotionAbsolute",
                      GLib.Variant("(sdd)", (self.stream, float(x), float(y))))

    def click(self, x, y, times=1):
        self.move(x, y)
        time.sleep(0.05)
        for _ in range(times):
            self._session("NotifyPointerButton", GLib.Variant("(ib)", (BTN_LEFT, True)))
            self._session("NotifyPointerButton", GLib.Variant("(ib)", (BTN_LEFT, False)))
            time.sleep(0.05)

    def keys(self, *codes):
        """Presses the evdev keys in turn, then lets them go in the other order."""
        for code in codes:
            self._session("NotifyKeyboardKeycode", GLib.Variant("(ub)", (code, True)))
        for code in reversed(codes):
            self._session("NotifyKeyboardKeycode", GLib.Variant("(ub)", (code, False)))

    def type_text(self, text):
        for character in text:  # digits and signs: their keysyms are their code points
            for pressed in (True, False):
                self._session("NotifyKeyboardKeysym",
                              GLib.Variant("(ub)", (ord(character), pressed)))

    # Pictures and windows --------------------------------------------------------------------

    def shot(self):
        """The whole monitor now, in device pixels."""
        return self.cast.picture()

    def frames(self, shot):
        """Qt's title bars in the picture, top to bottom: grey blocks at least 20 logical
        pixels tall and 100 wide below a pixel that is not grey."""
        near = shot.point(lambda c: 255 if abs(c - TITLE_GREY) <= 2 else 0)
        mask = ImageChops.multiply(ImageChops.multiply(*near.split()[:2]), near.split()[2])
        pixels = mask.load()
        width, height = shot.size

        def grey(x, y):
            return pixels[x, y] != 0

        found = []
        tall = 20 * self.scale
        for x in range(0, width, 4 * self.scale):
            for y in range(1, height - tall):
                if not grey(x, y) or grey(x, y - 1):
                    continue
                if any(f.top <= y < f.top + TITLE * self.scale and f.left <= x < f.left + f.width
                       for f in found):
                    continue
                if not all(grey(x, y + k) for k in range(1, tall)):
                    continue
                top = y  # the corners are rounded: the top edge is where they end
                while top > 0 and grey(x, top - 1):
                    top -= 1
                # The widest grey run along rows clear of the icon, the title and the buttons.
                runs = []
                for row in (3, 26, 27, 28):
                    left = right = x
                    while left > 0 and grey(left - 1, top + row * self.scale):
                        left -= 1
                    while right < width - 1 and grey(right + 1, top + row * self.scale):
                        right += 1
                    runs.append((right - left + 1, left))
                frame_width, left = max(runs)
                top += 3 * self.scale  # again, clear of the corner
                while top > 0 and grey(left + 8 * self.scale, top - 1):
                    top -= 1
                if frame_width < 100 * self.scale or any(
                        f.left == left and f.width == frame_width and
                        abs(f.top - top) <= 4 * self.scale for f in found):
                    continue
                found.append(Frame(left, top, frame_width, self.scale))
        return sorted(found, key=lambda f: (f.top, f.left))

    def find(self, _program, size, shot=None):
        """The frame around a client area of that size (logical pixels), or None."""
        for frame in self.frames(shot or self.shot()):
            if frame.client_width() == size[0]:
                frame.height = size[1]
                return frame
        return None

    def find_dialog(self, _program, size):
        """The frame around a dialog's client area of that size (logical pixels), or None.
        A message box is as grey as a title bar; its title bar is the top-most match."""
        found = [f for f in self.frames(self.shot()) if f.client_width() == size[0]]
        if not found:
            return None
        found[0].height = size[1]
        return found[0]

    def window_picture(self, frame):
        """The frame's title bar and what lies below it, as the screen shows them now."""
        return self.shot().crop((frame.left, frame.top, frame.left + frame.width,
                                 frame.top + (frame.title + 60) * self.scale))

    def title_bar(self, frame, shot=None):
        return (shot or self.shot()).crop((frame.left, frame.top, frame.left + frame.width,
                                           frame.top + frame.title * self.scale))

    def check_front(self, _program, _frame):
        """mutter alone tells no stacking order; the question's picture shows it in front."""

    def offers_maximise(self, _frame):
        return True  # Qt 6.4's title bar draws the button whatever the window's flags say

    def maximise_attempts(self, frame):
        return [("its maximise button", lambda: self.click(*self.maximise_button(frame))),
                ("a double click on its title bar",
                 lambda: self.click(frame.left + 40 * self.scale, frame.top + 15 * self.scale, 2)),
                ("Super+Up", lambda: self.keys(KEY_LEFTMETA, KEY_UP)),
                ("Alt+F10", lambda: self.keys(KEY_LEFTALT, KEY_F10))]

    def maximise_button(self, frame):
        return (frame.left + frame.width - MAXIMISE_FROM_RIGHT * self.scale,
                frame.top + TITLE * self.scale // 2)

    def close_active(self, _program):
        """Alt+F4, as a user closes the focused window."""
        self.keys(KEY_LEFTALT, KEY_F4)


class GnomeBarDesktop(Desktop):
    """The same mutter, with the program natively on Qt 6.8 or later, whose title bar on GNOME
    is GNOME-like: white (off-white while another window has the focus), 38 pixels tall above
    a grey line, a border of 1 around the client area, the buttons the desktop's settings
    portal names. The window's frame is the client area with its border and title bar."""

    name = "GNOME (mutter) natively, Qt's GNOME title bar"
    maximise_kept = False
    BAR, BORDER = 38, 1  # logical pixels; the grey line below the bar makes the title 39

    def __init__(self, native):
        """Shares the pointer, keys and pictures of `native`, the same mutter's."""
        self.__dict__.update(native.__dict__)

    def frames(self, shot):
        """Qt's GNOME title bars in the picture, top to bottom: white blocks 33 to 38 logical
        pixels tall (less at the rounded corners) over a grey line, below a pixel that is not
        white."""
        near = shot.point(lambda c: 255 if c >= 249 else 0)
        mask = ImageChops.multiply(ImageChops.multiply(*near.split()[:2]), near.split()[2])
        pixels, picture = mask.load(), shot.load()
        width, height = shot.size
        s = self.scale

        def white(x, y):
            return pixels[x, y] != 0

        found = []
        for x in range(0, width, 4 * s):
            for y in range(1, height - 40 * s):
                if not white(x, y) or white(x, y - 1):
                    continue
                if any(f.top <= y < f.top + 39 * s and f.left <= x < f.left + f.width
                       for f in found):
                    continue
                line = y + 1
                while line < height - 1 and white(x, line):
                    line += 1
                if not 33 * s <= line - y <= self.BAR * s or any(
                        abs(c - 219) > 12 for c in picture[x, line]):
                    continue
                # The white run along a row clear of the title and the buttons; the border's
                # grey, partly blended, lies one pixel beside it.
                row = line - 3 * s
                left = right = x
                while left > 0 and white(left - 1, row):
                    left -= 1
                while right < width - 1 and white(right + 1, row):
                    right += 1
                client_left, client_width = left - 1, right - left + 3
                if client_width < 100 * s:
                    continue
                found.append(Frame(client_left - self.BORDER * s,
                                   line + s - (self.BAR + 1) * s,
                                   client_width + 2 * self.BORDER * s, s,
                                   self.BORDER, self.BAR + 1))
        return sorted(found, key=lambda f: (f.top, f.left))

    def title_bar(self, frame, shot=None):
        """The bar within its rounded corners, where the desktop behind may show."""
        inset = 4 * self.scale
        return (shot or self.shot()).crop((frame.left + inset, frame.top,
                                           frame.left + frame.width - inset,
                                           frame.top + frame.title * self.scale))

    def offers_maximise(self, _frame):
        return False  # its buttons are checked: close alone, as the settings say

    def maximise_attempts(self, frame):
        return [("a double click on its title bar",
                 lambda: self.click(frame.left + 40 * self.scale, frame.top + 19 * self.scale, 2)),
                ("Super+Up", lambda: self.keys(KEY_LEFTMETA, KEY_UP)),
                ("Alt+F10", lambda: self.keys(KEY_LEFTALT, KEY_F10))]


def title_bar_buttons(bar):
    """The buttons a title bar shows on its right, right to left, as (left, right) columns of
    its picture: runs of columns holding dark icon pixels, in the right third (the title is
    centred, the buttons sit at the right)."""
    grey = bar.convert("L")
    width, height = grey.size
    pixels = grey.load()
    dark = [any(pixels[x, y] < 100 for y in range(height // 4, height * 3 // 4))
            for x in range(width)]
    runs, x = [], width - 1
    while x >= width * 2 // 3:
        if dark[x]:
            right = x
            while x > 0 and (dark[x] or any(dark[max(0, x - 5):x])):
                x -= 1
            runs.append((x + 1, right))
        x -= 1
    return runs


class XWindow:
    """A window of the program on XWayland, in X pixels (the screen's device pixels):
    its client area and the title bar and borders mutter draws around it."""

    def __init__(self, wid, client, extents):
        self.wid, self.client, self.extents = wid, client, extents  # (left, right, top, bottom)

    def origin(self):
        return self.client[0], self.client[1]

    def frame(self):
        """The whole window as drawn: left, top, right, bottom."""
        x, y, width, height = self.client
        left, right, top, bottom = self.extents
        return x - left, y - top, x + width + right, y + height + bottom

    def centre(self):
        left, top, right, bottom = self.frame()
        return (left + right) / 2, (top + bottom) / 2

    def __eq__(self, other):
        return isinstance(other, XWindow) and (self.wid, self.client, self.extents) == (
            other.wid, other.client, other.extents)

    def __repr__(self):
        return "a window of %dx%d at (%d, %d)" % (self.client[2], self.client[3], *self.client[:2])


def x_command(*args):
    return subprocess.run(args, capture_output=True, text=True, timeout=10).stdout


def x_property(wid, name):
    """The values of a window's (or with wid "root", the root window's) property, as text."""
    where = ["-root"] if wid == "root" else ["-id", str(wid)]
    line = x_command("xprop", *where, name)  # NAME(TYPE) = a, b or NAME(TYPE): window id # a
    if not line.startswith(name + "("):
        return []
    values = [v.split()[-1] for v in line.partition(")")[2].lstrip(" =:").split(",") if v.strip()]
    return [v for v in values if v != "#"]  # "window id #" and no window


def x_geometry(wid):
    """A window's place on the screen and size, and whether it is shown."""
    info = x_command("xwininfo", "-id", str(wid))
    values = {}
    for line in info.splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    try:
        box = tuple(int(values[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y",
                                            "Width", "Height"))
    except (KeyError, ValueError):
        return None, False  # gone in the meantime
    return box, values.get("Map State") == "IsViewable"


class XWaylandDesktop(Desktop):
    """The same mutter, with the program on its XWayland (DISPLAY): mutter manages X11 windows
    as a window manager, so the windows, their title bars, their stacking and the active one
    are read from the X server (EWMH properties), as any X client may read them."""

    name = "GNOME (mutter) through XWayland"
    maximise_kept = False

    def __init__(self, native):
        """Shares the pointer, keys and pictures of `native`, the same mutter's."""
        self.__dict__.update(native.__dict__)

    def windows(self, program):
        """The program's managed windows shown now, bottom-most first."""
        stacking = [int(w, 16) for w in x_property("root", "_NET_CLIENT_LIST_STACKING")]
        found = []
        for wid in stacking:
            if x_property(wid, "_NET_WM_PID") != [str(program.process.pid)]:
                continue
            client, shown = x_geometry(wid)
            if not shown:
                continue
            extents = tuple(int(v) for v in x_property(wid, "_NET_FRAME_EXTENTS")) or (0, 0, 0, 0)
            found.append(XWindow(wid, client, extents))
        return found

    def active(self):
        values = x_property("root", "_NET_ACTIVE_WINDOW")
        return int(values[0], 16) if values else None

    def find(self, program, size, _shot=None):
        for window in self.windows(program):
            if window.client[2:] == (size[0] * self.scale, size[1] * self.scale):
                return window
        return None

    def find_dialog(self, program, size):
        return self.find(program, size)

    def window_picture(self, window):
        return self.shot().crop(window.frame())

    def title_bar(self, window, shot=None):
        left, top, right, _ = window.frame()
        return (shot or self.shot()).crop((left, top, right, window.client[1]))

    def check_front(self, program, window):
        """The window is the top-most of the program's and the active one."""
        mine = self.windows(program)
        if not mine or mine[-1] != window or self.active() != window.wid:
            raise AssertionError("in front: %s, active: %s, not %s" % (
                mine[-1] if mine else None, self.active(), window))

    def offers_maximise(self, window):
        actions = x_property(window.wid, "_NET_WM_ALLOWED_ACTIONS")
        return any(a.startswith("_NET_WM_ACTION_MAXIMIZE") for a in actions)

    def maximise_attempts(self, window):
        left, top, right, _ = window.frame()
        return [("a double click on its title bar",
                 lambda: self.click(left + 40 * self.scale, (top + window.client[1]) // 2, 2)),
                ("Super+Up", lambda: self.keys(KEY_LEFTMETA, KEY_UP)),
                ("Alt+F10", lambda: self.keys(KEY_LEFTALT, KEY_F10))]

    def tooltip(self, program):
        """The program's tooltip shown now, as a box on the screen, or None: a shown window of
        the program's on the root window that the window manager leaves alone."""
        for line in x_command("xwininfo", "-root", "-children").splitlines():
            wid = line.split()[0] if line.strip().startswith("0x") else None
            if wid is None or x_property(wid, "_NET_WM_PID") != [str(program.process.pid)]:
                continue
            info = x_command("xwininfo", "-id", wid)
            box, shown = x_geometry(wid)
            if shown and "Override Redirect State: yes" in info:
                x, y, width, height = box
                return x, y, x + width, y + height
        return None
