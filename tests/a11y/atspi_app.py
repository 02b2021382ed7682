"""The running app as a screen reader sees it: its accessibility tree over
AT-SPI, read and pressed through the same calls an assistive tool makes."""

import os
import subprocess
import time

import pyatspi

PRESSABLE_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_LINK,
}


class Timeout(Exception):
    pass


def wait_for(condition, what, timeout=30.0, step=0.1):
    """Polls `condition` (AT-SPI has no signal a script can block on here)
    until it answers something true, or fails after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Timeout("timed out waiting for " + what)
        time.sleep(step)


def start_accessibility_bus():
    """Starts the AT-SPI bus on the session bus this process runs under."""
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    # An app started before the bus answers never joins it.
    def answers():
        asked = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        return asked.returncode == 0 and b"unix:" in asked.stdout
    wait_for(answers, "the accessibility bus", timeout=30)
    return launcher


def find_application(name, timeout=60.0):
    def lookup():
        try:
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == name:
                    return app
        except Exception:
            return None
        return None
    return wait_for(lookup, "the application " + name + " on the accessibility bus", timeout)


def showing(node):
    try:
        states = node.getState()
        return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)
    except Exception:
        return False


def value_of(node):
    try:
        value = node.queryValue()
        return value.currentValue
    except NotImplementedError:
        return None
    except Exception:
        return None


def walk(node, depth=0):
    """Every showing node under `node`, in reading (tree) order, with its depth."""
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is None or not showing(child):
            continue
        yield child, depth
        yield from walk(child, depth + 1)


def describe(node):
    role = node.getRoleName()
    value = value_of(node)
    text = role + ' "' + (node.name or "") + '"'
    if value is not None:
        text += " value=" + ("%g" % value)
    return text


def dump(app):
    lines = []
    for node, depth in walk(app):
        lines.append("  " * depth + describe(node))
    return "\n".join(lines)


def settled_dump(app, timeout=10.0):
    """The tree once a screen transition is over: the same twice running."""
    last = [None]

    def same():
        now = dump(app)
        if now == last[0]:
            return now
        last[0] = now
        time.sleep(0.3)
        return None
    return wait_for(same, "the tree to settle", timeout)


def pressables(app):
    return [node for node, _ in walk(app) if node.getRole() in PRESSABLE_ROLES]


def find(app, name, roles=None):
    """The first showing node named `name` (of one of `roles`), or None;
    the topmost dialog is searched first, as a screen reader would."""
    candidates = []
    for node, _ in walk(app):
        if node.name == name and (roles is None or node.getRole() in roles):
            candidates.append(node)
    return candidates[-1] if candidates else None


def wait_find(app, name, roles=None, timeout=30.0):
    return wait_for(lambda: find(app, name, roles), '"' + name + '"', timeout)


def do_action(node, wanted):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == wanted:
            return action.doAction(i)
    raise AssertionError('"%s" has no action %s (has %s)' % (
        node.name, wanted, [action.getName(i) for i in range(action.nActions)]))


def press(app, name, roles=PRESSABLE_ROLES, timeout=30.0):
    node = wait_find(app, name, roles, timeout)
    if not do_action(node, "Press"):
        raise AssertionError('"%s" refused the press' % name)
    return node


def env_for_app():
    env = dict(os.environ)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    env["QT_ACCESSIBILITY"] = "1"
    return env
