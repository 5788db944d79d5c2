// Stands in for the dictionary in the random-input driver's own test: a window the
// driver takes for the large window ("Quorvane"), which answers the driver's pings and
// closes on request, in a process whose resident memory grows by MB_PER_SECOND.
//   growing_window MB_PER_SECOND
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    const long mbPerSecond = argc > 1 ? std::atol(argv[1]) : 0;
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return 2;
    const Window root = DefaultRootWindow(dpy);
    const Window w = XCreateSimpleWindow(dpy, root, 0, 0, 480, 360, 0, 0, 0xffffff);
    const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    const Atom protocols = XInternAtom(dpy, "WM_PROTOCOLS", False);
    Atom wanted[2] = {XInternAtom(dpy, "WM_DELETE_WINDOW", False),
                      XInternAtom(dpy, "_NET_WM_PING", False)};
    const char title[] = "Quorvane";
    XChangeProperty(dpy, w, XInternAtom(dpy, "_NET_WM_NAME", False), utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title), int(std::strlen(title)));
    const long pid = getpid();
    XChangeProperty(dpy, w, XInternAtom(dpy, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    XSetWMProtocols(dpy, w, wanted, 2);
    XMapWindow(dpy, w);
    XFlush(dpy);

    std::vector<std::vector<char>> kept;
    auto last = std::chrono::steady_clock::now();
    for (;;) {
        while (XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            if (e.type != ClientMessage || e.xclient.message_type != protocols)
                continue;
            if (Atom(e.xclient.data.l[0]) == wanted[0])
                return 0;
            if (Atom(e.xclient.data.l[0]) == wanted[1]) { // answered on the root window
                e.xclient.window = root;
                XSendEvent(dpy, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &e);
                XFlush(dpy);
            }
        }
        const auto now = std::chrono::steady_clock::now();
        if (now - last >= std::chrono::milliseconds(100)) {
            last = now;
            // a tenth of the rate, touched so that it is resident
            kept.emplace_back(size_t(mbPerSecond) * 1024 * 1024 / 10, '\1');
        }
        pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
        poll(&fd, 1, 20);
    }
}
