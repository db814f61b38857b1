# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
"""Operates Quillix on a private headless GNOME (mutter) or KDE (KWin) session as a user
would, only through the compositor.

Usage: desktop_session.py gnome|kde SCALE WORK_DIR ASSETS_DIR PATHS PROGRAM
run_desktop_session.sh starts the compositor at output scale SCALE (1 or 2) and the buses
first. PATHS, joined by commas, are the ways the program is started in turn: "default" with
no platform chosen (QT_QPA_PLATFORM unset), as a user starts it: on KDE it must run natively on
Wayland; on GNOME, with Qt older than 6.8 (read from the QtCore the program loads), through
XWayland (DISPLAY), from Qt 6.8 natively with Qt's GNOME title bar; "native" with
QT_QPA_PLATFORM=wayland (on GNOME with Qt 6.8 the same path as "default", so not walked again).
The pointer, the keys, the pictures and the windows come from the compositor (gnome_desktop.py,
kde_desktop.py) and, through XWayland, from the X server; the calculator's keys, display and
tooltips are found over AT-SPI. The program writes its process
group to WORK_DIR/program.pid, for the caller's clean-up. Every wait is bounded; exits 1 on
the first fault.
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "session"))
import session  # noqa: E402
from gi.repository import Atspi  # noqa: E402
from session import (Calculator, Program, display_text, expect_picture, fail,  # noqa: E402
                     is_active, mean_difference, wait_for, wait_settled)

SPLASH_SIZE, CALCULATOR_SIZE = (598, 400), (599, 399)
SPLASH_START = (224, 368)  # where a click reaches the splash window's Start, client pixels
SEVEN = (220, 230)  # the calculator's painted 7, client pixels

desktop_name, scale, work, assets = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
paths, command = sys.argv[5].split(","), sys.argv[6:]
if desktop_name == "gnome":
    from gnome_desktop import (Desktop, GnomeBarDesktop, XWaylandDesktop,  # noqa: E402
                               title_bar_buttons)
else:
    from kde_desktop import Desktop  # noqa: E402
SCREEN = (1280 * scale, 1024 * scale)  # device pixels
native = None  # the compositor's Desktop, with the program natively on Wayland
seen_qt = {}  # "gnome_bar": the program ran natively with Qt's GNOME title bar


def client_picture(desktop, window, size, shot=None):
    """The client area of a window as the screen shows it, in device pixels."""
    shot = shot or desktop.shot()
    x, y = (v * desktop.pixels for v in window.origin())
    return shot.crop((x, y, x + size[0] * scale, y + size[1] * scale))


def expect_content(desktop, find, picture, size):
    expect_picture(lambda: client_picture(desktop, find(), size), assets, scale, picture, size,
                   work)


def expect_unmaximisable(desktop, program, size, what):
    """Every way a user maximises a window leaves this one where it was, as it was: its
    title bar's maximise button (where the title bar has one), a double click on the title
    bar and the desktop's shortcuts. After each, the window is compared once it holds still."""
    last = {}

    def observed():
        shot = desktop.shot()
        frame = desktop.find(program, size, shot)
        if frame is None:
            return None
        last.update(shot=shot, title=desktop.title_bar(frame, shot))
        return frame, last["title"].tobytes()

    wait_for(what + " on the screen", observed)
    before = wait_settled(what + " on the screen", observed)
    if before is None:
        fail("%s went from the screen" % what)
    before, title_before = before[0], last["title"]
    if desktop.offers_maximise(before):
        if not desktop.maximise_kept:
            fail("%s: %s offers to maximise it" % (what, desktop.name))
        print("  %s: maximise is offered; pressing it must leave the window where it was" % what)
    attempts = desktop.maximise_attempts(before)
    for name, attempt in attempts:
        attempt()
        settled = wait_settled("%s after %s" % (what, name), observed)
        after = settled and settled[0]
        if after != before:
            last["shot"].save(os.path.join(work, "failed-moved.png"))
            fail("%s: %s moved the window from %s to %s" % (what, name, before, after))
        if mean_difference(title_before, last["title"]) > 1:
            last["title"].save(os.path.join(work, "failed-title-bar.png"))
            fail("%s: after %s the title bar looks otherwise (a restore button?)" % (what, name))
    print("  %s stays where it was after %s" % (what, ", ".join(n for n, _ in attempts)))


def expect_gnome_title_bar(desktop, find, what):
    """A title bar as on every GNOME program, close alone (GNOME's button layout): through
    XWayland mutter's own (mutter 43 draws it at the same number of pixels at scale 1 and 2,
    without GNOME's settings daemon at least); natively, Qt 6.8's GNOME-like one, with the
    buttons the desktop's settings portal names. `find` gives the window where it is now."""
    whose = "mutter's" if desktop.name.endswith("XWayland") else "Qt's GNOME"
    # The screen may still show what lay there before the window was drawn, and mutter may
    # still move a window it has just placed: wait (bounded) for the title bar as it should
    # be, where the window is, and report the last one seen.
    deadline = time.monotonic() + 20
    while True:
        window = find()
        tall = window.extents[2] if whose == "mutter's" else window.title * scale
        bar = desktop.title_bar(window)
        buttons = title_bar_buttons(bar)
        if tall >= 20 and len(buttons) == 1:
            break
        if time.monotonic() > deadline:
            bar.save(os.path.join(work, "failed-title-bar.png"))
            fail("%s: a title bar %d pixels tall with %d buttons, not %s with close alone"
                 % (what, tall, len(buttons), whose))
        time.sleep(0.1)
    print("  %s: %s title bar, %d pixels tall, close alone" % (what, whose, tall))


def expect_centred(window, over, what):
    """The window's frame lies within the box `over` (left, top, right, bottom), its centre
    within a tenth of the box's size of the box's centre: where a user sees it centred (the
    program places its windows before their frames are known, Qt its dialogs by a guess of
    theirs)."""
    x, y = window.centre()
    left, top, right, bottom = over
    dx, dy = x - (left + right) / 2, y - (top + bottom) / 2
    frame = window.frame()
    inside = left <= frame[0] and top <= frame[1] and frame[2] <= right and frame[3] <= bottom
    if not inside or abs(dx) > (right - left) / 10 or abs(dy) > (bottom - top) / 10:
        fail("%s opens at %s, its centre %+d, %+d from the centre of %s"
             % (what, frame, dx, dy, over))
    print("  %s opens centred: at %s, its centre %+d, %+d from that of %s"
          % (what, frame[:2], dx, dy, over))


def expect_tooltip(desktop, program, calculator, find_calculator, point, text):
    """The pointer at rest on the calculator's `point` (client pixels) brings a tooltip on
    the screen beside it, saying `text`."""
    x, y = find_calculator().origin()
    at = (x + point[0] * desktop.factor, y + point[1] * desktop.factor)
    # Where a tooltip comes up: from the X server through XWayland; natively, the screen
    # below the pointer (Wayland tells no client where another surface is).
    px = desktop.pixels
    below = (int((at[0] - 150 * desktop.factor) * px), int((at[1] + 4 * desktop.factor) * px),
             int((at[0] + 150 * desktop.factor) * px), int((at[1] + 64 * desktop.factor) * px))
    before = desktop.shot()
    # Qt wakes tooltips on motion over a control.
    desktop.move(at[0] - desktop.factor, at[1])
    desktop.move(*at)
    shown = wait_for("a tooltip saying %r" % text, lambda: calculator.tooltips(), seconds=10)
    if shown != [text]:
        fail("the tooltip of the key under the pointer says %s, not %r" % (shown, text))
    box = desktop.tooltip(program) if hasattr(desktop, "tooltip") else below
    if box is None:
        fail("a tooltip saying %r is shown, but no window of it is on the X server" % text)
    wait_for("the tooltip %r on the screen at %s" % (text, box),
             lambda: mean_difference(before.crop(box), desktop.shot().crop(box)) > 3, seconds=10)
    print("  resting on the calculator at %s: the tooltip %r on the screen at %s"
          % (point, text, box))


def expect_placed_as_dialog(window, over, what):
    """The window's frame lies within the box `over` (left, top, right, bottom), centred across
    it and a third of the room above it, two thirds below: where mutter places a dialog over
    the window it belongs to ("visually centred")."""
    left, top, right, bottom = over
    frame = window.frame()
    dx = (frame[0] + frame[2]) / 2 - (left + right) / 2
    dy = frame[1] - (top + (bottom - top - (frame[3] - frame[1])) / 3)
    inside = left <= frame[0] and top <= frame[1] and frame[2] <= right and frame[3] <= bottom
    if not inside or abs(dx) > (right - left) / 20 or abs(dy) > (bottom - top) / 20:
        fail("%s opens at %s: its centre %+d across from the centre of %s, its top %+d from a "
             "third of the way down" % (what, frame, dx, over, dy))
    print("  %s opens at %s: centred across (%+d), a third of the way down (%+d)"
          % (what, frame[:2], dx, dy))


def start(path):
    """The program started as `path` says, and the desktop it then must be seen on: it runs
    on the platform that path wants on the Qt it loaded."""
    program = Program(work, command, stderr_apart=True,
                      platform="wayland" if path == "native" else None)
    loaded = program.loaded_platform()
    if desktop_name == "kde":
        if loaded != "wayland":
            fail("the program loaded Qt's X11 platform")
        print("the program runs on Qt's Wayland platform")
        return program, native
    qt = program.qt_version()
    if qt >= (6, 8):
        if loaded != "wayland":
            fail("the program loaded Qt's X11 platform on Qt %s: from 6.8 it runs natively on "
                 "GNOME" % ".".join(map(str, qt)))
        print("the program runs on Qt's Wayland platform (Qt %s)" % ".".join(map(str, qt)))
        seen_qt["gnome_bar"] = True
        return program, GnomeBarDesktop(native)
    if path == "native":
        if loaded != "wayland":
            fail("the program loaded Qt's X11 platform")
        print("the program runs on Qt's Wayland platform")
        return program, native
    if loaded != "xcb":
        # What a GNOME user then sees: Qt's own title bar, and the window where it opened.
        seen = wait_for("the splash window, natively on Wayland",
                        lambda: Desktop.find(native, program, SPLASH_SIZE))
        buttons = title_bar_buttons(Desktop.title_bar(native, seen))
        fail("the splash window has Qt's own title bar with %d buttons, not GNOME's, and opens "
             "at (%d, %d): the program runs natively on Wayland, not through XWayland"
             % (len(buttons), seen.left, seen.top))
    print("the program runs on Qt's X11 platform, through XWayland")
    return program, XWaylandDesktop(native)


def walk(path):
    print("%s, %s" % ({"gnome": "GNOME (mutter)", "kde": "KDE (KWin)"}[desktop_name],
                      "no platform chosen" if path != "native" else "QT_QPA_PLATFORM=wayland"))
    program, desktop = start(path)
    through_x = desktop_name == "gnome" and isinstance(desktop, XWaylandDesktop)
    gnome_bar = desktop_name == "gnome" and isinstance(desktop, GnomeBarDesktop)
    looks_gnome = through_x or gnome_bar
    print(desktop.name)
    find_splash = lambda: wait_for("the splash window", lambda: desktop.find(program, SPLASH_SIZE))  # noqa: E731
    if looks_gnome:
        expect_gnome_title_bar(desktop, find_splash, "the splash window")
        expect_centred(find_splash(), (0, 0, *SCREEN), "the splash window")
    expect_content(desktop, find_splash, "SplashFace", SPLASH_SIZE)
    expect_unmaximisable(desktop, program, SPLASH_SIZE, "the splash window")

    x, y = find_splash().origin()
    desktop.click(x + SPLASH_START[0] * desktop.factor, y + SPLASH_START[1] * desktop.factor)
    find_calculator = lambda: wait_for("the calculator", lambda: desktop.find(program, CALCULATOR_SIZE))  # noqa: E731
    wait_for("the splash window to go", lambda: desktop.find(program, SPLASH_SIZE) is None)
    if looks_gnome:
        expect_gnome_title_bar(desktop, find_calculator, "the calculator")
        expect_centred(find_calculator(), (0, 0, *SCREEN), "the calculator")
    expect_content(desktop, find_calculator, "MainFace", CALCULATOR_SIZE)
    calculator = Calculator(program, None if through_x else lambda: find_calculator().origin(),
                            desktop.click, desktop.factor)
    expect_tooltip(desktop, program, calculator, find_calculator, SEVEN, "Seven")
    calculator.click("7", "plus", "2", "equals")
    calculator.expect_display("9")
    print("7 + 2 = clicked: the display reads 9")
    expect_unmaximisable(desktop, program, CALCULATOR_SIZE, "the calculator")
    calculator.expect_display("9")

    # A click on the calculator while the quit question is open leaves the question in front
    # with the focus; the calculator takes neither the click nor a key.
    calculator.click("quit")
    question_frame = wait_for("the quit question", lambda: [
        f for f in calculator.other_frames() if f.get_name() == "Quillix"])[0]
    box = question_frame.get_extents(Atspi.CoordType.WINDOW)
    question_size = (box.width, box.height)
    find_question = lambda: wait_for("the quit question on the screen", lambda: desktop.find_dialog(program, question_size))  # noqa: E731
    wait_for("the quit question to have the focus", lambda: is_active(question_frame))
    if looks_gnome:
        expect_gnome_title_bar(desktop, find_question, "the quit question")
    if through_x:
        expect_centred(find_question(), find_calculator().frame(),
                       "the quit question over the calculator")
    if gnome_bar:
        expect_placed_as_dialog(find_question(), find_calculator().frame(),
                                "the quit question over the calculator")
    expect_unmaximisable(desktop, program, question_size, "the quit question")
    wait_for("the quit question to have the focus again", lambda: is_active(question_frame))
    question = find_question()
    try:
        desktop.check_front(program, question)
    except AssertionError as error:
        fail("the quit question: %s" % error)
    seen = desktop.window_picture(question)
    print("  the question opens at %s, the calculator is at %s" % (question, find_calculator()))
    calculator.click("1")
    focus = wait_settled("the focus after a click on the calculator", lambda: (
        is_active(question_frame), is_active(calculator.frame),
        desktop.find_dialog(program, question_size)))
    if not focus[0] or focus[1]:
        fail("after a click on the calculator the question does not have the focus")
    if focus[2] != question:
        fail("after a click on the calculator the question moved or is hidden")
    difference = mean_difference(seen, desktop.window_picture(question))
    if difference > 1:
        desktop.window_picture(question).save(os.path.join(work, "failed-question.png"))
        fail("after a click on the calculator the question is covered (difference %.2f)"
             % difference)
    try:
        desktop.check_front(program, question)
    except AssertionError as error:
        fail("after a click on the calculator: %s" % error)
    desktop.type_text("8")
    shown = wait_settled("the display after 8 typed", lambda: display_text(calculator.display))
    if shown != "9":
        fail("8 typed with the question open: the display reads %r, not '9'" % shown)
    print("the quit question stays in front and focused after a click on the calculator")

    # Closed from the compositor, the question answers No.
    desktop.close_active(program)
    wait_for("the quit question to go", lambda: desktop.find_dialog(program, question_size) is None)
    program.expect_running("quit question closed from the compositor")
    calculator.click("1")
    calculator.expect_display("91")
    print("quit question closed from the compositor: No, the calculator goes on")

    wait_for("the calculator to have the focus", lambda: is_active(calculator.frame))
    desktop.close_active(program)
    program.expect_end("calculator closed from the compositor")
    print("calculator closed from the compositor: status 0")
    program.expect_quiet_stderr()
    print("nothing on the program's stderr")


def main():
    global native
    native = Desktop(scale)
    session.on_fail.append(lambda: native.shot().save(os.path.join(work, "failed-screen.png")))
    for path in paths:
        if path == "native" and seen_qt.get("gnome_bar"):
            print("GNOME (mutter), QT_QPA_PLATFORM=wayland: the path taken with no platform "
                  "chosen on this Qt, walked above")
            continue
        walk(path)


if __name__ == "__main__":
    main()
