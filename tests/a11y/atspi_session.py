# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
"""Operates Quillix over AT-SPI as a screen reader user would.

Usage: atspi_session.py TABLE_JSON PID_FILE LOG_FILE PROGRAM [ARG...]
TABLE_JSON lists each window's acting controls (spoken name and rectangle) and the first
tip's text. The program is started here, after the event listener is registered, so that
it learns of the listener when it joins the bus; its process id goes to PID_FILE (for the
caller's clean-up) and its output to LOG_FILE. Every wait is bounded; exits 1 on the first
fault, including the program not ending with status 0 after Yes to the quit question.
"""
import json
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The non-deprecated replacement is not in the introspection data of at-spi2 2.46.
warnings.filterwarnings("ignore", "Atspi.Action.get_action_name", DeprecationWarning)

WAIT_SECONDS = 20  # generous: CI may run this beside a sanitizer build
PUSH_BUTTON = Atspi.Role.PUSH_BUTTON
LABEL = Atspi.Role.LABEL
STATUS_BAR = Atspi.Role.STATUS_BAR
announced = []  # texts inserted into the display, as the bus reported them
said = []  # what the status line said: its notification's name each time it was shown
# (Qt 6.4), or the text of its announcement (Qt 6.8)


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def pump_events():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe):
    """Returns probe()'s first true result, polling until WAIT_SECONDS have passed."""
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        pump_events()
        try:
            result = probe()
        except GLib.Error:
            result = None  # the object went away while being read; look again
        if result:
            return result
        if time.monotonic() > deadline:
            fail("timed out waiting for " + what)
        time.sleep(0.05)


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def descendants(node, depth=4):
    for child in children(node):
        if child is None:
            continue
        yield child
        if depth > 1:
            yield from descendants(child, depth - 1)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def find_app(pid):
    for app in children(Atspi.get_desktop(0)):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find_window(app, role, child_name):
    """The shown top-level window of `role` holding a child named `child_name`."""
    for window in children(app):
        if window is None or window.get_role() != role or not showing(window):
            continue
        if any(c.get_name() == child_name for c in descendants(window)):
            return window
    return None


def child_named(window, role, name):
    for child in descendants(window):
        if child.get_role() == role and child.get_name() == name:
            return child
    fail("no %s named %r in %r" % (role.value_nick, name, window.get_name()))


def text_of(node):
    # Through the Text interface by name: newer bindings give Accessible a get_text() of its own
    # that returns the interface and takes no range.
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def has_press_action(button):
    return button.get_n_actions() >= 1 and button.get_action_name(0) == "Press"


def press(window, name):
    button = child_named(window, PUSH_BUTTON, name)
    if not has_press_action(button):
        fail("%r has no Press action" % name)
    if not button.do_action(0):
        fail("Press on %r was refused" % name)


def extents_in(window, node):
    frame = window.get_extents(Atspi.CoordType.SCREEN)
    box = node.get_extents(Atspi.CoordType.SCREEN)
    return [box.x - frame.x, box.y - frame.y, box.width, box.height]


def check_buttons(window, expected, withheld=()):
    """Every acting control is a push button named and placed as its table says, with a
    Press action, except those `withheld`, which are not listed; no two share a name;
    nothing but buttons and labels is listed."""
    buttons = {}
    for child in children(window):
        role = child.get_role()
        if role == PUSH_BUTTON:
            name = child.get_name()
            if name in buttons:
                fail("two push buttons are named %r" % name)
            buttons[name] = child
        elif role not in (LABEL, STATUS_BAR):
            fail("unexpected %s %r in the window" % (role.value_nick, child.get_name()))
    offered = [control for control in expected if control["name"] not in withheld]
    wanted = [control["name"] for control in offered]
    if sorted(buttons) != sorted(wanted):
        fail("push buttons %s, expected %s" % (sorted(buttons), sorted(wanted)))
    for control in offered:
        button = buttons[control["name"]]
        if not has_press_action(button):
            fail("%r has no Press action" % control["name"])
        box = extents_in(window, button)
        if box != control["rect"]:
            fail("%r lies at %s, its table says %s" % (control["name"], box, control["rect"]))
    print("  %d push buttons, names unique, extents as the table says" % len(buttons))


def on_text_inserted(event):
    if event.source is not None and event.source.get_name() == "display":
        announced.append(event.any_data)


def on_shown(event):
    source = event.source
    if event.detail1 and source is not None and source.get_role() == Atspi.Role.NOTIFICATION:
        said.append(source.get_name())


def on_announcement(event):
    if event.source is not None and event.source.get_role() == Atspi.Role.STATUS_BAR:
        said.append(event.any_data)


def start_program(pid_file, log_file, command):
    with open(log_file, "wb") as log:
        program = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, start_new_session=True)
    with open(pid_file, "w", encoding="utf-8") as out:
        out.write("%d\n" % program.pid)
    return program


def main():
    with open(sys.argv[1], encoding="utf-8") as table_file:
        table = json.load(table_file)

    listener = Atspi.EventListener.new(on_text_inserted)
    listener.register("object:text-changed:insert")
    shown_listener = Atspi.EventListener.new(on_shown)
    shown_listener.register("object:state-changed:showing")
    announcement_listener = Atspi.EventListener.new(on_announcement)
    announcement_listener.register("object:announcement")
    Atspi.get_desktop(0).get_child_count()  # a round trip: the registry has the listener now

    program = start_program(sys.argv[2], sys.argv[3], sys.argv[4:])
    pid = program.pid

    app = wait_for("the program on the accessibility bus", lambda: find_app(pid))
    splash = wait_for("the splash window", lambda: find_window(app, Atspi.Role.FRAME, "start"))
    print("splash window found")
    check_buttons(splash, table["splash"])
    press(splash, "start")

    main_window = wait_for("the calculator window",
                           lambda: find_window(app, Atspi.Role.FRAME, "display"))
    print("calculator window found")
    wait_for("the splash window to hide", lambda: not showing(splash))
    exits = ("exit panel", "exit panel, right part")
    check_buttons(main_window, table["main"], withheld=exits)

    display = child_named(main_window, LABEL, "display")
    press(main_window, "7")
    wait_for("display 7", lambda: text_of(display) == "7")
    for name in ("1", "plus", "2", "equals"):
        press(main_window, name)
    wait_for("display 73", lambda: text_of(display) == "73")
    # A typed digit is announced alone, a result whole, an empty display as the word it reads.
    wait_for("the display's changes announced",
             lambda: announced[-5:] == ["7", "1", "blank", "2", "73"])
    # What a screen reader speaks: the status line's notification, shown for each key.
    wait_for("the result said", lambda: said and said[-1] == "73")
    print("71 plus 2 equals read back as %r; announced %s; said %s"
          % (text_of(display), announced, said))

    # A key that leaves the display as it was is said again, the same words each time.
    before = len(said)
    for name in ("store X", "clear entry", "clear entry"):
        press(main_window, name)
    wait_for("store X and CE twice said", lambda: said[before:] == ["73", "blank", "blank"])
    print("store X, CE, CE said %s" % said[before:])

    tip = child_named(main_window, LABEL, table["firstTip"])
    if showing(tip):
        fail("the first tip is showing before Tips")
    press(main_window, "tips")
    wait_for("the first tip to show", lambda: showing(tip))
    check_buttons(main_window, table["main"])  # the Exit hotspots too, now
    print("with the tip shown, Exit offered")
    if text_of(tip) != table["firstTip"]:
        fail("the tip reads %r" % text_of(tip))
    print("tip read: %r" % text_of(tip)[:40])
    press(main_window, "exit panel")
    wait_for("the tip to hide", lambda: not showing(tip))
    check_buttons(main_window, table["main"], withheld=exits)
    print("with the panel closed, Exit withheld again")

    press(main_window, "quit")
    alert = wait_for("the quit question",
                     lambda: find_window(app, Atspi.Role.ALERT, "Yes"))
    print("alert %r found" % alert.get_name())
    press(alert, "Yes")
    listener.deregister("object:text-changed:insert")
    shown_listener.deregister("object:state-changed:showing")
    print("pressed Yes")
    try:
        status = program.wait(timeout=10)
    except subprocess.TimeoutExpired:
        fail("the program did not end after Yes to the quit question")
    if status != 0:
        fail("the program ended with status %d" % status)
    # Nothing of Qt's on its output: a screen reader user's log would fill with it.
    with open(sys.argv[3], encoding="utf-8", errors="replace") as log:
        written = log.read().strip()
    if written:
        fail("the program wrote:\n" + written)


if __name__ == "__main__":
    main()
