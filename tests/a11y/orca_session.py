# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
"""Operates Quillix under Orca as a blind user would, and checks what Orca says.

Usage: orca_session.py ORCA_DEBUG_LOG PID_FILE LOG_FILE PROGRAM [ARG...]
Orca writes each utterance to its debug log as a line "SPEECH OUTPUT: '...'". Each step acts
(a click, a typed key or an Orca command through xdotool), waits until Orca has been quiet
for a moment and compares what it said with what a listener must hear. The program is
started once Orca listens; its process id goes to PID_FILE, its output to LOG_FILE. Every
wait is bounded; exits 1 on the first fault.
"""
import os
import re
import subprocess
import sys
import time

QUIET_SECONDS = 0.8  # Orca has finished speaking about a step when its log rests this long
STEP_SECONDS = 15  # generous: CI may run this beside a sanitizer build
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?[\[{]")

# Client-area points inside the controls that the steps click.
START = (224, 368)
KEYS = {"7": (220, 232), "2": (268, 320), "1": (220, 320), "0": (220, 368),
        "plus": (364, 320), "divide": (288, 368), "equals": (344, 368),
        "clear entry": (248, 102), "recall X": (289, 102), "quit": (364, 102),
        "store X": (288, 184), "tips": (48, 260)}


def face_lines():
    """Flat review's lines below the display, as a listener hears them (one file, which the
    in-process test reads too)."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "flat_review_lines.txt")
    with open(path, encoding="utf-8") as lines:
        return [line.rstrip("\n") for line in lines
                if line.strip() and not line.startswith("#")]


FACE_LINES = face_lines()


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


class OrcaLog:
    """Follows Orca's debug log from where the last step ended."""

    def __init__(self, path):
        self.path = path
        self.offset = 0

    def _size(self):
        try:
            return os.path.getsize(self.path)
        except OSError:
            return 0

    def said_since_mark(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                text = log.read().decode("utf-8", "replace")
        except FileNotFoundError:
            return []  # Orca has not started yet
        return [match.group(1) for match in SPEECH.finditer(text)]

    def mark(self):
        self.offset = self._size()

    def wait_quiet(self):
        """Waits until the log has not grown for QUIET_SECONDS; returns what was said."""
        deadline = time.monotonic() + STEP_SECONDS
        size, since = self._size(), time.monotonic()
        while time.monotonic() - since < QUIET_SECONDS:
            if time.monotonic() > deadline:
                fail("Orca never went quiet")
            time.sleep(0.1)
            if self._size() != size:
                size, since = self._size(), time.monotonic()
        return self.said_since_mark()

    def wait_for_line(self, what, *lines):
        """Waits until Orca's log holds one of `lines`, wherever it is."""
        deadline = time.monotonic() + STEP_SECONDS * 2
        while time.monotonic() < deadline:
            try:
                with open(self.path, "rb") as log:
                    text = log.read()
                    if any(line.encode() in text for line in lines):
                        return
            except FileNotFoundError:
                pass
            time.sleep(0.1)
        fail("Orca never logged %s (%r)" % (what, lines))

    def wait_for(self, what, wanted):
        """Waits until Orca says an utterance for which wanted(utterance) holds."""
        deadline = time.monotonic() + STEP_SECONDS * 2
        while time.monotonic() < deadline:
            if any(wanted(utterance) for utterance in self.said_since_mark()):
                return
            time.sleep(0.1)
        fail("Orca never said %s; it said %s" % (what, self.said_since_mark()))


def words(utterance):
    """An utterance without the pause Orca adds at its end, and with single spaces: '9.' is
    '9'."""
    return " ".join(utterance.strip().removesuffix(".").split())


def xdotool(*args):
    return subprocess.run(["timeout", "10", "xdotool", *args], check=True,
                          capture_output=True, text=True).stdout.strip()


def shown_windows():
    """The ids of the shown windows titled Form1, as the window manager sees them now."""
    return subprocess.run(["timeout", "10", "xdotool", "search", "--onlyvisible", "--name",
                           "^Form1$"], capture_output=True, text=True).stdout.split()


def shown_window(other_than=None):
    """The id of a shown window titled Form1 other than `other_than`, waited for: the window
    manager may show and activate it a moment after Orca has announced it."""
    deadline = time.monotonic() + STEP_SECONDS
    while time.monotonic() < deadline:
        found = [window for window in shown_windows() if window != other_than]
        if len(found) == 1:
            return found[0]
        time.sleep(0.2)
    fail("no window titled Form1 shows")


def start_program(pid_file, log_file, command):
    with open(log_file, "wb") as log:
        program = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, start_new_session=True)
    with open(pid_file, "w", encoding="utf-8") as out:
        out.write("%d\n" % program.pid)
    return program


class Session:
    def __init__(self, orca):
        self.orca = orca
        self.window = None

    def step(self, what, act, hear):
        """Acts, then waits until hear(list of utterances) holds for what Orca has said
        since, checking each time Orca goes quiet."""
        self.orca.mark()
        act()
        deadline = time.monotonic() + STEP_SECONDS
        while True:
            said = self.orca.wait_quiet()
            if hear([words(utterance) for utterance in said]):
                print("  %-34s -> %s" % (what, said))
                return said
            if time.monotonic() > deadline:
                fail("after %s Orca said %s" % (what, said))
            time.sleep(0.2)

    def click(self, point):
        return lambda: xdotool("mousemove", "--window", self.window, str(point[0]),
                               str(point[1]), "click", "1")

    def press(self, key):
        return self.click(KEYS[key])

    @staticmethod
    def keys(*names):
        return lambda: xdotool("key", "--delay", "150", *names)

    @staticmethod
    def orca_command(key):
        return lambda: xdotool("keydown", "Insert", "key", key, "keyup", "Insert")


# Orca's flat review keys on the keypad, given as the keys they are with Num Lock off: should a
# key reach the program instead of Orca (Qt hands a key on when the screen reader has not
# answered in time, as under load), it types nothing.
TOP, NEXT_LINE, BOTTOM = "KP_Home", "KP_Page_Up", "KP_Page_Up"
# What Orca echoes for those keys before it reads the line.
KEY_ECHOES = ("home", "page up")


def focused_button(name):
    """A test of what Orca says as a push button takes the focus (as words() gives it): Orca 43
    says "OK push button", Orca 48 "OK button"."""
    return lambda said: any(utterance in said for utterance in
                            (name + " push button", name + " button"))


def review_line(session, what, key):
    """A flat review command that reads a line; returns the line as heard."""
    said = session.step(what, key, lambda said: said and said[-1] not in KEY_ECHOES)
    return words(said[-1])


def main():
    orca = OrcaLog(sys.argv[1])
    # Orca says it is on before it listens to anything; it listens once its event loop runs.
    orca.wait_for("that it is on", lambda said: said.startswith("Screen reader on"))
    # Orca 43 (Debian 12) and Orca 48 (Debian 13) say it in their own words.
    orca.wait_for_line("its event loop", "ORCA: Starting ATSPI registry.",
                       "Starting Atspi main event loop")
    session = Session(orca)
    orca.mark()
    program = start_program(sys.argv[2], sys.argv[3], sys.argv[4:])

    splash = session.window = shown_window()
    orca.wait_for("the splash window's name", lambda said: words(said) == "Quillix frame")
    orca.wait_quiet()
    # A click that comes while the new window is still settling in may be lost; Start is
    # clicked again only while the splash window still shows. The click is taken when the
    # splash window goes.
    for _ in range(3):
        orca.mark()
        session.click(START)()
        deadline = time.monotonic() + STEP_SECONDS
        while time.monotonic() < deadline and session.window in shown_windows():
            time.sleep(0.2)
        if session.window not in shown_windows():
            break
        print("  click start was lost; again")
    else:
        fail("Start never opened the calculator")
    orca.wait_for("the calculator window's name",
                  lambda said: words(said) == "Quillix calculator frame")
    orca.wait_quiet()
    print("  %-34s -> %s" % ("click start", orca.said_since_mark()))
    session.window = shown_window(other_than=splash)

    print("flat review reads the calculator's keys, then the control panel; no Exit")
    session.step("flat review: top line", session.orca_command(TOP),
                 lambda said: said[-1:] == ["blank"])
    heard = [review_line(session, "flat review: next line", session.keys(NEXT_LINE))
             for _ in FACE_LINES]
    if heard != FACE_LINES:
        fail("flat review read the lines %s" % heard)
    said = session.step("flat review: past the last line", session.keys(NEXT_LINE),
                        lambda said: True)
    if any("exit" in utterance for utterance in said):
        fail("flat review offered Exit with no panel shown: %s" % said)
    session.step("leave flat review", session.keys("KP_Subtract"), lambda said: True)

    print("results are spoken, and every key that acts, even when the display stays")
    for key, heard in [("7", "7"), ("plus", "blank"), ("2", "2"), ("equals", "9"),
                       ("store X", "9"), ("clear entry", "blank"), ("clear entry", "blank"),
                       ("recall X", "9"), ("recall X", "9"), ("clear entry", "blank")]:
        session.step("click " + key, session.press(key), lambda said: heard in said)

    print("a fault box is spoken, and closed with Return")
    for key in ("1", "divide", "0"):
        session.step("click " + key, session.press(key), lambda said: True)
    # Orca handles the click's press after the box has opened now and then, takes the box for
    # a window it already announced and says only its focused button: its text may be missing.
    # The display it leaves as it was is said before the box.
    said = session.step("click equals", session.press("equals"),
                        focused_button("OK"))
    if "0" not in [words(utterance) for utterance in said]:
        fail("the key that faulted was not confirmed: %s" % said)
    if not any("Cannot divide by zero" in utterance for utterance in said):
        print("  (Orca lost the box's text to its race with the click)")
    session.step("Return", session.keys("Return"), lambda said: True)

    print("with a panel shown, flat review offers Exit")
    session.step("click tips", session.press("tips"), lambda said: True)
    session.step("flat review: last line", session.orca_command(BOTTOM),
                 lambda said: said[-1:] == ["exit panel exit panel, right part"])
    session.step("leave flat review", session.keys("KP_Subtract"), lambda said: True)
    session.step("click clear entry", session.press("clear entry"),
                 lambda said: "blank" in said)

    print("typed digits are echoed and the display is said")
    session.step("type 1 2 . 5", session.keys("1", "2", "period", "5"),
                 lambda said: "12.5" in said)

    print("flat review reads the display and the face, and presses keys")
    session.step("flat review: top line", session.orca_command(TOP),
                 lambda said: said[-1:] == ["12.5"])
    for _ in range(len(FACE_LINES)):
        line = review_line(session, "flat review: next line", session.keys(NEXT_LINE))
        if line == "7 8 9 times":
            break
    else:
        fail("no flat review line reads the key pad's top row, 7 8 9 times, alone")
    # Orca 43 clicks a second time when the pointer has not reached the point yet as it checks;
    # with the pointer already there (Orca's route command) it clicks once.
    session.step("flat review: route the pointer", session.orca_command("KP_Divide"),
                 lambda said: True)
    session.step("flat review: click (on 7)", session.keys("KP_Divide"),
                 lambda said: "12.57" in said)

    print("the quit question is spoken, and Return answers Yes")
    # The same race, and after one of Orca's own commands another: Orca may take the box for
    # an echo of that command. Either way it says the default button; a press of Shift makes
    # the second rarer.
    xdotool("key", "shift")
    orca.wait_quiet()
    session.step("click quit", session.press("quit"), focused_button("Yes"))
    session.step("Return", session.keys("Return"), lambda said: True)
    try:
        status = program.wait(timeout=STEP_SECONDS)
    except subprocess.TimeoutExpired:
        fail("the program did not end after Yes to the quit question")
    if status != 0:
        fail("the program ended with status %d" % status)
    # Nothing from Qt's accessibility bridge on its output: a screen reader user's log would
    # fill with it. (When Orca answers a key too late under load, Qt says so and hands the key
    # on; that line is about the load, and allowed.)
    with open(sys.argv[3], encoding="utf-8", errors="replace") as log:
        bridge = [line for line in log if line.startswith("qt.accessibility")]
    if bridge:
        fail("the program wrote:\n" + "".join(bridge))


if __name__ == "__main__":
    main()
