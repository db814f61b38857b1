# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
"""Gives the headless compositor's seat a pointer, and holds it until killed.

The headless backend has no input device, so without this the seat has no pointer, Qt binds
no wl_pointer, and every click the compositor is told to make reaches nobody. Speaks the
Wayland wire protocol itself (Debian 12 has no Python binding for it): binds wl_seat and
zwlr_virtual_pointer_manager_v1 and creates one virtual pointer. Prints a line when ready.
"""
import os
import select
import socket
import struct
import sys

sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
sock.connect(os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ["WAYLAND_DISPLAY"]))


def send(obj, opcode, args):
    """One request; args are ("u", int) or ("s", str)."""
    body = b""
    for kind, value in args:
        if kind == "s":
            raw = value.encode() + b"\0"
            body += struct.pack("<I", len(raw)) + raw + b"\0" * (-len(raw) % 4)
        else:
            body += struct.pack("<I", value)
    sock.sendall(struct.pack("<II", obj, (8 + len(body)) << 16 | opcode) + body)


def events_until(last_obj):
    """The events received up to and including the first one sent by `last_obj`."""
    buf, out = b"", []
    while True:
        chunk = sock.recv(65536)
        if not chunk:
            sys.exit("virtual_pointer: the compositor closed the connection")
        buf += chunk
        while len(buf) >= 8:
            obj, word = struct.unpack_from("<II", buf)
            size = word >> 16
            if len(buf) < size:
                break
            out.append((obj, word & 0xFFFF, buf[8:size]))
            buf = buf[size:]
            if obj == last_obj:
                return out


send(1, 1, [("u", 2)])  # wl_display.get_registry -> 2
send(1, 0, [("u", 3)])  # wl_display.sync -> 3
globals_ = {}
for obj, opcode, body in events_until(3):
    if obj == 2 and opcode == 0:  # wl_registry.global(name, interface, version)
        length = struct.unpack_from("<I", body, 4)[0]
        globals_[body[8:8 + length - 1].decode()] = struct.unpack_from("<I", body)[0]
manager = "zwlr_virtual_pointer_manager_v1"
if manager not in globals_:
    sys.exit("virtual_pointer: the compositor offers no " + manager)
send(2, 0, [("u", globals_["wl_seat"]), ("s", "wl_seat"), ("u", 1), ("u", 4)])  # bind -> 4
send(2, 0, [("u", globals_[manager]), ("s", manager), ("u", 1), ("u", 5)])  # bind -> 5
send(5, 0, [("u", 4), ("u", 6)])  # create_virtual_pointer(seat 4) -> 6
send(1, 0, [("u", 7)])  # wl_display.sync -> 7: the pointer exists once this returns
events_until(7)
print("virtual pointer ready", flush=True)
while select.select([sock], [], [])[0] and sock.recv(65536):
    pass
