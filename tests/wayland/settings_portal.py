# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
"""The desktop's settings portal as a GNOME session offers it to every program
(org.freedesktop.portal.Settings on the session bus), answering from GNOME's own settings
schemas at their defaults, as a new GNOME user has them: Qt's GNOME title bar reads its buttons
(org.gnome.desktop.wm.preferences button-layout) and the colour scheme there.

Usage: settings_portal.py (runs until ended; GSETTINGS_BACKEND=memory keeps it off dconf)
"""
import os
import sys

from gi.repository import Gio, GLib

os.environ.setdefault("GSETTINGS_BACKEND", "memory")
SCHEMAS = ("org.gnome.desktop.wm.preferences", "org.gnome.desktop.interface")
COLOR_SCHEMES = {"default": 0, "prefer-dark": 1, "prefer-light": 2}
INTERFACE = """<node><interface name="org.freedesktop.portal.Settings">
  <method name="ReadAll">
    <arg type="as" direction="in"/><arg type="a{sa{sv}}" direction="out"/>
  </method>
  <method name="Read">
    <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/>
  </method>
  <method name="ReadOne">
    <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/>
  </method>
  <signal name="SettingChanged"><arg type="s"/><arg type="s"/><arg type="v"/></signal>
  <property name="version" type="u" access="read"/>
</interface></node>"""


def namespaces():
    found = {}
    source = Gio.SettingsSchemaSource.get_default()
    for name in SCHEMAS:
        if source.lookup(name, True) is None:
            continue
        settings = Gio.Settings.new(name)
        keys = settings.props.settings_schema.list_keys()
        found[name] = {key: settings.get_value(key) for key in keys}
    scheme = found.get("org.gnome.desktop.interface", {}).get("color-scheme")
    found["org.freedesktop.appearance"] = {
        "color-scheme": GLib.Variant("u", COLOR_SCHEMES.get(scheme.unpack() if scheme else "", 0)),
        "contrast": GLib.Variant("u", 0)}
    return found


def wanted(pattern, name):
    return pattern in ("", name) or pattern.endswith("*") and name.startswith(pattern[:-1])


def main():
    values = namespaces()
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACE).interfaces[0]

    def method(_bus, _sender, _path, _interface, name, args, invocation):
        if name == "ReadAll":
            patterns = args.unpack()[0] or [""]
            reply = {space: keys for space, keys in values.items()
                     if any(wanted(p, space) for p in patterns)}
            invocation.return_value(GLib.Variant("(a{sa{sv}})", (reply,)))
            return
        space, key = args.unpack()
        value = values.get(space, {}).get(key)
        if value is None:
            invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound",
                                         "Requested setting not found")
        elif name == "Read":  # the older call wraps the value once more
            invocation.return_value(GLib.Variant("(v)", (GLib.Variant("v", value),)))
        else:
            invocation.return_value(GLib.Variant("(v)", (value,)))

    def prop(*_args):
        return GLib.Variant("u", 2)

    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.register_object("/org/freedesktop/portal/desktop", node, method, prop, None)
    loop = GLib.MainLoop()
    Gio.bus_own_name_on_connection(bus, "org.freedesktop.portal.Desktop",
                                   Gio.BusNameOwnerFlags.NONE, None, lambda *_: loop.quit())
    print("button-layout:", values.get(SCHEMAS[0], {}).get("button-layout"), flush=True)
    loop.run()
    sys.exit(1)  # the name was lost or refused


if __name__ == "__main__":
    main()
