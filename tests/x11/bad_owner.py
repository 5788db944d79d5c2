#!/usr/bin/python3
"""A clipboard owner that misbehaves, for the capture and paste tests and benchmarks.

  bad_owner.py hung [SELECTION]   takes CLIPBOARD (or SELECTION, e.g. PRIMARY)
                                  and never answers a request
  bad_owner.py incr [SELECTION]   answers UTF8_STRING with an INCR transfer,
                                  then never sends a piece

Prints "ready" once it owns the selection; runs until it is killed.
"""
import sys

from Xlib import X, Xatom, display
from Xlib.protocol import event

mode = sys.argv[1] if len(sys.argv) > 1 else "hung"
d = display.Display()
w = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
selection = d.intern_atom(sys.argv[2] if len(sys.argv) > 2 else "CLIPBOARD")
incr = d.intern_atom("INCR")
targets = d.intern_atom("TARGETS")
utf8 = d.intern_atom("UTF8_STRING")

# a timestamp of our own: a zero-length append to a property of ours
w.change_attributes(event_mask=X.PropertyChangeMask)
w.change_property(Xatom.WM_NAME, Xatom.STRING, 8, b"", X.PropModeAppend)
while True:
    e = d.next_event()
    if e.type == X.PropertyNotify:
        now = e.time
        break
w.set_selection_owner(selection, now)
d.flush()
if d.get_selection_owner(selection) != w:
    sys.exit("could not take the selection")
print("ready", flush=True)

while True:
    e = d.next_event()
    if e.type != X.SelectionRequest or mode == "hung":
        continue
    prop = e.property or e.target
    if e.target == targets:
        e.requestor.change_property(prop, Xatom.ATOM, 32, [targets, utf8])
    elif e.target == utf8:
        # an INCR answer announcing 1 MB; the pieces never come
        e.requestor.change_property(prop, incr, 32, [1 << 20])
    else:
        prop = X.NONE
    answer = event.SelectionNotify(time=e.time, requestor=e.requestor, selection=e.selection,
                                   target=e.target, property=prop)
    e.requestor.send_event(answer)
    d.flush()
