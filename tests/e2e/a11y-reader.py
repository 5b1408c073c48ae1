#!/usr/bin/python3
"""Reads the game through the desktop's accessibility bus (AT-SPI), as a screen reader does.

  a11y-reader.py tree PID           every window of the game as JSON: each object that shows,
                                    with its role, name, description, states and, for a table,
                                    its rows, columns and cells
  a11y-reader.py press PID NAME     the action of the showing object named NAME (a button's
                                    press, a menu command's click); exits 1 when there is none
  a11y-reader.py listen PID FILE    writes each announcement the game makes to FILE, one JSON
                                    line each, until it is stopped
"""
import json
import signal
import sys
import time

import pyatspi


def application(pid):
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.1)
    sys.exit(f"no application of pid {pid} on the accessibility bus")


def states(obj):
    s = obj.getState()
    names = {pyatspi.STATE_SHOWING: "showing", pyatspi.STATE_ENABLED: "enabled", pyatspi.STATE_FOCUSABLE: "focusable",
             pyatspi.STATE_FOCUSED: "focused", pyatspi.STATE_CHECKED: "checked", pyatspi.STATE_SENSITIVE: "sensitive"}
    return [name for state, name in names.items() if s.contains(state)]


def describe(obj, path):
    item = {"role": obj.getRoleName(), "name": obj.name or "", "description": obj.description or "",
            "states": states(obj), "path": path}
    if item["role"] == "table":
        table = obj.queryTable()
        item["rows"], item["columns"] = table.nRows, table.nColumns
        item["cells"] = [[table.getAccessibleAt(r, c).name for c in range(table.nColumns)] for r in range(table.nRows)]
    return item


def walk(obj, path, out):
    """Every showing object under obj, depth first, in the order a screen reader reads them."""
    for index, child in enumerate(obj):
        if child is None:
            continue
        try:
            if not child.getState().contains(pyatspi.STATE_SHOWING):
                continue
            item = describe(child, path + [index])
        except Exception:
            continue
        out.append(item)
        walk(child, path + [index], out)


def tree(pid):
    windows = []
    for window in application(pid):
        if window is None or not window.getState().contains(pyatspi.STATE_SHOWING):
            continue
        objects = []
        walk(window, [], objects)
        windows.append({"role": window.getRoleName(), "name": window.name or "", "objects": objects})
    print(json.dumps(windows))


def find(obj, name):
    for child in obj:
        if child is None:
            continue
        try:
            if not child.getState().contains(pyatspi.STATE_SHOWING):
                continue
            if child.name == name:
                return child
        except Exception:
            continue
        found = find(child, name)
        if found is not None:
            return found
    return None


def press(pid, name):
    app = application(pid)
    for _ in range(50):
        target = find(app, name)
        if target is not None:
            target.queryAction().doAction(0)
            return
        time.sleep(0.1)
    sys.exit(f"nothing named {name!r} shows")


def listen(pid, path):
    application(pid)
    out = open(path, "a", buffering=1)

    def heard(event):
        try:
            if event.host_application.get_process_id() != pid:
                return
            source = event.source
            if event.type.startswith("object:state-changed:showing"):
                if event.detail1 != 1 or source.getRoleName() != "notification":
                    return
                text = source.name
            elif event.type.startswith("object:announcement"):
                text = str(event.any_data)
            else:
                return
            out.write(json.dumps({"at": time.time(), "text": text}) + "\n")
        except Exception as error:
            out.write(json.dumps({"error": str(error)}) + "\n")

    # Name changes too, as a screen reader listens to them: the game sends only what is listened to,
    # and without them the bus's copy of a name goes stale.
    pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing", "object:announcement",
                                           "object:property-change:accessible-name")
    signal.signal(signal.SIGTERM, lambda *_: pyatspi.Registry.stop())
    out.write(json.dumps({"listening": True}) + "\n")
    pyatspi.Registry.start()


if __name__ == "__main__":
    command, pid = sys.argv[1], int(sys.argv[2])
    if command == "tree":
        tree(pid)
    elif command == "press":
        press(pid, sys.argv[3])
    elif command == "listen":
        listen(pid, sys.argv[3])
    else:
        sys.exit(__doc__)
