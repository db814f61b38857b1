# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
"""Operates Quillix on a private headless GNOME (mutter) or KDE (KWin) session as a user
would, only through the compositor.

Usage: desktop_session.py gnome|kde SCALE WORK_DIR ASSETS_DIR PROGRAM
run_desktop_session.sh starts the compositor at output scale SCALE (1 or 2) and the buses
first. The pointer, the keys, the pictures and the windows come from the compositor
(gnome_desktop.py, kde_desktop.py); the calculator's keys and display are found over AT-SPI.
The program writes its process group to WORK_DIR/program.pid, for the caller's clean-up.
Every wait is bounded; exits 1 on the first fault.
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "session"))
import session  # noqa: E402
from gi.repository import Atspi  # noqa: E402
from session import (Calculator, Program, display_text, expect_picture, fail,  # noqa: E402
                     is_active, mean_difference, wait_for)

SPLASH_SIZE, CALCULATOR_SIZE = (598, 400), (599, 399)
SPLASH_START = (224, 368)  # where a click reaches the splash window's Start, client pixels

desktop_name, scale, work, assets = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
command = sys.argv[5:]
if desktop_name == "gnome":
    from gnome_desktop import Desktop  # noqa: E402
else:
    from kde_desktop import Desktop  # noqa: E402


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
    bar and the desktop's shortcuts."""
    def located():
        shot = desktop.shot()
        frame = desktop.find(program, size, shot)
        return frame and (frame, shot)

    before, shot = wait_for(what + " on the screen", located)
    if desktop.offers_maximise(before):
        if desktop_name == "kde":
            fail("%s: KWin offers to maximise it" % what)
        print("  %s: maximise is offered; pressing it must leave the window where it was" % what)
    title_before = desktop.title_bar(before, shot)
    attempts = desktop.maximise_attempts(before)
    for name, attempt in attempts:
        attempt()
        time.sleep(0.6)  # what the compositor does with a maximise, it has done by now
        after, shot = wait_for("%s on the screen after %s" % (what, name), located, seconds=5)
        if after != before:
            shot.save(os.path.join(work, "failed-moved.png"))
            fail("%s: %s moved the window from %s to %s" % (what, name, before, after))
        title_after = desktop.title_bar(after, shot)
        if title_before is not None and mean_difference(title_before, title_after) > 1:
            title_after.save(os.path.join(work, "failed-title-bar.png"))
            fail("%s: after %s the title bar looks otherwise (a restore button?)" % (what, name))
    print("  %s stays where it was after %s" % (what, ", ".join(n for n, _ in attempts)))


def main():
    desktop = Desktop(scale)
    session.on_fail.append(lambda: desktop.shot().save(os.path.join(work, "failed-screen.png")))
    program = Program(work, command, stderr_apart=True)
    program.expect_native()
    print("the program runs on Qt's Wayland platform")
    find_splash = lambda: wait_for("the splash window", lambda: desktop.find(program, SPLASH_SIZE))  # noqa: E731
    expect_content(desktop, find_splash, "SplashFace", SPLASH_SIZE)
    expect_unmaximisable(desktop, program, SPLASH_SIZE, "the splash window")

    x, y = find_splash().origin()
    desktop.click(x + SPLASH_START[0] * desktop.factor, y + SPLASH_START[1] * desktop.factor)
    find_calculator = lambda: wait_for("the calculator", lambda: desktop.find(program, CALCULATOR_SIZE))  # noqa: E731
    wait_for("the splash window to go", lambda: desktop.find(program, SPLASH_SIZE) is None)
    expect_content(desktop, find_calculator, "MainFace", CALCULATOR_SIZE)
    calculator = Calculator(program, lambda: find_calculator().origin(), desktop.click,
                            desktop.factor)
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
    expect_unmaximisable(desktop, program, question_size, "the quit question")
    wait_for("the quit question to have the focus again", lambda: is_active(question_frame))
    question = find_question()
    seen = desktop.window_picture(question)
    print("  the question opens at %s, the calculator is at %s" % (question, find_calculator()))
    calculator.click("1")
    time.sleep(0.5)
    if not is_active(question_frame) or is_active(calculator.frame):
        fail("after a click on the calculator the question does not have the focus")
    if desktop.find_dialog(program, question_size) != question:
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
    time.sleep(0.3)
    calculator.expect_display("9")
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


if __name__ == "__main__":
    main()
