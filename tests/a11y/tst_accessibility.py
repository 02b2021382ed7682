"""The real app through its accessibility tree: it starts its own AT-SPI bus
(under the session bus dbus-run-session gives it) and the app offline, reads
every screen it reaches as a screen reader would and drives the journeys by
accessibility actions only.

Usage: tst_accessibility.py PATH_TO_APP [--dump DIR]"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

import atspi_app as A

APP = None
DUMP_DIR = None


class AccessibilityTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.bus = A.start_accessibility_bus()
        cls.data = tempfile.TemporaryDirectory()
        env = A.env_for_app()
        env["VERDANTA_DATA_DIR"] = cls.data.name
        # Nothing listens there: the launch is offline.
        env["VERDANTA_API_URL"] = "http://127.0.0.1:9"
        cls.log = open(os.environ.get("VERDANTA_A11Y_LOG", os.devnull), "wb")
        cls.process = subprocess.Popen([APP, "--screen", "1920x1080", "--dpi", "320"], env=env,
                                       stdout=cls.log, stderr=subprocess.STDOUT)
        cls.app = A.find_application("Verdanta", timeout=90)
        A.wait_find(cls.app, "Rate My Space", timeout=90)
        cls.screens_seen = []

    @classmethod
    def tearDownClass(cls):
        cls.process.terminate()
        try:
            cls.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            cls.process.kill()
        cls.bus.terminate()
        cls.bus.wait()
        cls.log.close()
        cls.data.cleanup()

    def setUp(self):
        # Each journey starts on the home screen.
        if A.find(self.app, "Style My Space") is None:
            A.press(self.app, "Home")
        A.wait_find(self.app, "Style My Space")

    # Every pressable on what shows now has a role and a name.
    def check_screen(self, label):
        tree = A.settled_dump(self.app)
        if DUMP_DIR:
            with open(os.path.join(DUMP_DIR, label + ".txt"), "w") as out:
                out.write(tree + "\n")
        unnamed = [A.describe(node) for node in A.pressables(self.app) if not (node.name or "").strip()]
        self.assertEqual(unnamed, [], label + ": pressables without a name\n" + tree)
        self.assertTrue(A.pressables(self.app), label + ": nothing to press\n" + tree)

    def heading(self):
        for node, _ in A.walk(self.app):
            if node.getRole() == A.pyatspi.ROLE_HEADING:
                return node.name
        return None

    def wait_heading(self, text):
        return A.wait_for(lambda: self.heading() == text, "the heading " + text)

    def test_rate_journey_by_accessibility_actions(self):
        self.check_screen("home")
        A.press(self.app, "About Verdanta")
        dialog = A.wait_find(self.app, "About Verdanta", {A.pyatspi.ROLE_DIALOG})
        self.check_screen("about")
        A.press(self.app, "Close")
        A.wait_for(lambda: A.find(self.app, "About Verdanta", {A.pyatspi.ROLE_DIALOG}) is None,
                   "the about dialog to close")
        del dialog

        A.press(self.app, "Rate My Space")
        self.wait_heading("MY SPACE IS...")
        self.check_screen("space")
        A.press(self.app, "INDOOR")
        self.wait_heading("HOW BIG IS YOUR SPACE?")
        self.check_screen("size")
        A.press(self.app, "MEDIUM")
        self.wait_heading("HOW MANY PLANTS IN YOUR SPACE?")
        self.check_screen("plantcount")
        A.press(self.app, "More small plants")
        A.press(self.app, "More small plants")
        A.press(self.app, "More large plants")
        A.wait_find(self.app, "2 small plants", {A.pyatspi.ROLE_LABEL})
        A.wait_find(self.app, "1 large plant", {A.pyatspi.ROLE_LABEL})
        A.wait_find(self.app, "0 medium plants", {A.pyatspi.ROLE_LABEL})
        A.press(self.app, "RATE MY SPACE!")
        self.wait_heading("YOUR RATING")
        self.check_screen("rating")

        gauge = A.wait_for(lambda: [n.name for n, _ in A.walk(self.app)
                                    if re.match(r"Air quality [0-9.]+ percent, wellbeing [0-9.]+ percent: \w", n.name or "")],
                           "the gauge's value")
        # Three plants in a medium indoor space: what the rating tests hold.
        self.assertEqual(gauge[0], "Air quality 59 percent, wellbeing 17 percent: SO SO")

        A.press(self.app, "WELLBEING")
        A.wait_for(lambda: [n for n, _ in A.walk(self.app) if n.getRole() == A.pyatspi.ROLE_DIALOG and n.name],
                   "the wellbeing explanation")
        self.check_screen("wellbeing")
        A.press(self.app, "GOT IT")
        A.wait_for(lambda: not [n for n, _ in A.walk(self.app) if n.getRole() == A.pyatspi.ROLE_DIALOG],
                   "the explanation to close")

        A.press(self.app, "Home")
        A.wait_find(self.app, "Style My Space")


if __name__ == "__main__":
    APP = sys.argv[1]
    args = sys.argv[2:]
    if args[:1] == ["--dump"]:
        DUMP_DIR = args[1]
        os.makedirs(DUMP_DIR, exist_ok=True)
        args = args[2:]
    unittest.main(argv=[sys.argv[0]] + args, verbosity=2, warnings="ignore")
