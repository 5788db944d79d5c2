#!/usr/bin/python3
"""Worst answer to a window manager's ping while the splash shows.

  bench_splash_ping.py QUORVANE [RUNS]

Starts the dictionary with an empty config folder, finds the splash as soon as
it is mapped and pings it for 0.3 s with tests/x11/ping_window.py (the next
ping 2 ms after the last answer), which, with that script's own start, covers
the loading and the designed pause. Starts its own Xvfb when DISPLAY is unset.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, display

PING = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "x11",
                    "ping_window.py")


def start_xvfb():
    r, w = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp"], pass_fds=(w,), stderr=subprocess.DEVNULL)
    os.close(w)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(r, 32)
        if not chunk:
            sys.exit("Xvfb ended before it was ready")
        number += chunk
    os.close(r)
    os.environ["DISPLAY"] = ":" + number.decode().strip()
    return proc


def first_window(d, pid, deadline):
    pid_atom = d.intern_atom("_NET_WM_PID")
    while time.monotonic() < deadline:
        for w in d.screen().root.query_tree().children:
            try:
                prop = w.get_full_property(pid_atom, X.AnyPropertyType)
                if prop and prop.value[0] == pid and w.get_attributes().map_state == X.IsViewable:
                    return w
            except Exception:
                pass
        time.sleep(0.002)
    return None


def main():
    exe = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    server = None if os.environ.get("DISPLAY") else start_xvfb()
    d = display.Display()
    for _ in range(runs):
        config = tempfile.mkdtemp(prefix="splashping-")
        env = dict(os.environ, XDG_CONFIG_HOME=config, QT_QPA_PLATFORM="xcb")
        proc = subprocess.Popen([exe], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        splash = first_window(d, proc.pid, time.monotonic() + 20)
        if splash is None:
            proc.kill()
            sys.exit("no splash")
        out = subprocess.run(["/usr/bin/python3", PING, str(splash.id), "0.3", "2"],
                             capture_output=True, text=True).stdout.strip()
        print(out, flush=True)
        proc.terminate()
        proc.wait()
        shutil.rmtree(config, ignore_errors=True)
    with open("/proc/loadavg") as f:
        print("load average", " ".join(f.read().split()[:3]))
    if server:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
