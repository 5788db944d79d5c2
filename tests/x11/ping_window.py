#!/usr/bin/python3
"""Pings a window the way a window manager does (_NET_WM_PING) and measures
how long each answer takes: a client that answers no ping is frozen.

  ping_window.py WINDOW SECONDS [GAP_MS]

Sends the next ping GAP_MS (default 10) after the last answer, for SECONDS, and
prints one line: "pings N answered A median M ms worst W ms".
"""
import select
import statistics
import sys
import time

from Xlib import X, display
from Xlib.protocol import event

wid = int(sys.argv[1], 0)
seconds = float(sys.argv[2])
gap = (float(sys.argv[3]) if len(sys.argv) > 3 else 10) / 1000

d = display.Display()
root = d.screen().root
# the client answers by sending the ping back to the root window
root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
protocols = d.intern_atom("WM_PROTOCOLS")
ping = d.intern_atom("_NET_WM_PING")
window = d.create_resource_object("window", wid)

latencies = []
answered = 0
end = time.monotonic() + seconds
n = 0
while time.monotonic() < end:
    n += 1
    window.send_event(event.ClientMessage(window=window, client_type=protocols,
                                          data=(32, [ping, n, wid, 0, 0])), event_mask=0)
    d.flush()
    sent = time.monotonic()
    waited_out = end + 10  # a frozen window still gets its chance to answer
    got = False
    while not got and time.monotonic() < waited_out:
        if not d.pending_events():
            select.select([d], [], [], 0.5)
        while d.pending_events():
            e = d.next_event()
            if (e.type == X.ClientMessage and e.client_type == protocols
                    and e.data[1][0] == ping and e.data[1][1] == n):
                got = True
    latencies.append((time.monotonic() - sent) * 1000)
    answered += got
    time.sleep(gap)

print("pings %d answered %d median %.2f ms worst %.2f ms"
      % (n, answered, statistics.median(latencies), max(latencies)), flush=True)
