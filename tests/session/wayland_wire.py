# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
"""A Wayland client connection spoken on the wire (Debian 12 has no Python binding for it):
enough to bind a global and send requests with integer, fixed and string arguments."""
import os
import socket
import struct


class Connection:
    def __init__(self):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(os.path.join(os.environ["XDG_RUNTIME_DIR"],
                                       os.environ["WAYLAND_DISPLAY"]))
        self.next_id = 2
        self.registry = self.new_id()
        self.send(1, 1, [("u", self.registry)])  # wl_display.get_registry
        self.globals = {}
        for obj, opcode, body in self.roundtrip():
            if obj == self.registry and opcode == 0:  # global(name, interface, version)
                length = struct.unpack_from("<I", body, 4)[0]
                self.globals[body[8:8 + length - 1].decode()] = struct.unpack_from("<I", body)[0]

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def send(self, obj, opcode, args):
        """One request; args are ("u", int), ("i", int), ("f", float) or ("s", str)."""
        body = b""
        for kind, value in args:
            if kind == "s":
                raw = value.encode() + b"\0"
                body += struct.pack("<I", len(raw)) + raw + b"\0" * (-len(raw) % 4)
            elif kind == "f":
                body += struct.pack("<i", round(value * 256))
            elif kind == "i":
                body += struct.pack("<i", value)
            else:
                body += struct.pack("<I", value)
        self.sock.sendall(struct.pack("<II", obj, (8 + len(body)) << 16 | opcode) + body)

    def bind(self, interface, version):
        if interface not in self.globals:
            raise RuntimeError("the compositor offers no " + interface)
        obj = self.new_id()
        self.send(self.registry, 0, [("u", self.globals[interface]), ("s", interface),
                                     ("u", version), ("u", obj)])
        return obj

    def roundtrip(self):
        """Waits until the compositor has handled every request sent so far; returns the
        events that came meanwhile as (object, opcode, body)."""
        callback = self.new_id()
        self.send(1, 0, [("u", callback)])  # wl_display.sync
        buf, out = b"", []
        while True:
            chunk = self.sock.recv(65536)
            if not chunk:
                raise RuntimeError("the compositor closed the connection")
            buf += chunk
            while len(buf) >= 8:
                obj, word = struct.unpack_from("<II", buf)
                size = word >> 16
                if len(buf) < size:
                    break
                out.append((obj, word & 0xFFFF, buf[8:size]))
                buf = buf[size:]
                if obj == callback:
                    return out
