#!/usr/bin/python3
"""Drives the real program through the accessibility bus (AT-SPI) and real X keys.

Run under an X server and a private D-Bus session:
    xvfb-run -a dbus-run-session -- /usr/bin/python3 accessibility_test.py PROGRAM
Walks the program's accessible tree, checks names, roles and the meter picture's
description, and does everything a keyboard user does: Tab, typing, Alt+Down, arrow
keys in a radio group, the menu key, Return on buttons.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = None


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True,
                          text=True).stdout.strip()


def key(*keys):
    xdotool("key", "--delay", "50", *keys)


def wait_for(condition, what, seconds=10):
    deadline = time.monotonic() + seconds
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.1)


class AccessibilityBus(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        time.sleep(1)
        global pyatspi, GLib
        import pyatspi
        from gi.repository import GLib
        cls.focus_events = []

        def on_focus(event):
            if event.detail1:
                cls.focus_events.append((event.source.getRoleName(), event.source.name))
        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

    @classmethod
    def tearDownClass(cls):
        cls.bus.terminate()
        cls.bus.wait()

    def setUp(self):
        self.home = tempfile.mkdtemp()
        environment = dict(os.environ, TEMP=self.home,
                           XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.program = subprocess.Popen([PROGRAM], env=environment)
        self.frame = wait_for(self.find_frame, "the meter window on the accessibility bus")
        self.focus_window()
        wait_for(lambda: self.focused_name() == "Über...", "the focus on Über...")

    def tearDown(self):
        if self.program.poll() is None:
            self.program.kill()
        self.program.wait()
        shutil.rmtree(self.home, ignore_errors=True)

    # The accessible tree.

    def application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is not None and application.get_process_id() == self.program.pid:
                return application
        return None

    def find_frame(self):
        application = self.application()
        if application is None:
            return None
        for child in application:
            if child.getRoleName() == "frame" and child.name == "Quorvel":
                return child
        return None

    def walk(self, root):
        yield root
        for child in root:
            if child is not None:
                yield from self.walk(child)

    def everything(self):
        application = self.application()
        return list(self.walk(application)) if application else []

    def named(self, name, root=None):
        for accessible in self.walk(root or self.frame):
            if accessible.name == name:
                return accessible
        raise AssertionError("nothing is named " + repr(name))

    def focused_name(self):
        """The focused control; for the range selector, its field rather than the list."""
        focused = [a.name for a in self.everything()
                   if a.getState().contains(pyatspi.STATE_FOCUSED)
                   and a.getRoleName() not in ("frame", "dialog", "list item")]
        return focused[-1] if focused else None

    def focus_window(self):
        # No window manager runs: give the window the keyboard focus directly.
        window = wait_for(lambda: xdotool("search", "--name", "^Quorvel$"), "the X window")
        xdotool("windowfocus", "--sync", window.splitlines()[0])

    def wait_for_focus_event(self, role, name):
        """Menus are announced by events only: Qt keeps popups out of the tree."""
        def seen():
            GLib.MainContext.default().iteration(False)
            return (role, name) in self.focus_events
        wait_for(seen, "the focus on the %s %r" % (role, name))

    def checked(self, name):
        return self.named(name).getState().contains(pyatspi.STATE_CHECKED)

    def description(self):
        return self.named("Multimeter").description

    def showing(self, role, name=None):
        for accessible in self.everything():
            if accessible.getRoleName() == role and (name is None or accessible.name == name) \
                    and accessible.getState().contains(pyatspi.STATE_SHOWING):
                return accessible
        return None

    # The tests.

    def test_every_control_has_its_name_and_role(self):
        expected = [
            ("image", "Multimeter"), ("image", "Drehschalter"), ("label", "0.0000"),
            ("label", "Volt"), ("push button", "Über..."), ("panel", "Messung"),
            ("text", "Messwert"), ("text", "Messbereich"), ("push button", "Schließen"),
            ("panel", "Hintergrund"), ("radio button", "Weiß"), ("radio button", "Pink"),
            ("panel", "Größe"), ("radio button", "100%"), ("radio button", "75%"),
            ("radio button", "50%"), ("push button", "in die Zwischenablage"),
        ]
        found = [(a.getRoleName(), a.name) for a in self.walk(self.frame)]
        for control in expected:
            self.assertIn(control, found)
        combo = self.named("Messbereich").parent
        self.assertEqual(combo.getRoleName(), "combo box")
        for accessible in self.walk(self.frame):
            if accessible.getState().contains(pyatspi.STATE_FOCUSABLE) and \
                    accessible.getRoleName() != "list item":
                self.assertTrue(accessible.name.strip(), accessible.getRoleName() + " has no name")
        self.assertEqual(self.description(), "Multimeter zeigt 0.0000 Volt")

    def test_keyboard_alone_sets_reading_range_and_background(self):
        order = ["Messwert", "Messbereich", "Schließen", "Weiß", "100%",
                 "in die Zwischenablage", "Über..."]
        for name in order:
            key("Tab")
            wait_for(lambda: self.focused_name() == name, "the focus on " + name)

        key("Tab")  # the value field, its text selected
        xdotool("type", "--delay", "50", "12.5")
        wait_for(lambda: self.description() == "Multimeter zeigt 12.5 Volt", "the description")

        key("Tab", "d")  # the range selector completes to "Durchgang"
        wait_for(lambda: self.description() == "Multimeter zeigt 12.5 Durchgang",
                 "the new range in the description")
        key("alt+Down")
        wait_for(lambda: self.showing("list item", "Off"), "the open range list")
        key("Home", "Down", "Return")
        wait_for(lambda: self.description() == "Multimeter zeigt 12.5 mV",
                 "the range picked from the list")

        key("Tab", "Tab")
        wait_for(lambda: self.focused_name() == "Weiß", "the focus on Weiß")
        key("Down")
        wait_for(lambda: self.checked("Pink"), "Pink checked by the arrow key")
        self.assertFalse(self.checked("Weiß"))

    def test_menu_key_offers_save_and_copy(self):
        key("Menu")
        self.wait_for_focus_event("menu item", "Bild speichern unter…")
        key("Down")
        self.wait_for_focus_event("menu item", "In doppelter Größe speichern…")
        # Past the 4x, 8x, SVG and PDF entries and the separator to the copy.
        key("Down", "Down", "Down", "Down", "Down")
        self.wait_for_focus_event("menu item", "In die Zwischenablage kopieren")
        key("Escape")
        wait_for(lambda: self.focused_name() == "Über...", "the focus back on Über...")
        self.focus_events.clear()
        key("shift+F10")
        self.wait_for_focus_event("menu item", "Bild speichern unter…")
        key("Escape")

    def test_return_presses_buttons_and_the_about_dialog_names_its_links(self):
        key("Return")
        dialog = wait_for(lambda: self.showing("dialog", "About..."), "the About dialog")
        names = {(a.getRoleName(), a.name): a for a in self.walk(dialog)}
        logo = names[("image", "Logo: Startseite quorvel.example öffnen")]
        self.assertEqual(logo.description, "https://quorvel.example/")
        link = names[("link", "Werkzeugseite quorvel.example/tools öffnen")]
        self.assertEqual(link.description, "https://quorvel.example/tools/")
        self.assertIn(("push button", "OK"), names)
        key("Return")
        wait_for(lambda: not self.showing("dialog", "About..."), "the dialog to close")

        self.focus_window()
        wait_for(lambda: self.focused_name() == "Über...", "the focus back on Über...")
        key("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
        wait_for(lambda: self.focused_name() == "Schließen", "the focus on Schließen")
        key("KP_Enter")
        self.assertEqual(self.program.wait(timeout=10), 0)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
