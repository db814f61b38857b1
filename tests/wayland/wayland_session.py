# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
"""Operates Quillix on a headless sway as a user would, through the compositor.

Usage: wayland_session.py SCALE WORK_DIR ASSETS_DIR PROGRAM
run_wayland_session.sh starts sway at output scale SCALE (1 or 2), the buses and the virtual
pointer first. Clicks and pointer moves go through sway's seat (swaymsg), typing through a
virtual keyboard (wtype), pictures through grim; the display is read over AT-SPI. Each program
started here writes its process group to WORK_DIR/program.pid, for the caller's clean-up.
Every wait is bounded; exits 1 on the first fault.
"""
import io
import json
import os
import subprocess
import sys
import time

import gi
from PIL import Image, ImageChops, ImageStat

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

WAIT_SECONDS = 20  # generous: CI may run this beside a sanitizer build
APP_ID = "app.quillix.Quillix"
# Where a click reaches the splash window's Start and the calculator's Quit, in client pixels.
SPLASH_START = (224, 368)

scale = int(sys.argv[1])
work = sys.argv[2]
assets = sys.argv[3]
command = sys.argv[4:]


def fail(message):
    print("FAIL:", message, flush=True)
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


# The compositor ---------------------------------------------------------------------------

def swaymsg(*args):
    done = subprocess.run(["swaymsg", *args], capture_output=True, text=True, timeout=10)
    if done.returncode != 0:
        fail("swaymsg %s: %s" % (" ".join(args), done.stdout + done.stderr))
    return done.stdout


def client_windows():
    """The program's windows sway shows, in sway's stacking order (top-most floating last)."""
    found = []

    def walk(node):
        if node.get("pid"):
            found.append(node)
        for child in node.get("nodes", []) + node.get("floating_nodes", []):
            walk(child)

    walk(json.loads(swaymsg("-t", "get_tree")))
    return found


def window_titled(title, pid, other_than):
    for window in client_windows():
        if window.get("name") == title and window.get("pid") == pid and window["id"] != other_than:
            return window
    return None


def origin(window):
    """The top-left corner of a window's content now, in layout pixels. Read anew each time:
    sway centres a window again when its first buffer at a scale of 2 halves its size."""
    now = [w for w in client_windows() if w["id"] == window["id"]]
    if not now:
        fail("the window %r is gone" % window.get("name"))
    return (now[0]["rect"]["x"] + now[0]["window_rect"]["x"],
            now[0]["rect"]["y"] + now[0]["window_rect"]["y"])


def move_pointer(x, y):
    swaymsg("seat", "seat0", "cursor", "set", str(x), str(y))


def click(x, y):
    move_pointer(x, y)
    swaymsg("seat", "seat0", "cursor", "press", "button1")
    swaymsg("seat", "seat0", "cursor", "release", "button1")


def type_text(text):
    # Each wtype makes a new virtual keyboard, which Qt takes up only after a moment.
    subprocess.run(["wtype", "-s", "300", text], check=True, timeout=10)


def grab(x, y, width, height, with_pointer=False):
    """The output's pixels of a rectangle given in layout pixels, at the output's density."""
    args = ["grim"] + (["-c"] if with_pointer else []) + ["-g", "%d,%d %dx%d" % (x, y, width, height), "-"]
    shot = subprocess.run(args, capture_output=True, check=True, timeout=10).stdout
    return Image.open(io.BytesIO(shot)).convert("RGB")


def mean_difference(a, b):
    return sum(ImageStat.Stat(ImageChops.difference(a, b)).mean) / 3


# The program -------------------------------------------------------------------------------

class Program:
    def __init__(self):
        env = dict(os.environ, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.log = os.path.join(work, "quillix.log")
        with open(self.log, "ab") as log:
            self.process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT,
                                            stdin=subprocess.DEVNULL, start_new_session=True,
                                            env=env)
        with open(os.path.join(work, "program.pid"), "w", encoding="utf-8") as out:
            out.write("%d\n" % self.process.pid)

    def window(self, title, other_than=None):
        """Waits for the program's window of that title, shown natively, and returns it."""
        window = wait_for("a window titled %r" % title, lambda: window_titled(
            title, self.process.pid, other_than and other_than["id"]))
        if window.get("shell") != "xdg_shell" or window.get("app_id") != APP_ID:
            fail("window %r: shell %s, app_id %s" % (title, window.get("shell"), window.get("app_id")))
        return window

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


def close_from_compositor(window):
    swaymsg("[con_id=%d]" % window["id"], "kill")


def wait_gone(window, what):
    wait_for(what, lambda: all(w["id"] != window["id"] for w in client_windows()))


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
    return display.get_text(0, display.get_character_count())


class Calculator:
    """The calculator window: its place from sway, its keys and display from AT-SPI (whose
    coordinates on Wayland are the window's own)."""

    def __init__(self, program, window):
        self.window = window
        app = wait_for("the program on the accessibility bus", lambda: find_app(program.process.pid))
        self.frame = wait_for("the calculator on the accessibility bus", lambda: calculator_frame(app))
        self.display = named_child(self.frame, "display")

    def point_on(self, name):
        key = named_child(self.frame, name)
        if key is None:
            fail("no control named %r" % name)
        box = key.get_extents(Atspi.CoordType.WINDOW)
        x, y = origin(self.window)
        return x + box.x + box.width // 2, y + box.y + box.height // 2

    def click(self, *names):
        for name in names:
            click(*self.point_on(name))

    def expect_display(self, text):
        wait_for("the display to read %r (it reads %r)" % (text, display_text(self.display)),
                 lambda: display_text(self.display) == text, seconds=5)


# Checks ------------------------------------------------------------------------------------

def expect_picture(window, picture, size):
    """The window's content at the output's density comes to match the picture, closer than
    the picture of the other density enlarged or shrunk to it."""
    name = picture + ("@2x" if scale == 2 else "") + ".jpg"
    other = picture + (".jpg" if scale == 2 else "@2x.jpg")
    crop = (0, 0, size[0] * scale, size[1] * scale)
    wanted = Image.open(os.path.join(assets, name)).convert("RGB")
    stand_in = Image.open(os.path.join(assets, other)).convert("RGB").resize(
        wanted.size, Image.LANCZOS).crop(crop)
    wanted = wanted.crop(crop)
    last = {}

    def matches():
        shot = grab(*origin(window), *size)
        if shot.size != wanted.size:
            fail("%s: the screenshot is %s, the picture %s" % (name, shot.size, wanted.size))
        last.update(shot=shot, ours=mean_difference(shot, wanted),
                    theirs=mean_difference(shot, stand_in))
        return last["ours"] <= 6 and last["ours"] * 2 <= last["theirs"]

    # The first frames may come before the window has painted at the output's scale.
    deadline = time.monotonic() + 5
    while not matches():
        if time.monotonic() > deadline:
            last["shot"].save(os.path.join(work, "failed-" + name.replace(".jpg", ".png")))
            fail("the window does not show %s: mean difference %.2f, %.2f from %s resized"
                 % (name, last["ours"], last["theirs"], other))
        time.sleep(0.1)
    print("  %s on screen: mean difference %.2f (%.2f from %s resized)"
          % (name, last["ours"], last["theirs"], other))


def pointer_square(window, client_point):
    """The 64 x 64 square of the screen around a point of the window (at scale 1), and the
    same square of the window's picture."""
    x, y = origin(window)
    left, top = client_point[0] - 32, client_point[1] - 32
    return grab(x + left, y + top, 64, 64), (left, top, left + 64, top + 64)


def glove_pixels(shot, square, picture):
    """When `shot` of the window's `square` shows the glove's picture drawn over the window's
    picture (wherever its active point lies), the shot and the pixels the glove covers."""
    beneath = Image.open(os.path.join(assets, picture)).convert("RGB").crop(square)
    glove = Image.open(os.path.join(assets, "GloveCursor.ico")).convert("RGBA")
    best = None
    for dx in range(64 - glove.width + 1):
        for dy in range(64 - glove.height + 1):
            box = (dx, dy, dx + glove.width, dy + glove.height)
            drawn = beneath.crop(box)
            drawn.paste(glove, (0, 0), glove)
            difference = mean_difference(shot.crop(box), drawn)
            if best is None or difference < best[0]:
                best = (difference, dx, dy)
    difference, dx, dy = best
    box = (dx, dy, dx + glove.width, dy + glove.height)
    if difference > 3 or mean_difference(shot.crop(box), beneath.crop(box)) < 3 * difference:
        return None
    mask = {(x + dx, y + dy) for x in range(glove.width) for y in range(glove.height)
            if glove.getpixel((x, y))[3] > 127}
    return shot, mask


def expect_same_pointer(window, client_point, before, what):
    """The pixels the glove covered in `before` still show the glove."""
    shot_before, mask = before
    shot, _ = pointer_square(window, client_point)
    kept = sum(1 for p in mask if max(abs(a - b) for a, b in zip(shot.getpixel(p),
                                                                 shot_before.getpixel(p))) <= 24)
    print("  %s: %d of the glove's %d pixels still show it" % (what, kept, len(mask)))
    if kept < 0.9 * len(mask):
        grim_path = os.path.join(work, "failed-pointer.png")
        shot.resize((256, 256)).save(grim_path)
        fail("%s: the pointer is no longer the glove" % what)


def tooltip_box(x, y):
    """Where a tooltip comes up for the pointer at (x, y), in layout pixels."""
    return (x - 150, y + 4, 300, 60)


def wait_for_tooltip(x, y, before):
    """Waits for a tooltip to come up near the pointer at (x, y): that part of the screen no
    longer looks as `before`."""
    box = tooltip_box(x, y)
    wait_for("a tooltip", lambda: mean_difference(before, grab(*box)) > 1, seconds=5)
    time.sleep(0.3)  # whatever the tooltip does to the pointer, it has done it by now


def main():
    Atspi.get_desktop(0).get_child_count()  # the accessibility registry answers
    if scale == 1:
        # Closed from the compositor, the splash window ends the program.
        program = Program()
        close_from_compositor(program.window("Form1"))
        program.expect_end("splash closed from the compositor")
        print("splash closed from the compositor: status 0")

    program = Program()
    splash = program.window("Form1")
    expect_picture(splash, "SplashFace", (598, 400))
    x, y = origin(splash)
    start = (x + SPLASH_START[0], y + SPLASH_START[1])
    if scale == 1:
        # The glove over Start, also once Start's tooltip is up.
        # Qt wakes tooltips on motion over a control; the screen is taken before the tooltip's
        # delay is over.
        move_pointer(start[0] - 2, start[1])
        move_pointer(*start)
        time.sleep(0.2)
        square = pointer_square(splash, SPLASH_START)
        no_tooltip = grab(*tooltip_box(*start))
        glove = glove_pixels(*square, "SplashFace.jpg")
        if not glove:
            square[0].resize((256, 256)).save(os.path.join(work, "failed-pointer.png"))
            fail("the pointer over Start is not the glove")
        wait_for_tooltip(*start, no_tooltip)
        expect_same_pointer(splash, SPLASH_START, glove, "Start's tooltip up")

    click(*start)
    window = program.window("Form1", other_than=splash)
    wait_gone(splash, "the splash window to go")
    calculator = Calculator(program, window)
    expect_picture(window, "MainFace", (599, 399))
    calculator.click("7", "plus", "2", "equals")
    calculator.expect_display("9")
    type_text("345")
    calculator.expect_display("9345")
    print("7 + 2 = clicked and 345 typed: the display reads 9345")

    if scale == 1:
        # A click on the calculator while the quit question is open leaves the question in
        # front with the focus; the calculator takes neither the click nor a key.
        calculator.click("quit")
        program.window("Quillix")
        calculator.click("1")
        time.sleep(0.5)
        # Shown anew, the question is a new window to sway.
        question = program.window("Quillix")
        front = client_windows()[-1]
        focused = [w["id"] for w in client_windows() if w.get("focused")]
        if front["id"] != question["id"] or focused != [question["id"]]:
            fail("after a click on the calculator, %r is in front and %s has the focus"
                 % (front.get("name"), focused))
        type_text("8")
        time.sleep(0.3)
        calculator.expect_display("9345")
        print("the quit question stays in front and focused after a click on the calculator")
        # Closed from the compositor, the question answers No.
        close_from_compositor(question)
        wait_gone(question, "the quit question to go")
        program.expect_running("quit question closed from the compositor")
        calculator.click("1")
        calculator.expect_display("93451")
        print("quit question closed from the compositor: No, the calculator goes on")

    close_from_compositor(window)
    program.expect_end("calculator closed from the compositor")
    print("calculator closed from the compositor: status 0")


if __name__ == "__main__":
    main()
