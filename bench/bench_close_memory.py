#!/usr/bin/python3
"""Close time and resident memory of the dictionary against the bare floor
program (bare_lineedit), in interleaved runs on a real X server.

  bench_close_memory.py BARE QUORVANE [QUORVANE...] [--runs N] [--lookups N]

Several dictionaries (a build before and after a change) run in the same turns.

Each run starts the program with an empty config folder, reads its resident
memory 3 s after the start, types LOOKUPS keys (default 5,000) into its
focused box, letters and erasures, reads the memory again once it is quiet,
then sends WM_DELETE_WINDOW and times the exit (from the send to the process's
end, as seen by waitpid). Starts its own Xvfb when DISPLAY is unset.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display
from Xlib.ext import xtest
from Xlib.protocol import event

WORDS = ["dictionary", "keyboard", "language", "mountain", "window", "quickly", "house",
         "water", "bread", "friend", "garden", "summer", "teacher", "yellow", "zebra"]


def rss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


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


def shown_window(d, pid, deadline):
    """The one viewable top-level window the process has mapped."""
    pid_atom = d.intern_atom("_NET_WM_PID")
    while time.monotonic() < deadline:
        for w in d.screen().root.query_tree().children:
            try:
                prop = w.get_full_property(pid_atom, X.AnyPropertyType)
                if prop and prop.value[0] == pid and w.get_attributes().map_state == X.IsViewable:
                    return w
            except Exception:
                pass
        time.sleep(0.01)
    return None


def type_keys(d, window, count):
    window.set_input_focus(X.RevertToPointerRoot, X.CurrentTime)
    d.sync()
    codes = {}
    typed = 0
    i = 0
    while typed < count:
        word = WORDS[i % len(WORDS)]
        i += 1
        keys = [c for c in word] + ["BackSpace"] * len(word)
        for k in keys:
            if typed >= count:
                break
            if k not in codes:
                codes[k] = d.keysym_to_keycode(XK.string_to_keysym(k))
            xtest.fake_input(d, X.KeyPress, codes[k])
            xtest.fake_input(d, X.KeyRelease, codes[k])
            d.sync()
            typed += 1
            time.sleep(0.002)  # about a fast typist's burst; the program keeps up


def settle_rss(pid):
    """Memory once it has stopped moving (the queued keys handled)."""
    last = rss_kb(pid)
    for _ in range(50):
        time.sleep(0.2)
        now = rss_kb(pid)
        if now == last:
            return now
        last = now
    return last


def run(d, path, lookups):
    config = tempfile.mkdtemp(prefix="closemem-")
    env = dict(os.environ, XDG_CONFIG_HOME=config, XDG_CACHE_HOME=config,
               QT_QPA_PLATFORM="xcb")
    started = time.monotonic()
    proc = subprocess.Popen([path], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    window = shown_window(d, proc.pid, started + 20)
    if window is None:
        proc.kill()
        sys.exit(f"{path}: no window")
    time.sleep(max(0.0, started + 3 - time.monotonic()))
    rss3 = rss_kb(proc.pid)
    window = shown_window(d, proc.pid, time.monotonic() + 20)  # the main window, not a splash
    grown = 0
    if lookups:
        type_keys(d, window, lookups)
        grown = settle_rss(proc.pid) - rss3
    else:
        time.sleep(0.3)
    protocols = d.intern_atom("WM_PROTOCOLS")
    delete = d.intern_atom("WM_DELETE_WINDOW")
    msg = event.ClientMessage(window=window, client_type=protocols,
                              data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    sent = time.monotonic()
    window.send_event(msg)
    d.flush()
    code = proc.wait()
    closed = (time.monotonic() - sent) * 1000
    shutil.rmtree(config, ignore_errors=True)
    return closed, rss3, grown, code


def summary(name, values, unit):
    v = sorted(values)
    return (f"{name:14} median {statistics.median(v):8.1f} {unit}  "
            f"min {v[0]:8.1f}  max {v[-1]:8.1f}  n {len(v)}")


def main():
    args = sys.argv[1:]
    runs, lookups = 10, 5000
    if "--runs" in args:
        i = args.index("--runs")
        runs = int(args[i + 1])
        del args[i:i + 2]
    if "--lookups" in args:
        i = args.index("--lookups")
        lookups = int(args[i + 1])
        del args[i:i + 2]
    programs = [("bare", args[0])] + [(os.path.basename(a), a) for a in args[1:]]
    server = None if os.environ.get("DISPLAY") else start_xvfb()
    d = display.Display()
    with open("/proc/loadavg") as f:
        load_before = " ".join(f.read().split()[:3])
    figures = {name: [] for name, _ in programs}
    for _, path in programs:  # warm the file cache
        run(d, path, 0)
    for i in range(runs):
        order = programs[i % len(programs):] + programs[:i % len(programs)]
        for name, path in order:
            figures[name].append(run(d, path, lookups))
    with open("/proc/loadavg") as f:
        load_after = " ".join(f.read().split()[:3])
    print(f"close and memory, {runs} interleaved runs, {lookups} typed keys each")
    for part, index, unit in (("close (WM_DELETE_WINDOW -> exit)", 0, "ms"),
                              ("resident 3 s after start", 1, "KB"),
                              (f"growth after {lookups} keys", 2, "KB")):
        print(part)
        floor = statistics.median(f[index] for f in figures["bare"])
        for name, _ in programs:
            m = statistics.median(f[index] for f in figures[name])
            extra = "" if name == "bare" else (
                f"   / bare {m / floor if floor else 0:.2f}x, - bare {m - floor:.1f} {unit}")
            print("  " + summary(name, [f[index] for f in figures[name]], unit) + extra)
    codes = {name: sorted({f[3] for f in figures[name]}) for name in figures}
    print(f"exit codes: {codes}")
    print(f"load average before {load_before}, after {load_after}")
    if server:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
