#!/usr/bin/python3
"""Waits until the window manager frames new windows: maps a small window and
waits for its _NET_FRAME_EXTENTS, for at most SECONDS (default 20).

  wm_frames.py [SECONDS]

Exits 0 once framed, 1 if not in time. The manager names itself on the root
window before it manages windows, so that alone is too early.
"""
import sys
import time

from Xlib import X, display

seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 20
d = display.Display()
screen = d.screen()
extents = d.intern_atom("_NET_FRAME_EXTENTS")
deadline = time.monotonic() + seconds
while True:
    w = screen.root.create_window(0, 0, 40, 30, 0, screen.root_depth, X.InputOutput,
                                  X.CopyFromParent, event_mask=X.PropertyChangeMask)
    w.map()
    d.sync()
    # one window a second: a window mapped before the manager took over may stay unframed
    until = min(deadline, time.monotonic() + 1)
    while time.monotonic() < until:
        if w.get_full_property(extents, X.AnyPropertyType) is not None:
            w.destroy()
            d.sync()
            sys.exit(0)
        time.sleep(0.02)
    w.destroy()
    d.sync()
    if time.monotonic() >= deadline:
        sys.exit(1)
