#!/usr/bin/python3
"""What the compositor test sessions do over their session bus.

  session-bus.py session-manager ENVFILE   owns org.gnome.SessionManager as gnome-session would:
                                     mutter's idle monitor reads its InhibitedActions, and
                                     mutter hands it DISPLAY and WAYLAND_DISPLAY (kept in
                                     ENVFILE as NAME=value lines)
  session-bus.py inhibit gnome|screensaver SECONDS
                                     holds an idle inhibitor of gnome-session or of
                                     org.freedesktop.ScreenSaver for SECONDS (or until killed)
  session-bus.py input                     moves the pointer and presses Shift through
                                     org.gnome.Mutter.RemoteDesktop
  session-bus.py idle-agent SECONDS CMD..  starts CMD after SECONDS idle (an idle watch) and ends it
                                     with SIGTERM on input (a user-active watch)
"""
import signal
import subprocess
import sys

from gi.repository import Gio, GLib

IDLE_FLAG = 8  # gnome-session's inhibitor flag for "idle"

SESSION_MANAGER_XML = """
<node>
  <interface name="org.gnome.SessionManager">
    <method name="Setenv"><arg type="s" direction="in"/><arg type="s" direction="in"/></method>
    <method name="Inhibit">
      <arg type="s" direction="in"/><arg type="u" direction="in"/>
      <arg type="s" direction="in"/><arg type="u" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="Uninhibit"><arg type="u" direction="in"/></method>
    <method name="IsInhibited"><arg type="u" direction="in"/><arg type="b" direction="out"/></method>
    <property name="InhibitedActions" type="u" access="read"/>
  </interface>
</node>
"""


def bus():
    return Gio.bus_get_sync(Gio.BusType.SESSION, None)


def session_manager(env_file):
    connection = bus()
    inhibitors = {}  # cookie -> (flags, owner's unique name)
    next_cookie = [1]
    node = Gio.DBusNodeInfo.new_for_xml(SESSION_MANAGER_XML)

    def inhibited():
        flags = 0
        for f, _ in inhibitors.values():
            flags |= f
        return flags

    def announce():
        changed = {"InhibitedActions": GLib.Variant("u", inhibited())}
        connection.emit_signal(None, "/org/gnome/SessionManager",
                               "org.freedesktop.DBus.Properties", "PropertiesChanged",
                               GLib.Variant("(sa{sv}as)",
                                            ("org.gnome.SessionManager", changed, [])))

    def drop_owner(_conn, _sender, _path, _iface, _signal, params):
        name, _old, new = params.unpack()
        if new == "":
            for cookie in [c for c, (_, owner) in inhibitors.items() if owner == name]:
                del inhibitors[cookie]
            announce()

    def call(_conn, sender, _path, _iface, method, params, invocation):
        args = params.unpack()
        if method == "Setenv":
            with open(env_file, "a") as out:
                out.write(f"{args[0]}={args[1]}\n")
            invocation.return_value(None)
        elif method == "Inhibit":
            cookie = next_cookie[0]
            next_cookie[0] += 1
            inhibitors[cookie] = (args[3], sender)
            announce()
            invocation.return_value(GLib.Variant("(u)", (cookie,)))
        elif method == "Uninhibit":
            inhibitors.pop(args[0], None)
            announce()
            invocation.return_value(None)
        elif method == "IsInhibited":
            invocation.return_value(GLib.Variant("(b)", (bool(inhibited() & args[0]),)))

    def get(_conn, _sender, _path, _iface, _prop):
        return GLib.Variant("u", inhibited())

    connection.register_object("/org/gnome/SessionManager", node.interfaces[0], call, get, None)
    connection.signal_subscribe("org.freedesktop.DBus", "org.freedesktop.DBus",
                                "NameOwnerChanged", "/org/freedesktop/DBus", None,
                                Gio.DBusSignalFlags.NONE, drop_owner)
    Gio.bus_own_name_on_connection(connection, "org.gnome.SessionManager",
                                   Gio.BusNameOwnerFlags.NONE, None, None)
    GLib.MainLoop().run()


def inhibit(kind, seconds):
    connection = bus()
    if kind == "gnome":
        call = ("org.gnome.SessionManager", "/org/gnome/SessionManager",
                "org.gnome.SessionManager", "Inhibit",
                GLib.Variant("(susu)", ("vexil-test", 0, "test", IDLE_FLAG)))
    else:
        call = ("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                "org.freedesktop.ScreenSaver", "Inhibit", GLib.Variant("(ss)", ("vexil-test", "test")))
    connection.call_sync(*call, None, Gio.DBusCallFlags.NONE, 5000, None)
    print("inhibiting", flush=True)
    loop = GLib.MainLoop()
    GLib.timeout_add(int(float(seconds) * 1000), loop.quit)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
    loop.run()  # the inhibitor goes with the connection


def remote_desktop_input():
    connection = bus()

    def call(path, iface, method, args=None, reply=None):
        return connection.call_sync("org.gnome.Mutter.RemoteDesktop", path, iface, method, args,
                                    reply, Gio.DBusCallFlags.NONE, 5000, None)

    path = call("/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop",
                "CreateSession", None, GLib.VariantType("(o)")).unpack()[0]
    session = "org.gnome.Mutter.RemoteDesktop.Session"
    call(path, session, "Start")
    call(path, session, "NotifyPointerMotionRelative", GLib.Variant("(dd)", (10.0, 10.0)))
    for pressed in (True, False):
        call(path, session, "NotifyKeyboardKeycode", GLib.Variant("(ub)", (42, pressed)))
    call(path, session, "Stop")


def idle_agent(seconds, command):
    connection = bus()
    loop = GLib.MainLoop()
    saver = [None]
    idle_watch = [0]
    active_watch = [0]
    monitor = ("org.gnome.Mutter.IdleMonitor", "/org/gnome/Mutter/IdleMonitor/Core",
               "org.gnome.Mutter.IdleMonitor")

    def add(method, args):
        return connection.call_sync(*monitor, method, args, GLib.VariantType("(u)"),
                                    Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]

    def fired(_conn, _sender, _path, _iface, _signal, params):
        (watch,) = params.unpack()
        if watch == idle_watch[0] and saver[0] is None:
            saver[0] = subprocess.Popen(command)
            active_watch[0] = add("AddUserActiveWatch", None)
        elif watch == active_watch[0] and saver[0] is not None:
            saver[0].terminate()
            saver[0].wait()
            saver[0] = None

    connection.signal_subscribe(monitor[0], monitor[2], "WatchFired", monitor[1], None,
                                Gio.DBusSignalFlags.NONE, fired)
    idle_watch[0] = add("AddIdleWatch", GLib.Variant("(t)", (int(float(seconds) * 1000),)))
    print("idle source: org.gnome.Mutter.IdleMonitor (probe)", file=sys.stderr, flush=True)

    def stop():
        if saver[0] is not None:
            saver[0].terminate()
            saver[0].wait()
        loop.quit()

    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, stop)
    loop.run()


if __name__ == "__main__":
    what = sys.argv[1]
    if what == "session-manager":
        session_manager(sys.argv[2])
    elif what == "inhibit":
        inhibit(sys.argv[2], sys.argv[3])
    elif what == "input":
        remote_desktop_input()
    elif what == "idle-agent":
        idle_agent(sys.argv[2], sys.argv[3:])
    else:
        sys.exit(f"session-bus.py: unknown command {what}")
