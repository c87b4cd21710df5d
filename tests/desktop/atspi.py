#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vedholt developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The editor's windows as a screen reader finds them over AT-SPI, for tests/desktop/accessibility.sh.

  atspi.py page WINDOW TEXT    the window of that name is a frame, a dialog or a window, and holds a
                               read-only document or text whose text is TEXT (waits up to 10 s for it)
  atspi.py select WINDOW START END
                               selects the characters from START to END of that window's document, as
                               a screen reader's user does
  atspi.py names               prints the name of everything the editor shows a screen reader, one
                               a line, for a test to look for its captions
  atspi.py where NAME          prints the middle of the first thing of that name on the screen, "x y",
                               for a click on it whatever its language made its width
  atspi.py item NAME           prints each thing of that name as a screen reader finds it, one a
                               line: "MENU > NAME: ROLE, enabled" (or "disabled"), ", checked"
                               after a checked one, and its keys when it has any
  atspi.py text NAME           prints the text of the first thing of that name (a field's contents)
  atspi.py tree                prints what the editor shows a screen reader, for a look by hand
"""

import sys
import time

import pyatspi

WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW}
PAGE_ROLES = {pyatspi.ROLE_DOCUMENT_FRAME, pyatspi.ROLE_DOCUMENT_TEXT, pyatspi.ROLE_TEXT}


def editor():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Vedholt":
            return app
    return None


def window(name):
    app = editor()
    if app is None:
        return None
    for child in app:
        if child is not None and child.name == name:
            return child
    return None


def page(frame):
    """The window's first document or text, searched breadth first."""
    queue = [frame]
    while queue:
        node = queue.pop(0)
        if node is not frame and node.getRole() in PAGE_ROLES:
            return node
        queue.extend(child for child in node if child is not None)
    return None


def text_of(node):
    return node.queryText().getText(0, -1)


def check_page(name, expected):
    found = "no window"
    for _ in range(100):
        frame = window(name)
        if frame is not None:
            inside = page(frame)
            found = f"{frame.getRoleName()} '{frame.name}'"
            if inside is not None:
                text = text_of(inside)
                found += f" holding {inside.getRoleName()} '{inside.name}' with {text!r}"
                states = inside.getState()
                if (frame.getRole() in WINDOW_ROLES and text == expected
                        and not states.contains(pyatspi.STATE_EDITABLE)):
                    print(found)
                    return 0
        time.sleep(0.1)
    print(f"expected a window '{name}' holding a read-only document with {expected!r}; found {found}")
    return 1


def select(name, start, end):
    frame = window(name)
    inside = page(frame) if frame is not None else None
    if inside is None:
        print(f"no document in a window '{name}'")
        return 1
    text = inside.queryText()
    if text.getNSelections() > 0:
        text.setSelection(0, start, end)
    else:
        text.addSelection(start, end)
    return 0


def tree(node, depth=0):
    line = "  " * depth + f"{node.getRoleName()} '{node.name}'"
    try:
        line += f" {text_of(node)[:60]!r}"
    except NotImplementedError:
        pass
    print(line)
    for child in node:
        if child is not None:
            tree(child, depth + 1)


def nodes(node):
    """Everything under the node, breadth first."""
    queue = [node]
    while queue:
        node = queue.pop(0)
        yield node
        queue.extend(child for child in node if child is not None)


def names():
    app = editor()
    if app is None:
        print("the editor is not on the accessibility bus", file=sys.stderr)
        return 1
    for node in nodes(app):
        if node.name:
            print(node.name)
    return 0


def where(name):
    app = editor()
    for node in nodes(app) if app is not None else []:
        if node.name == name:
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print(box.x + box.width // 2, box.y + box.height // 2)
            return 0
    print(f"nothing named '{name}'", file=sys.stderr)
    return 1


def keys(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return ""
    bindings = [action.getKeyBinding(i) for i in range(action.nActions)]
    return "; ".join(binding for binding in bindings if binding)


def item(name):
    app = editor()
    found = 0
    for node in nodes(app) if app is not None else []:
        if node.name != name:
            continue
        states = node.getState()
        # the menu an item is in has no name of its own; the item that opens it has
        parent = node.parent
        while parent is not None and not parent.name:
            parent = parent.parent
        parent = parent.name if parent is not None else ""
        line = f"{parent} > {node.name}: {node.getRoleName()}, "
        line += "enabled" if states.contains(pyatspi.STATE_ENABLED) else "disabled"
        if states.contains(pyatspi.STATE_CHECKED):
            line += ", checked"
        bindings = keys(node)
        if bindings:
            line += f", keys {bindings}"
        print(line)
        found += 1
    if not found:
        print(f"nothing named '{name}'", file=sys.stderr)
        return 1
    return 0


def text(name):
    app = editor()
    for node in nodes(app) if app is not None else []:
        if node.name == name:
            print(text_of(node))
            return 0
    print(f"nothing named '{name}'", file=sys.stderr)
    return 1


def main(arguments):
    if arguments[:1] == ["page"] and len(arguments) == 3:
        return check_page(arguments[1], arguments[2])
    if arguments[:1] == ["select"] and len(arguments) == 4:
        return select(arguments[1], int(arguments[2]), int(arguments[3]))
    if arguments == ["names"]:
        return names()
    if arguments[:1] == ["where"] and len(arguments) == 2:
        return where(arguments[1])
    if arguments[:1] == ["item"] and len(arguments) == 2:
        return item(arguments[1])
    if arguments[:1] == ["text"] and len(arguments) == 2:
        return text(arguments[1])
    if arguments == ["tree"]:
        app = editor()
        if app is None:
            print("the editor is not on the accessibility bus")
            return 1
        tree(app)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
