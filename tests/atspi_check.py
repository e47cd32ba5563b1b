#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The window as a screen reader sees it, through AT-SPI: every control has a role and a name,
# the options say which is checked, focus events follow Tab through the controls, and the link
# view's text can be read. Run by atspi.sh inside a private D-Bus session with the window shown.
# Usage: atspi_check.py WINDOW_ID NOTES_FILE
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

window_id = sys.argv[1]
notes_file = sys.argv[2]
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def pump(seconds):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def pump_until(done, seconds):
    """Pumps events until done() holds or the time is up: a busy host delivers late."""
    end = time.time() + seconds
    while time.time() < end and not done():
        pump(0.05)


def key(*keys):
    subprocess.run(["xdotool", "key", "--window", window_id, *keys], check=True)
    pump(0.4)


def application():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "zorbelt":
                return app
        time.sleep(0.1)
    return None


def walk(node, depth=0, out=None):
    out = [] if out is None else out
    out.append((depth, node))
    for child in node:
        if child is not None:
            walk(child, depth + 1, out)
    return out


def find(root, role, name):
    for _, node in walk(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


app = application()
check(app is not None, "the program is on the accessibility bus")
if app is None:
    sys.exit(1)

tree = walk(app)
print("The accessibility tree:")
for depth, node in tree:
    states = node.getState()
    marks = [s for s, st in (("focused", pyatspi.STATE_FOCUSED), ("checked", pyatspi.STATE_CHECKED),
                             ("disabled", None)) if st is not None and states.contains(st)]
    if not states.contains(pyatspi.STATE_ENABLED):
        marks.append("disabled")
    print("  " * depth + f"{node.getRoleName()} \"{node.name}\"" + (f" [{', '.join(marks)}]" if marks else ""))

controls = [("push button", "Add"), ("push button", "Remove"), ("push button", "Update"),
            ("push button", "Refresh"), ("radio button", "Branch"), ("radio button", "Value node"),
            ("radio button", "File link"), ("radio button", "Port link"),
            ("check box", "Load via associated program"), ("list", "Entries"),
            ("text", "Name"), ("text", "Target"), ("panel", "Database")]
roles_names = {(n.getRoleName(), n.name) for _, n in tree}
for role, name in controls:
    if role == "panel":
        check(any(n.name == name and n.getRoleName() in ("panel", "grouping") for _, n in tree),
              f"a group named {name}")
    else:
        check((role, name) in roles_names, f"a {role} named \"{name}\"")
check(any(n.getRoleName() in ("panel", "grouping") and n.name == "Kind" for _, n in tree),
      "the kind options are a group named Kind")
unnamed = [n.getRoleName() for _, n in tree
           if n.getRoleName() in ("push button", "radio button", "check box", "text", "list")
           and not n.name]
check(not unnamed, "no control without a name " + str(unnamed))
value_boxes = [n for _, n in tree if n.name == "Value"]
check(len(value_boxes) == 1, f"one value box in the tree, not the hidden one too ({len(value_boxes)})")
option = find(app, "radio button", "Value node")
check(option is not None and option.getState().contains(pyatspi.STATE_CHECKED),
      "the chosen kind reports checked")

focused = []


def on_focus(event):
    if event.detail1 == 1:
        focused.append((event.source.getRoleName(), event.source.name))


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=False)
pump(0.5)
for _ in range(4):
    key("Tab")
names = [name for _, name in focused]
print("Focus events on Tab:", names)
check(len(names) >= 3, "focus events follow Tab")
check("Add" in names and "Remove" in names, "Tab reaches the buttons in reading order")

# A file link's lines, read through the text interface.
key("alt+f")                       # the File link kind
key("alt+d", "Tab", "Tab")         # the branch list, the name box, the entry list
key("Return")                      # opens the first entry, the file link
pump(1.0)
tree = walk(app)
views = [n for _, n in tree if n.name == "Value"]
text = ""
if views:
    try:
        t = views[0].queryText()
        text = t.getText(0, -1)
        caret = t.caretOffset
    except NotImplementedError:
        caret = -1
print("The value box reads:", repr(text[:80]))
check("one" in text and "two" in text, "the link view's lines can be read")

# The caret moves in the view, and a client hears it.
moved = []
pyatspi.Registry.registerEventListener(lambda e: moved.append(e.detail1), "object:text-caret-moved")
key("alt+n", "Tab", "Tab", "Tab")  # the target box, Update, Refresh, the view
key("Down", "Right")
pump_until(lambda: bool(moved) and moved[-1] == 5, 3.0)
print("Caret events:", moved)
check(bool(moved) and moved[-1] == 5, "caret events follow the keys in the link view")

# A new result is announced as a change of the text.
changed = []
pyatspi.Registry.registerEventListener(lambda e: changed.append(e.type), "object:text-changed")
# The program learns of a new listener through the registry, a message later, and sends no such
# event before it has: on a busy host that can take a while, so a new result is tried a few times.
pump(0.5)
for attempt in range(3):
    with open(notes_file, "w") as notes:
        notes.write("result %d\r\n" % attempt)
    key("F5")
    pump_until(lambda: bool(changed), 3.0)
    if changed:
        break
print("Text events:", sorted(set(str(t) for t in changed)))
check(bool(changed), "a new result in the link view is announced")

# A run is heard when it starts and when it ends (the view's description says so), not line by
# line as its output comes.
said = []
run_text = []


def on_description(event):
    if event.source.name == "Value":
        said.append(event.source.description)


def on_run_text(event):
    if said and "a command runs" in said[-1]:
        run_text.append(event.type)


pyatspi.Registry.registerEventListener(on_description, "object:property-change:accessible-description")
pyatspi.Registry.registerEventListener(on_run_text, "object:text-changed")
pump(0.5)
key("alt+p")                       # the Port link kind
key("alt+d", "Tab", "Tab")         # the entry list
key("Return")                      # opens the port link: the check runs
pump_until(lambda: len(said) >= 2 and "a command runs" not in said[-1], 6.0)
print("Descriptions heard:", said)
print("Text events while it ran:", run_text)
check(any("a command runs" in s for s in said), "the start of a run is heard")
check(len(said) >= 2 and "a command runs" not in said[-1], "the end of a run is heard")
check(len(run_text) <= 2, "the lines of a run are not read out one by one")

# The History window: its controls named, the versions read as rows.
key("alt+v")                       # the Value node kind
key("alt+d", "Tab", "Tab")         # the entry list
key("Return")                      # opens Shopping.Node
subprocess.run(["xdotool", "key", "--window", window_id, "ctrl+h"], check=True)
history = None
end = time.time() + 5
while history is None and time.time() < end:
    pump(0.2)
    history = next((n for n in app if n is not None and n.name == "History"), None)
check(history is not None, "Ctrl+H opens a window named History")
if history is not None:
    nodes = walk(history)
    names = {(n.getRoleName(), n.name) for _, n in nodes}
    print("The History window:", sorted(names))
    check(any(name == "Versions" for _, name in names), "the versions list is named")
    check(("push button", "Restore") in names, "a push button named \"Restore\"")
    check(any(n.name == "This version" for _, n in nodes) and any(n.name == "Now" for _, n in nodes),
          "the two sides are named")
    unnamed = [n.getRoleName() for _, n in nodes
               if n.getRoleName() in ("push button", "text", "table", "tree table", "list")
               and not n.name]
    check(not unnamed, "no control of the History window without a name " + str(unnamed))
    check(any("laptop" in (n.name or "") for _, n in nodes), "a version's machine can be read")


sys.exit(1 if failures else 0)
