# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
"""Gives the headless compositor's seat a pointer, and holds it until killed.

The headless backend has no input device, so without this the seat has no pointer, Qt binds
no wl_pointer, and every click the compositor is told to make reaches nobody. Binds wl_seat
and zwlr_virtual_pointer_manager_v1 over the shared wire connection and creates one virtual
pointer. Prints a line when ready.
"""
import os
import select
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "session"))
from wayland_wire import Connection  # noqa: E402

try:
    wire = Connection()
    seat = wire.bind("wl_seat", 1)
    manager = wire.bind("zwlr_virtual_pointer_manager_v1", 1)
    wire.send(manager, 0, [("u", seat), ("u", wire.new_id())])  # create_virtual_pointer
    wire.roundtrip()  # the pointer exists once this returns
except RuntimeError as error:
    sys.exit("virtual_pointer: " + str(error))
print("virtual pointer ready", flush=True)
while select.select([wire.sock], [], [])[0] and wire.sock.recv(65536):
    pass
