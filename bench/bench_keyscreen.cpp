// Key to screen through a real X server, for the dictionary and for a bare
// QLineEdit in the same run. XTest types into each program's focused search
// box, one word at a time and in turn, and the DAMAGE extension reports when
// the program's window changes. For every key: the first change and the last
// change before the window has been quiet for a while.
//   bench_keyscreen [--quorvane PATH] [--bare PATH] [--rounds N] [--quiet MS] [--verbose]
// --quorvane and --bare default to the programs of the same build. Starts its
// own Xvfb when DISPLAY is unset. --verbose prints every key's figures and
// lets the programs' own output through.
#include "BenchStats.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Typed and erased letter by letter; most are headwords, two are not, so both
// the found and the not-found paths are timed.
const char* const kWords[] = {
    "dictionary", "keyboard", "language", "mountain", "window",  "quickly",   "house", "water",
    "bread",      "friend",   "garden",   "summer",   "teacher", "yellow",    "zebra", "orange",
    "library",    "river",    "morning",  "travel",   "bright",  "xylophone", "quorvx"};

// Monotonic milliseconds, so a change of the wall clock never moves a deadline or a measured
// latency.
double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// spawn appends each child; checkAlive and waitForWindow remove a pid that has already been
// reaped, so it is neither signalled nor waited for a second time.
std::vector<pid_t> g_children; // ended on every way out, signals included

// Every child gets SIGTERM before any is waited for, so they shut down side by side rather than
// one after another; clearing the list makes a second call do nothing.
void endChildren() {
    for (pid_t pid : g_children)
        if (pid > 0)
            kill(pid, SIGTERM);
    for (pid_t pid : g_children)
        if (pid > 0)
            waitpid(pid, nullptr, 0);
    g_children.clear();
}

// Sends SIGTERM without waiting and leaves by _exit, skipping atexit handlers and stdio flushing;
// exit code 3 tells this path apart from fail's 1 and the usage error's 2.
void onSignal(int) {
    for (pid_t pid : g_children)
        if (pid > 0)
            kill(pid, SIGTERM);
    _exit(3);
}

// Ends every child before exiting with code 1, so a failed run leaves no Xvfb or test program
// behind.
[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "bench_keyscreen: %s\n", why.c_str());
    endChildren();
    std::exit(1);
}

// Forks and execs argv with a PATH search; quiet sends the child's standard output and error to
// /dev/null. The parent records the pid even when exec then fails, and that child's later exit is
// caught by checkAlive or waitForWindow.
pid_t spawn(const std::vector<std::string>& argv, bool quiet, int keepFd = -1) {
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork failed");
    if (pid == 0) {
        if (quiet) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        // The child keeps neither the benchmark's X connection nor the pipe's read end; keepFd is
        // the one descriptor it must still write to.
        for (int fd = 3; fd < 256; ++fd)
            if (fd != keepFd)
                close(fd);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // _exit, not exit, so the forked copy runs none of the parent's exit handlers and flushes
        // none of its copied stdio buffers; 127 is the shell's code for a command that could not
        // be run.
        std::fprintf(stderr, "bench_keyscreen: cannot start %s\n", args[0]);
        _exit(127);
    }
    g_children.push_back(pid);
    return pid;
}

// Starts Xvfb on a free display; it writes the display number once it accepts clients.
void startXvfb(bool verbose) {
    // Xvfb gets the write end's descriptor number through -displayfd and reports its display
    // there.
    int fds[2];
    if (pipe(fds) != 0)
        fail("pipe failed");
    // wide enough for the centred dictionary and the floor window beside it
    spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1920x1080x24",
           "-nolisten", "tcp"},
          !verbose, fds[1]);
    // The parent's copy of the write end is closed, so read returns 0 once Xvfb exits, which is
    // how an early exit is told apart from a slow start.
    close(fds[1]);
    std::string number;
    const double deadline = nowMs() + 10000;
    pollfd p{fds[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos) {
        // The time left is worked out again on each pass, so 10 s bounds the whole wait rather
        // than each read.
        const int left = static_cast<int>(deadline - nowMs());
        if (left <= 0 || poll(&p, 1, left) <= 0)
            fail("Xvfb did not start within 10 s");
        char buf[32];
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0)
            fail("Xvfb ended before it was ready");
        number.append(buf, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    // If Xvfb writes "1\n", number becomes "1" and DISPLAY is set to ":1".
    number.erase(number.find('\n'));
    // Overwriting DISPLAY points both XOpenDisplay(nullptr) and the programs spawned later, which
    // inherit the environment, at this server.
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

// Xlib's default error handler ends the program; this one logs the error and lets the run go on.
int ignoreXError(Display*, XErrorEvent* e) {
    std::fprintf(stderr, "bench_keyscreen: X error %d (request %d)\n", e->error_code,
                 e->request_code);
    return 0;
}

// Xlib ends the process if this handler returns, so onSignal sends SIGTERM to the children and
// exits first.
int lostServer(Display*) {
    std::fprintf(stderr, "bench_keyscreen: lost the X server\n");
    onSignal(0);
    return 0;
}

// Reads up to 1024 32-bit units of any type; a failed call or a property with no data counts as no
// title.
std::optional<std::string> textProperty(Display* dpy, Window w, Atom prop) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy, w, prop, 0, 1024, False, AnyPropertyType, &type, &format, &count,
                           &after, &data) != Success ||
        !data)
        return std::nullopt;
    // count is the number of items, which for an 8-bit string property is its length in bytes.
    std::string s(reinterpret_cast<char*>(data), count);
    XFree(data);
    return s;
}

// Returns 0 when _NET_WM_PID is absent or does not hold exactly one value, and 0 never equals a
// spawned child's pid.
long pidOf(Display* dpy, Window w) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom prop = XInternAtom(dpy, "_NET_WM_PID", False);
    if (XGetWindowProperty(dpy, w, prop, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) != Success ||
        !data)
        return 0;
    // Xlib returns format-32 property data as an array of long, so the value is read at that
    // width.
    const long pid = count == 1 ? *reinterpret_cast<long*>(data) : 0;
    XFree(data);
    return pid;
}

struct Shown {
    Window window;
    std::string title;
};

// The mapped windows of a process: the root's children, or their children
// when a window manager has put frames around them.
std::vector<Shown> shownWindows(Display* dpy, pid_t pid) {
    std::vector<Shown> found;
    const Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
    // Descends at most one level, and only into top-level windows the process does not own; a
    // matching window's children are not searched. Windows that are not viewable are skipped, and
    // a window with neither title property is recorded with an empty title.
    auto visit = [&](auto&& self, Window w, int depth) -> void {
        Window root = 0, parent = 0;
        Window* kids = nullptr;
        unsigned n = 0;
        if (!XQueryTree(dpy, w, &root, &parent, &kids, &n))
            return;
        for (unsigned i = 0; i < n; ++i) {
            XWindowAttributes a{};
            if (!XGetWindowAttributes(dpy, kids[i], &a) || a.map_state != IsViewable)
                continue;
            if (pidOf(dpy, kids[i]) == pid) {
                auto title = textProperty(dpy, kids[i], netName);
                if (!title)
                    title = textProperty(dpy, kids[i], XA_WM_NAME);
                found.push_back({kids[i], title.value_or("")});
            } else if (depth == 0) {
                self(self, kids[i], 1);
            }
        }
        if (kids)
            XFree(kids);
    };
    visit(visit, DefaultRootWindow(dpy), 0);
    return found;
}

// The window's origin is translated into root coordinates, and its size comes from its attributes,
// narrowed to the fields of XRectangle.
XRectangle onScreen(Display* dpy, Window w) {
    XWindowAttributes a{};
    XGetWindowAttributes(dpy, w, &a);
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &x, &y, &child);
    return {static_cast<short>(x), static_cast<short>(y), static_cast<unsigned short>(a.width),
            static_cast<unsigned short>(a.height)};
}

// Edges that only touch do not overlap: a at x 0 and 10 wide against b at x 10 gives 10 < 10,
// which is false.
bool overlap(const XRectangle& a, const XRectangle& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// first, last, rects and area get one entry per key that changed the window; keys without a change
// only raise silent. Counts and areas are kept as doubles so percentile can summarise them.
struct Program {
    std::string name;
    pid_t pid = 0;
    Window window = 0;
    Damage damage = 0;
    std::vector<double> first, last, rects, area;
    int silent = 0; // keys after which the window did not change
};

// damageEvent is the DAMAGE extension's event base; XDamageNotify is added to it to recognise its
// events.
struct Bench {
    Display* dpy = nullptr;
    int damageEvent = 0;
    int quietMs = 30;
    int stray = 0; // changes of the window that was not typed into
    bool trace = false;

    // WNOHANG polls without blocking; a child found dead is taken off g_children before fail, so
    // endChildren does not signal or wait for a pid that has already been reaped.
    void checkAlive(const Program& p) {
        if (waitpid(p.pid, nullptr, WNOHANG) == p.pid) {
            std::erase(g_children, p.pid);
            fail(p.name + " ended during the run");
        }
    }

    // Waits for the first damage event of `target` (up to `timeoutMs`) and then
    // until it has been quiet for quietMs. Returns times relative to t0.
    struct Change {
        double first = -1, last = -1;
        int rects = 0;
        long area = 0;
        std::string where; // the rectangles, for --verbose
    };
    // Drains every queued event and keeps only DAMAGE notifications. With a null target every
    // window counts, which is how settle uses it. Each change pushes the deadline to the last
    // change plus quiet: with quiet 30, changes at 2 and 9 ms return first 2 and last 9 at about
    // 39 ms.
    Change watch(const Program* target, double t0, double quiet, double timeoutMs) {
        Change c;
        const int fd = ConnectionNumber(dpy);
        for (;;) {
            while (XPending(dpy)) {
                XEvent e;
                XNextEvent(dpy, &e);
                if (e.type != damageEvent + XDamageNotify)
                    continue;
                const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
                const double t = nowMs() - t0;
                // A change on the other program's window is counted as stray and does not extend
                // the quiet period.
                if (target && d.damage != target->damage) {
                    ++stray;
                    continue;
                }
                if (c.first < 0)
                    c.first = t;
                c.last = t;
                ++c.rects;
                c.area += static_cast<long>(d.area.width) * d.area.height;
                if (trace) {
                    char r[64];
                    std::snprintf(r, sizeof r, " %dx%d+%d+%d@%.2f", d.area.width, d.area.height,
                                  d.area.x, d.area.y, t);
                    c.where += r;
                }
            }
            // Before any change the deadline is t0 plus timeoutMs; afterwards only the quiet
            // period after the latest change counts.
            const double until = c.last >= 0 ? t0 + c.last + quiet : t0 + timeoutMs;
            const double left = until - nowMs();
            if (left <= 0)
                return c;
            pollfd p{fd, POLLIN, 0};
            // poll sleeps until the server sends something; the added 1 ms stops a fraction below
            // one millisecond from truncating to a zero timeout and spinning.
            poll(&p, 1, static_cast<int>(left) + 1);
        }
    }

    // Any change on either window counts until both have been quiet for `quiet` ms.
    void settle(double quiet, double maxMs) {
        // Returns once a whole quiet period passes with no change on any window; after maxMs it
        // gives up without an error and the keys are timed anyway.
        const double end = nowMs() + maxMs;
        while (nowMs() < end) {
            if (watch(nullptr, nowMs(), quiet, quiet).first < 0)
                return;
        }
    }

    // XSync has the focus request handled before settling, so the redraws it causes are not
    // charged to the first key.
    void focus(const Program& p) {
        XSetInputFocus(dpy, p.window, RevertToPointerRoot, CurrentTime);
        XSync(dpy, False);
        settle(150, 3000);
    }

    void key(Program& p, KeySym sym) {
        // Press and release are only queued here; t0 is taken before XFlush sends them, so the
        // time includes the delivery.
        const KeyCode code = XKeysymToKeycode(dpy, sym);
        XTestFakeKeyEvent(dpy, code, True, 0);
        XTestFakeKeyEvent(dpy, code, False, 0);
        const double t0 = nowMs();
        XFlush(dpy);
        const Change c = watch(&p, t0, quietMs, 1000);
        // A key with no change within 1 s is counted as silent, and the program is checked, since
        // a window that has stopped changing may belong to a process that has ended.
        if (c.first < 0) {
            ++p.silent;
            checkAlive(p);
            return;
        }
        if (trace)
            std::fprintf(stderr, "%s %s first %.3f last %.3f rects %d px %ld:%s\n", p.name.c_str(),
                         XKeysymToString(sym), c.first, c.last, c.rects, c.area, c.where.c_str());
        p.first.push_back(c.first);
        p.last.push_back(c.last);
        p.rects.push_back(c.rects);
        p.area.push_back(static_cast<double>(c.area));
    }

    // Focus is set again for each word because the two programs take turns, and each letter is
    // erased with a backspace so the search box ends the word empty.
    void typeWord(Program& p, const char* word) {
        focus(p);
        const int silentBefore = p.silent;
        const std::size_t n = std::strlen(word);
        for (std::size_t i = 0; i < n; ++i)
            key(p, XStringToKeysym(std::string(1, word[i]).c_str()));
        for (std::size_t i = 0; i < n; ++i)
            key(p, XK_BackSpace);
        // Fails only while the program has never changed its window and every key of this word was
        // silent: "house" gives 10 silent keys. Once any key has changed the window, later silent
        // words are only counted.
        if (p.first.empty() && p.silent - silentBefore == static_cast<int>(2 * n))
            fail("keys typed into " + p.name +
                 " never changed its window: is its search box focused?");
    }
};

// Polls every 20 ms for up to 30 s. It waits until the process has exactly one viewable window
// and, when a title is given, until that window carries it; a process that exits first ends the
// run.
Window waitForWindow(Display* dpy, pid_t pid, const char* title, const char* what) {
    const double deadline = nowMs() + 30000;
    while (nowMs() < deadline) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::erase(g_children, pid);
            fail(std::string(what) + " ended before showing its window");
        }
        const std::vector<Shown> shown = shownWindows(dpy, pid);
        // the dictionary's window counts once the splash has gone
        if (shown.size() == 1 && (!title || shown[0].title == title))
            return shown[0].window;
        usleep(20000);
    }
    fail(std::string("no window of ") + what + " within 30 s");
}

// Columns: sample count, median, p95, p99 and maximum, in milliseconds.
void printRow(const char* name, const char* what, const std::vector<double>& ms) {
    std::printf("%-14s %-6s %6zu %8.2f %8.2f %8.2f %8.2f\n", name, what, ms.size(),
                percentile(ms, 50), percentile(ms, 95), percentile(ms, 99),
                ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()));
}

// Other work on the machine shows in the tails; printed so a reader can judge.
std::string loadAverage() {
    // An unreadable or unparsable /proc/loadavg leaves buf empty and prints 0.00 for each of the
    // three averages.
    char buf[64] = {};
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (!std::fgets(buf, sizeof buf, f))
            buf[0] = 0;
        std::fclose(f);
    }
    double one = 0, five = 0, fifteen = 0;
    std::sscanf(buf, "%lf %lf %lf", &one, &five, &fifteen);
    char out[64];
    std::snprintf(out, sizeof out, "%.2f %.2f %.2f", one, five, fifteen);
    return out;
}

} // namespace

int main(int argc, char** argv) {
    std::string quorvanePath = QUORVANE_EXE;
    std::string barePath = BARE_LINEEDIT_EXE;
    int rounds = 2;
    int quietMs = 30;
    bool verbose = false;
    // An unknown option, or one whose value is missing, prints the usage and returns 2. atoi gives
    // 0 for a non-number, so --rounds is raised to at least 1 and --quiet to at least 5 ms.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--quorvane" && hasValue)
            quorvanePath = argv[++i];
        else if (a == "--bare" && hasValue)
            barePath = argv[++i];
        else if (a == "--rounds" && hasValue)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (a == "--quiet" && hasValue)
            quietMs = std::max(5, std::atoi(argv[++i]));
        else if (a == "--verbose")
            verbose = true;
        else {
            std::fprintf(stderr, "usage: bench_keyscreen [--quorvane PATH] [--bare PATH] "
                                 "[--rounds N] [--quiet MS] [--verbose]\n");
            return 2;
        }
    }
    // Checked before anything is started, so a wrong path fails with no children to end.
    for (const std::string& path : {quorvanePath, barePath})
        if (access(path.c_str(), X_OK) != 0)
            fail("cannot run " + path + " (build it, or name it with --quorvane/--bare)");
    // Installed before Xvfb or either program is spawned, so an interrupt at any later point still
    // sends them SIGTERM.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as unset.
    const bool ownServer = !display || !*display;
    if (ownServer)
        startXvfb(verbose);
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy)
        fail(std::string("cannot open display ") + std::getenv("DISPLAY"));
    XSetErrorHandler(ignoreXError);
    XSetIOErrorHandler(lostServer);
    int event = 0, error = 0, major = 0, minor = 0;
    // XTest is needed to send both the fake keys and the pointer motion.
    if (!XTestQueryExtension(dpy, &event, &error, &major, &minor))
        fail("the X server has no XTest extension");
    Bench bench;
    bench.dpy = dpy;
    bench.quietMs = quietMs;
    bench.trace = verbose;
    if (!XDamageQueryExtension(dpy, &bench.damageEvent, &error))
        fail("the X server has no DAMAGE extension");

    // xcb even when the caller's environment asks for offscreen
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    Program quorvane;
    quorvane.name = "quorvane";
    Program bare;
    bare.name = "bare_lineedit";
    // Both programs are started before either window is waited for, so they start up side by side;
    // their output is hidden unless --verbose is given.
    bare.pid = spawn({barePath}, !verbose);
    quorvane.pid = spawn({quorvanePath}, !verbose);
    bare.window = waitForWindow(dpy, bare.pid, nullptr, "bare_lineedit");
    quorvane.window = waitForWindow(dpy, quorvane.pid, "Quorvane", "quorvane");

    // apart, so neither hides a part of the other
    const XRectangle q = onScreen(dpy, quorvane.window);
    // The four corners are tried in order, and the first one clear of the dictionary's window is
    // kept; with a 1920-pixel screen and a window 534 wide, the second corner is x 1386. If all
    // four overlap, the bottom-right corner stays and the check further down warns.
    XRectangle b = onScreen(dpy, bare.window);
    const int sw = DisplayWidth(dpy, DefaultScreen(dpy));
    const int sh = DisplayHeight(dpy, DefaultScreen(dpy));
    for (const auto& [x, y] :
         {std::pair{0, 0}, {sw - b.width, 0}, {0, sh - b.height}, {sw - b.width, sh - b.height}}) {
        b.x = static_cast<short>(x);
        b.y = static_cast<short>(y);
        if (!overlap(b, q))
            break;
    }
    XMoveWindow(dpy, bare.window, b.x, b.y);
    // the pointer rests outside both windows, so no hover redraws anything
    for (const auto& [x, y] : {std::pair{sw - 1, sh - 1}, {0, sh - 1}, {sw - 1, 0}, {0, 0}}) {
        const XRectangle spot{static_cast<short>(x), static_cast<short>(y), 1, 1};
        if (!overlap(spot, q) && !overlap(spot, b)) {
            // Screen -1 moves the pointer on the current screen.
            XTestFakeMotionEvent(dpy, -1, x, y, 0);
            break;
        }
    }
    // The move and the motion are handled by the server before the position is read back.
    XSync(dpy, False);
    if (overlap(onScreen(dpy, bare.window), q))
        std::fprintf(stderr, "bench_keyscreen: the two windows overlap; figures may be off\n");

    // Raw rectangles give one event per damaged area, unmerged, so the per-key counts and pixel
    // areas are what each program itself redrew. settle then waits out the redraws from placing
    // the windows before the first key.
    quorvane.damage = XDamageCreate(dpy, quorvane.window, XDamageReportRawRectangles);
    bare.damage = XDamageCreate(dpy, bare.window, XDamageReportRawRectangles);
    XSync(dpy, False);
    bench.settle(300, 5000);

    const std::string loadBefore = loadAverage();
    // word by word in turn, each program first every other word
    int keys = 0;
    // Even words go to the dictionary first and odd ones to the bare window first, so neither
    // program always types right after the other. keys counts presses per program: twice each
    // word's length, once for the letters and once for the backspaces.
    for (int r = 0; r < rounds; ++r) {
        for (std::size_t w = 0; w < std::size(kWords); ++w) {
            Program& a = w % 2 ? bare : quorvane;
            Program& other = w % 2 ? quorvane : bare;
            bench.typeWord(a, kWords[w]);
            bench.typeWord(other, kWords[w]);
            keys += static_cast<int>(2 * std::strlen(kWords[w]));
        }
    }

    std::printf("key -> screen under X (%s), %d keys per program, quiet after %d ms\n",
                ownServer ? "own Xvfb" : std::getenv("DISPLAY"), keys, quietMs);
    std::printf("%-14s %-6s %6s %8s %8s %8s %8s   (ms)\n", "program", "change", "n", "median",
                "p95", "p99", "max");
    for (const Program* p : {&quorvane, &bare}) {
        printRow(p->name.c_str(), "first", p->first);
        printRow(p->name.c_str(), "last", p->last);
    }
    // Gives 0 when the bare window's median is 0, which percentile returns for an empty sample,
    // instead of dividing by it.
    const auto ratio = [](const std::vector<double>& a, const std::vector<double>& b) {
        const double m = percentile(b, 50);
        return m > 0 ? percentile(a, 50) / m : 0.0;
    };
    std::printf("median ratio quorvane / bare: first %.2fx  last %.2fx   (target <= 1.5x; "
                "quorvane p95 <= 8 ms)\n",
                ratio(quorvane.first, bare.first), ratio(quorvane.last, bare.last));
    std::printf("median difference quorvane - bare: first %.2f ms  last %.2f ms\n",
                percentile(quorvane.first, 50) - percentile(bare.first, 50),
                percentile(quorvane.last, 50) - percentile(bare.last, 50));
    for (const Program* p : {&quorvane, &bare})
        std::printf("%-14s per key: median %.0f damage rects, %.0f px; keys with no change %d\n",
                    p->name.c_str(), percentile(p->rects, 50), percentile(p->area, 50), p->silent);
    std::printf("load average before %s, after %s\n", loadBefore.c_str(), loadAverage().c_str());
    // Printed only when the window not being typed into changed at some point.
    if (bench.stray)
        std::printf("changes of the other window while typing: %d\n", bench.stray);

    // The damage objects and the display are released before endChildren, which also stops the
    // Xvfb started here, since it is in g_children.
    XDamageDestroy(dpy, quorvane.damage);
    XDamageDestroy(dpy, bare.damage);
    XCloseDisplay(dpy);
    endChildren();
    return 0;
}
