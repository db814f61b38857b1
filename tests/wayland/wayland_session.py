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

from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "session"))
import session  # noqa: E402
from session import (Calculator, display_text, expect_picture, fail,  # noqa: E402
                     mean_difference, wait_for, wait_settled)

APP_ID = "app.quillix.Quillix"
# Where a click reaches the splash window's Start and the calculator's Quit, in client pixels.
SPLASH_START = (224, 368)
SEVEN = (220, 230)  # the calculator's painted 7, client pixels

scale = int(sys.argv[1])
work = sys.argv[2]
assets = sys.argv[3]
command = sys.argv[4:]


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


# The program -------------------------------------------------------------------------------

class Program(session.Program):
    def __init__(self):
        super().__init__(work, command)

    def window(self, title, other_than=None):
        """Waits for the program's window of that title, shown natively, and returns it."""
        window = wait_for("a window titled %r" % title, lambda: window_titled(
            title, self.process.pid, other_than and other_than["id"]))
        if window.get("shell") != "xdg_shell" or window.get("app_id") != APP_ID:
            fail("window %r: shell %s, app_id %s" % (title, window.get("shell"), window.get("app_id")))
        return window


def close_from_compositor(window):
    swaymsg("[con_id=%d]" % window["id"], "kill")


def wait_gone(window, what):
    wait_for(what, lambda: all(w["id"] != window["id"] for w in client_windows()))


# Checks ------------------------------------------------------------------------------------

def expect_window_picture(window, picture, size):
    expect_picture(lambda: grab(*origin(window), *size), assets, scale, picture, size, work)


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
    longer looks as `before`, and then holds still."""
    box = tooltip_box(x, y)
    wait_for("a tooltip", lambda: mean_difference(before, grab(*box)) > 1, seconds=5)
    wait_settled("the tooltip and the pointer", lambda: grab(*box, with_pointer=True).tobytes())


def expect_key_tooltip(window, calculator, point, text):
    """The pointer at rest on the calculator's `point` (client pixels) brings a tooltip on
    the screen below it, saying `text`."""
    x, y = origin(window)
    at = (x + point[0], y + point[1])
    before = grab(*tooltip_box(*at))
    move_pointer(at[0] - 1, at[1])  # Qt wakes tooltips on motion over a control
    move_pointer(*at)
    shown = wait_for("a tooltip saying %r" % text, calculator.tooltips, seconds=10)
    if shown != [text]:
        fail("the tooltip of the key under the pointer says %s, not %r" % (shown, text))
    wait_for("the tooltip %r on the screen" % text,
             lambda: mean_difference(before, grab(*tooltip_box(*at))) > 3, seconds=10)
    print("resting on the calculator at %s: the tooltip %r on the screen" % (point, text))


def main():
    session.Atspi.get_desktop(0).get_child_count()  # the accessibility registry answers
    if scale == 1:
        # Closed from the compositor, the splash window ends the program.
        program = Program()
        close_from_compositor(program.window("Form1"))
        program.expect_end("splash closed from the compositor")
        print("splash closed from the compositor: status 0")

    program = Program()
    splash = program.window("Form1")
    expect_window_picture(splash, "SplashFace", (598, 400))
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
    calculator = Calculator(program, lambda: origin(window), click)
    expect_window_picture(window, "MainFace", (599, 399))
    expect_key_tooltip(window, calculator, SEVEN, "Seven")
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
        # Shown anew, the question is a new window to sway.
        front, focused = wait_settled("the windows after a click on the calculator", lambda: (
            (client_windows()[-1]["id"], client_windows()[-1].get("name")),
            [w["id"] for w in client_windows() if w.get("focused")]))
        question = program.window("Quillix")
        if front[0] != question["id"] or focused != [question["id"]]:
            fail("after a click on the calculator, %r is in front and %s has the focus"
                 % (front[1], focused))
        type_text("8")
        shown = wait_settled("the display after 8 typed",
                             lambda: display_text(calculator.display))
        if shown != "9345":
            fail("8 typed with the question open: the display reads %r, not '9345'" % shown)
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
