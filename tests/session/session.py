# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
"""What the scripts that operate Quillix on a private desktop session share: bounded waits,
the program started in a process group of its own, and its calculator read over AT-SPI.

Coordinates from AT-SPI are the window's own on Wayland (Qt 6.4), so each lane adds the
window's place on the screen, which only its compositor knows.
"""
import os
import subprocess
import sys
import time

import gi
from PIL import Image, ImageChops, ImageStat

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

WAIT_SECONDS = 20  # generous: CI may run this beside a sanitizer build


on_fail = []  # called before a failure ends the script, e.g. to save the screen


def fail(message):
    print("FAIL:", message, flush=True)
    for call in on_fail:
        try:
            call()
        except Exception as error:  # noqa: BLE001 - the failure already reported counts
            print("  (while saving what the screen showed: %s)" % error)
    sys.exit(1)


def wait_for(what, probe, seconds=WAIT_SECONDS):
    """Returns probe()'s first true result, polling until `seconds` have passed."""
    deadline = time.monotonic() + seconds
    while True:
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        try:
            result = probe()
        except GLib.Error:
            result = None  # an accessible object went away while being read; look again
        if result:
            return result
        if time.monotonic() > deadline:
            fail("timed out waiting for " + what)
        time.sleep(0.05)


def wait_settled(what, probe, seconds=WAIT_SECONDS, apart=0.3):
    """Returns probe()'s result once two calls `apart` seconds apart give the same, polling
    until `seconds` have passed: what a compositor and the program do after an input, they
    have done once the state holds still."""
    deadline = time.monotonic() + seconds
    last = probe()
    while True:
        time.sleep(apart)
        now = probe()
        if now == last:
            return now
        if time.monotonic() > deadline:
            fail("timed out waiting for %s to settle (last %r, then %r)" % (what, last, now))
        last = now


def mean_difference(a, b):
    return sum(ImageStat.Stat(ImageChops.difference(a, b)).mean) / 3


class Program:
    """The program started in a process group of its own written to WORK/program.pid for the
    caller's clean-up; its output in WORK/quillix.log, and its stderr also in
    WORK/quillix-stderr.log when `stderr_apart`. `platform` is QT_QPA_PLATFORM, or None to
    leave Qt's platform to the program, as a user who chose none does."""

    def __init__(self, work, command, stderr_apart=False, platform="wayland"):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("QT_QPA_PLATFORM", None)
        if platform:
            env["QT_QPA_PLATFORM"] = platform
        self.log = os.path.join(work, "quillix.log")
        self.stderr_log = os.path.join(work, "quillix-stderr.log")
        with open(self.log, "ab") as log, open(self.stderr_log, "ab") as err:
            self.process = subprocess.Popen(command, stdout=log,
                                            stderr=err if stderr_apart else subprocess.STDOUT,
                                            stdin=subprocess.DEVNULL, start_new_session=True,
                                            env=env)
        with open(os.path.join(work, "program.pid"), "w", encoding="utf-8") as out:
            out.write("%d\n" % self.process.pid)

    def loaded_platform(self):
        """Which of Qt's platforms the program loaded: "wayland" or "xcb"."""
        def libraries():
            with open("/proc/%d/maps" % self.process.pid, encoding="utf-8") as maps:
                return maps.read()
        maps = wait_for("Qt's platform plugin to load",
                        lambda: ("libqwayland" in libraries() or "libqxcb" in libraries())
                        and libraries())
        loaded = [name for name, library in (("wayland", "libqwayland"), ("xcb", "libqxcb"))
                  if library in maps]
        if len(loaded) != 1:
            fail("the program loaded Qt's platforms %s" % loaded)
        return loaded[0]

    def qt_version(self):
        """The version of the Qt libraries the program runs on, as a tuple, from the file of
        QtCore it mapped (libQt6Core.so.6.8.2)."""
        def mapped():
            with open("/proc/%d/maps" % self.process.pid, encoding="utf-8") as maps:
                return [line.split()[-1] for line in maps if "/libQt6Core.so.6." in line]
        name = os.path.basename(wait_for("the program to load QtCore", mapped)[0])
        try:
            return tuple(int(part) for part in name.split(".so.")[1].split("."))
        except ValueError:
            fail("no version in the name of the QtCore it loaded: %s" % name)

    def expect_native(self):
        """Qt's Wayland platform is loaded, and not its X11 one."""
        if self.loaded_platform() != "wayland":
            fail("the program loaded Qt's X11 platform")

    def expect_end(self, what):
        try:
            status = self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            fail(what + ": the program still runs")
        if status != 0:
            fail("%s: the program ended with status %d" % (what, status))

    def expect_running(self, what):
        time.sleep(0.3)
        if self.process.poll() is not None:
            fail("%s: the program ended with status %d" % (what, self.process.returncode))

    def expect_quiet_stderr(self):
        with open(self.stderr_log, encoding="utf-8", errors="replace") as err:
            text = err.read()
        if text:
            fail("the program wrote on stderr:\n" + text)


# AT-SPI ------------------------------------------------------------------------------------

def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def find_app(pid):
    for app in children(Atspi.get_desktop(0)):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def named_child(frame, name):
    for child in children(frame):
        if child is not None and child.get_name() == name:
            return child
    return None


def calculator_frame(app):
    for frame in children(app):
        if frame is not None and named_child(frame, "display") is not None:
            return frame
    return None


def display_text(display):
    # Through the Text interface by name: newer bindings give Accessible a get_text() of its own
    # that returns the interface and takes no range.
    return Atspi.Text.get_text(display, 0, Atspi.Text.get_character_count(display))


def is_active(frame):
    """The window has the keyboard focus, as Qt learnt it from the compositor."""
    return frame.get_state_set().contains(Atspi.StateType.ACTIVE)


class Calculator:
    """The calculator's keys and display from AT-SPI; `origin()` gives the top-left corner of
    its client area on the screen, `click(x, y)` clicks there (both in the compositor's
    pointer coordinates), and `factor` turns the window's logical pixels into those. With
    `origin` None the keys are found by their places on the screen, which Qt tells on X11
    (in logical pixels), where the sizes it tells relative to the window are wrong (Qt 6.4)."""

    def __init__(self, program, origin, click, factor=1):
        self.origin, self.click_at, self.factor = origin, click, factor
        self.app = wait_for("the program on the accessibility bus",
                            lambda: find_app(program.process.pid))
        self.frame = wait_for("the calculator on the accessibility bus",
                              lambda: calculator_frame(self.app))
        self.display = named_child(self.frame, "display")

    def point_on(self, name):
        key = named_child(self.frame, name)
        if key is None:
            fail("no control named %r" % name)
        if self.origin is None:
            box = key.get_extents(Atspi.CoordType.SCREEN)
            return ((box.x + box.width // 2) * self.factor, (box.y + box.height // 2) * self.factor)
        box = key.get_extents(Atspi.CoordType.WINDOW)
        x, y = self.origin()
        return (x + (box.x + box.width // 2) * self.factor,
                y + (box.y + box.height // 2) * self.factor)

    def click(self, *names):
        for name in names:
            self.click_at(*self.point_on(name))

    def expect_display(self, text):
        wait_for("the display to read %r (it reads %r)" % (text, display_text(self.display)),
                 lambda: display_text(self.display) == text, seconds=5)

    def tooltips(self):
        """The texts of the program's tooltips shown now."""
        return [f.get_name() for f in children(self.app) if f is not None and
                f.get_role() == Atspi.Role.TOOL_TIP and
                f.get_state_set().contains(Atspi.StateType.SHOWING)]

    def other_frames(self):
        """The program's other windows on the accessibility bus (the dialogs)."""
        return [f for f in children(self.app) if f is not None and
                named_child(f, "display") is None and
                f.get_state_set().contains(Atspi.StateType.SHOWING)]


def expect_picture(shot_of, assets, scale, picture, size, work):
    """The window's content at the output's density comes to match the picture, closer than
    the picture of the other density enlarged or shrunk to it. `shot_of()` gives the content
    now, `size` in logical pixels."""
    name = picture + ("@2x" if scale == 2 else "") + ".jpg"
    other = picture + (".jpg" if scale == 2 else "@2x.jpg")
    crop = (0, 0, size[0] * scale, size[1] * scale)
    wanted = Image.open(os.path.join(assets, name)).convert("RGB")
    stand_in = Image.open(os.path.join(assets, other)).convert("RGB").resize(
        wanted.size, Image.LANCZOS).crop(crop)
    wanted = wanted.crop(crop)
    last = {}

    def matches():
        shot = shot_of()
        if shot.size != wanted.size:
            fail("%s: the screenshot is %s, the picture %s" % (name, shot.size, wanted.size))
        last.update(shot=shot, ours=mean_difference(shot, wanted),
                    theirs=mean_difference(shot, stand_in))
        return last["ours"] <= 6 and last["ours"] * 2 <= last["theirs"]

    # The first frames may come before the window has painted at the output's scale.
    deadline = time.monotonic() + 10
    while not matches():
        if time.monotonic() > deadline:
            last["shot"].save(os.path.join(work, "failed-" + name.replace(".jpg", ".png")))
            fail("the window does not show %s: mean difference %.2f, %.2f from %s resized"
                 % (name, last["ours"], last["theirs"], other))
        time.sleep(0.1)
    print("  %s on screen: mean difference %.2f (%.2f from %s resized)"
          % (name, last["ours"], last["theirs"], other))
