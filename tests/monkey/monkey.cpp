// The random-input run: starts the dictionary on the X server in DISPLAY and,
// for a number of minutes, clicks, drags and types at random into both windows
// and their dialogs through XTest, changes the clipboard from other processes
// (xclip), minimises and restores. Meanwhile a watchdog pings the program
// (_NET_WM_PING, answered by its own event loop) and its resident memory is
// sampled every second. A program that ends by itself is checked and started
// again; at the end it is closed normally.
//
//   monkey --program PATH --logs DIR --minutes M [--seed S] [--rss-growth-mb N]
//          [--ping-timeout-ms T]
//
// Exit status 0: no crash, hang, memory growth past the bound or sanitizer
// report. tests/monkey/run.sh sets up the server, the environment and the
// sanitizer options.
#include "core/design/WindowDesign.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <random>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace quorvane;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- options, log

struct Options {
    std::string program, logs;
    double minutes = 2;
    std::uint64_t seed = 0;
    long rssGrowthMb = 200;
    int pingTimeoutMs = 10000;
};

FILE* g_actions = nullptr; // every action, for replaying a failure by hand
Clock::time_point g_start;

double secondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

void note(const char* fmt, ...) {
    if (!g_actions)
        return;
    std::fprintf(g_actions, "%9.3f ", secondsSince(g_start));
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(g_actions, fmt, ap);
    va_end(ap);
    std::fputc('\n', g_actions);
}

void say(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::printf("monkey: ");
    std::vprintf(fmt, ap);
    std::printf("\n");
    std::fflush(stdout);
    va_end(ap);
}

void sleepMs(int ms) {
    if (ms > 0)
        usleep(useconds_t(ms) * 1000);
}

int twips(int t) { return (t + 7) / 15; } // as the program rounds

// ---------------------------------------------------------------- random

std::mt19937_64 g_rng;

int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g_rng); }
bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(g_rng) < p; }

template <typename T> const T& pick(const std::vector<T>& v) {
    return v[size_t(uniform(0, int(v.size()) - 1))];
}

// ---------------------------------------------------------------- X

Display* dpy = nullptr;
Window root = 0;
int screenNo = 0;
int screenW = 0, screenH = 0;

struct Atoms {
    Atom wmProtocols, wmDelete, netWmPing, netWmPid, netWmName, utf8, wmState, netWmState,
        netWmStateModal, netActive, netWmType, typeSplash, typeTooltip;
} A;

void initAtoms() {
    auto a = [](const char* n) { return XInternAtom(dpy, n, False); };
    A = {a("WM_PROTOCOLS"),
         a("WM_DELETE_WINDOW"),
         a("_NET_WM_PING"),
         a("_NET_WM_PID"),
         a("_NET_WM_NAME"),
         a("UTF8_STRING"),
         a("WM_STATE"),
         a("_NET_WM_STATE"),
         a("_NET_WM_STATE_MODAL"),
         a("_NET_ACTIVE_WINDOW"),
         a("_NET_WM_WINDOW_TYPE"),
         a("_NET_WM_WINDOW_TYPE_SPLASH"),
         a("_NET_WM_WINDOW_TYPE_TOOLTIP")};
}

int ignoreXErrors(Display*, XErrorEvent*) { return 0; } // windows come and go under us

std::vector<unsigned long> longProperty(Window w, Atom prop, Atom type) {
    Atom actual;
    int format;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> out;
    if (XGetWindowProperty(dpy, w, prop, 0, 64, False, type, &actual, &format, &n, &after, &data) ==
            Success &&
        data && format == 32)
        out.assign(reinterpret_cast<unsigned long*>(data),
                   reinterpret_cast<unsigned long*>(data) + n);
    if (data)
        XFree(data);
    return out;
}

std::string titleOf(Window w) {
    Atom actual;
    int format;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    std::string s;
    if (XGetWindowProperty(dpy, w, A.netWmName, 0, 256, False, A.utf8, &actual, &format, &n, &after,
                           &data) == Success &&
        data)
        s.assign(reinterpret_cast<char*>(data), n);
    if (data)
        XFree(data);
    return s;
}

enum class Kind { Big, Mini, Splash, Settings, Export, About, Notice, OtherDialog, Popup, Tooltip };

const char* kindName(Kind k) {
    switch (k) {
    case Kind::Big: return "large window";
    case Kind::Mini: return "compact window";
    case Kind::Splash: return "splash";
    case Kind::Settings: return "settings";
    case Kind::Export: return "export";
    case Kind::About: return "about";
    case Kind::Notice: return "capture notice";
    case Kind::OtherDialog: return "other dialog";
    case Kind::Popup: return "popup";
    case Kind::Tooltip: return "tooltip";
    }
    return "?";
}

struct Win {
    Window id = 0;
    Kind kind = Kind::OtherDialog;
    int x = 0, y = 0, w = 0, h = 0; // client area on the root window
    bool viewable = false, iconic = false;
    std::string title;
};

Kind classify(Window w, bool overrideRedirect, const std::string& title, int width, int height) {
    const auto types = longProperty(w, A.netWmType, XA_ATOM);
    for (unsigned long t : types) {
        if (t == A.typeTooltip)
            return Kind::Tooltip;
        if (t == A.typeSplash)
            return Kind::Splash;
    }
    if (overrideRedirect)
        return Kind::Popup;
    if (title == "Quorvane")
        return Kind::Big;
    if (title == " Quorvane")
        return Kind::Mini;
    if (title == "Setting")
        return Kind::Settings;
    if (title == " Export Word")
        return Kind::Export;
    if (title.rfind("About", 0) == 0)
        return Kind::About;
    if (width == twips(6540) && height == twips(1965)) // untitled: Qt shows the program's name
        return Kind::Notice;
    return Kind::OtherDialog;
}

// Every top-level window of process `pid`, also inside the window manager's frames.
std::vector<Win> windowsOf(pid_t pid) {
    std::vector<Win> out;
    std::vector<std::pair<Window, int>> todo{{root, 0}};
    while (!todo.empty()) {
        auto [w, depth] = todo.back();
        todo.pop_back();
        Window r, parent, *kids = nullptr;
        unsigned n = 0;
        if (!XQueryTree(dpy, w, &r, &parent, &kids, &n))
            continue;
        for (unsigned i = 0; i < n; ++i) {
            const Window k = kids[i];
            const auto p = longProperty(k, A.netWmPid, XA_CARDINAL);
            if (p.empty() || pid_t(p[0]) != pid) {
                if (depth < 2)
                    todo.push_back({k, depth + 1});
                continue;
            }
            XWindowAttributes at;
            if (!XGetWindowAttributes(dpy, k, &at) || at.c_class == InputOnly)
                continue;
            Win win;
            win.id = k;
            win.w = at.width;
            win.h = at.height;
            win.viewable = at.map_state == IsViewable;
            Window child;
            XTranslateCoordinates(dpy, k, root, 0, 0, &win.x, &win.y, &child);
            const auto st = longProperty(k, A.wmState, A.wmState);
            win.iconic = !st.empty() && st[0] == IconicState;
            win.title = titleOf(k);
            win.kind = classify(k, at.override_redirect, win.title, at.width, at.height);
            out.push_back(win);
        }
        if (kids)
            XFree(kids);
    }
    return out;
}

void drainEvents() {
    while (XPending(dpy)) {
        XEvent e;
        XNextEvent(dpy, &e);
    }
}

void sendClientMessage(Window to, Window about, Atom type, long l0, long l1 = 0, long l2 = 0,
                       long mask = NoEventMask) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = about;
    e.xclient.message_type = type;
    e.xclient.format = 32;
    e.xclient.data.l[0] = l0;
    e.xclient.data.l[1] = l1;
    e.xclient.data.l[2] = l2;
    XSendEvent(dpy, to, False, mask, &e);
    XFlush(dpy);
}

void closeRequest(Window w) {
    sendClientMessage(w, w, A.wmProtocols, long(A.wmDelete), CurrentTime);
}

void activate(Window w) {
    sendClientMessage(root, w, A.netActive, 2, CurrentTime, 0,
                      SubstructureRedirectMask | SubstructureNotifyMask);
}

// ---------------------------------------------------------------- input

void moveTo(int x, int y) {
    XTestFakeMotionEvent(dpy, screenNo, std::clamp(x, 0, screenW - 1),
                         std::clamp(y, 0, screenH - 1), CurrentTime);
    XFlush(dpy);
}

void button(unsigned b, bool down) {
    XTestFakeButtonEvent(dpy, b, down, CurrentTime);
    XFlush(dpy);
}

void click(int x, int y, unsigned b = 1, int count = 1) {
    moveTo(x, y);
    sleepMs(uniform(5, 30));
    for (int i = 0; i < count; ++i) {
        button(b, true);
        sleepMs(uniform(10, 40));
        button(b, false);
        if (i + 1 < count)
            sleepMs(uniform(20, 60));
    }
}

void drag(int x0, int y0, int x1, int y1) {
    moveTo(x0, y0);
    sleepMs(20);
    button(1, true);
    const int steps = uniform(3, 15);
    for (int i = 1; i <= steps; ++i) {
        sleepMs(uniform(5, 40));
        moveTo(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
    }
    sleepMs(uniform(10, 60));
    button(1, false);
}

void key(KeySym sym, bool shift = false, bool ctrl = false) {
    const KeyCode code = XKeysymToKeycode(dpy, sym);
    if (!code)
        return;
    const KeyCode shiftCode = XKeysymToKeycode(dpy, XK_Shift_L);
    const KeyCode ctrlCode = XKeysymToKeycode(dpy, XK_Control_L);
    if (ctrl)
        XTestFakeKeyEvent(dpy, ctrlCode, True, CurrentTime);
    if (shift)
        XTestFakeKeyEvent(dpy, shiftCode, True, CurrentTime);
    XTestFakeKeyEvent(dpy, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy, code, False, CurrentTime);
    if (shift)
        XTestFakeKeyEvent(dpy, shiftCode, False, CurrentTime);
    if (ctrl)
        XTestFakeKeyEvent(dpy, ctrlCode, False, CurrentTime);
    XFlush(dpy);
}

// ---------------------------------------------------------------- counting

std::map<std::string, long> g_counts; // actions by kind
long g_total = 0;

void count(const std::string& kind) {
    ++g_counts[kind];
    ++g_total;
}

// Something seen or done within an action, not an action of its own.
void tally(const std::string& what, long n = 1) { g_counts[what] += n; }

// ---------------------------------------------------------------- the program

struct Program {
    pid_t pid = -1;
    Clock::time_point started;
    long startRssKb = 0, peakRssKb = 0;
    int menuBarPx = -1; // the large window's menu bar: its height less the client's
    Window pingTarget = 0;
    bool rssReported = false;
    std::map<Window, int> dialogActions; // actions spent in each open dialog
    Window popupShown = 0;               // the popup of the last round, to count each showing once
    std::optional<Clock::time_point> restoreAt;
    Window minimised = 0;
    // Its windows gone, the program saves and ends (the leak check at exit
    // takes a while): no pings then, but its memory is still sampled.
    std::optional<Clock::time_point> endingSince;
};

long rssKb(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

pid_t launch(const Options& o) {
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string log = o.logs + "/program.log";
        const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        const int null = open("/dev/null", O_RDONLY);
        dup2(null, 0);
        execl(o.program.c_str(), o.program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Runs a helper (xclip, gdb) to its end, its output to `out`.
int runHelper(const std::vector<std::string>& argv, const std::string& out,
              const std::string& input = {}) {
    int pipefd[2] = {-1, -1};
    if (!input.empty() && pipe(pipefd) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        if (pipefd[0] >= 0) {
            dup2(pipefd[0], 0);
            close(pipefd[0]);
            close(pipefd[1]);
        }
        std::vector<char*> args;
        for (const auto& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    if (pipefd[0] >= 0) {
        close(pipefd[0]);
        signal(SIGPIPE, SIG_IGN);
        size_t done = 0;
        while (done < input.size()) {
            const ssize_t n = write(pipefd[1], input.data() + done, input.size() - done);
            if (n <= 0)
                break;
            done += size_t(n);
        }
        close(pipefd[1]);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// ---------------------------------------------------------------- results

struct Results {
    int launches = 0, restarts = 0, crashes = 0, hangs = 0, rssFailures = 0, stuckDialogs = 0;
    long peakRssKb = 0, startRssKb = 0;
    double pingMaxMs = 0, pingSumMs = 0;
    long pings = 0;
    std::vector<std::string> failures;
    std::map<std::string, int> endings; // how the program ended by itself, by last action
} R;

void fail(const std::string& what) {
    R.failures.push_back(what);
    say("FAILURE: %s", what.c_str());
    note("FAILURE: %s", what.c_str());
}

std::string g_lastAction = "start";

// Exit status of an ended program: 0 is a normal end, anything else a crash.
void checkEnded(int status, const char* when) {
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return;
    ++R.crashes;
    char buf[200];
    if (WIFSIGNALED(status))
        std::snprintf(buf, sizeof buf, "program killed by signal %d %s (last action: %s)",
                      WTERMSIG(status), when, g_lastAction.c_str());
    else
        std::snprintf(buf, sizeof buf, "program exited with status %d %s (last action: %s)",
                      WEXITSTATUS(status), when, g_lastAction.c_str());
    fail(buf);
}

// ---------------------------------------------------------------- watchdog

long g_pingToken = 0x51000000;

// True while window `w` exists: the program destroys its windows only on its way out.
bool exists(Window w) {
    XWindowAttributes at;
    return XGetWindowAttributes(dpy, w, &at) != 0;
}

enum class Ping { Answered, Exited, Ending, TimedOut };

void sampleRss(const Options& o, Program& p, const char* phase);

Ping ping(const Options& o, Program& p, double& ms, int& status) {
    const int timeoutMs = o.pingTimeoutMs;
    const long token = ++g_pingToken;
    drainEvents();
    const auto t0 = Clock::now();
    sendClientMessage(p.pingTarget, p.pingTarget, A.wmProtocols, long(A.netWmPing), token,
                      long(p.pingTarget));
    while (true) {
        while (XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            if (e.type == ClientMessage && e.xclient.message_type == A.wmProtocols &&
                Atom(e.xclient.data.l[0]) == A.netWmPing && e.xclient.data.l[1] == token) {
                ms = secondsSince(t0) * 1000;
                return Ping::Answered;
            }
        }
        if (waitpid(p.pid, &status, WNOHANG) == p.pid)
            return Ping::Exited;
        sampleRss(o, p, "running");
        if (secondsSince(t0) * 1000 > timeoutMs)
            return exists(p.pingTarget) ? Ping::TimedOut : Ping::Ending;
        pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
        poll(&fd, 1, 20);
    }
}

// ---------------------------------------------------------------- clipboard

const std::vector<std::string> kEnglish = {"water",  "book",  "house", "tree", "music", "apple",
                                           "mother", "bread", "sun",   "good", "a",     "zebra",
                                           "run",    "Water", "HOUSE", "the",  "x"};
const std::vector<std::string> kArmenian = {"տուն", "գիրք", "ջուր", "մայր", "հաց", "արև",
                                            "ծառ",  "Տուն", "ա",    "երգ",  "լավ", "քաղաք"};

void changeClipboard(const Options& o) {
    std::string text;
    std::string type = "UTF8_STRING";
    std::string kind;
    switch (uniform(0, 9)) {
    case 0:
    case 1:
    case 2: text = pick(kEnglish), kind = "English word"; break;
    case 3:
    case 4: text = pick(kArmenian), kind = "Armenian word"; break;
    case 5:
        for (int n = uniform(200, 40000); n > 0; --n)
            text += (chance(0.5) ? pick(kEnglish) : pick(kArmenian)) + (chance(0.1) ? "\n" : " ");
        kind = "long text";
        break;
    case 6:
        for (int n = uniform(1, 4000); n > 0; --n)
            text += char(uniform(0, 255));
        kind = "binary junk";
        if (chance(0.3))
            type = chance(0.5) ? "STRING" : "image/png";
        break;
    case 7: kind = "empty"; break;
    case 8:
        text = std::string(size_t(uniform(1, 3)), ' ') + pick(kEnglish) + "\t\r\n";
        kind = "word in blanks";
        break;
    default:
        text = pick(kEnglish) + " " + pick(kArmenian);
        kind = "mixed";
        break;
    }
    note("clipboard <- %s (%zu bytes, %s)", kind.c_str(), text.size(), type.c_str());
    count("clipboard change (xclip)");
    // xclip leaves a copy of itself owning the selection until another takes it
    runHelper({"xclip", "-selection", "clipboard", "-t", type, "-i"}, o.logs + "/xclip.log",
              text.empty() ? std::string() : text);
    if (text.empty())
        runHelper({"xclip", "-selection", "clipboard", "-t", type, "-i", "/dev/null"},
                  o.logs + "/xclip.log");
}

// ---------------------------------------------------------------- windows' actions

struct Target {
    std::string name;
    int left, top, width, height; // twips, client area
};

// The controls of a design, its toolbar and keys, as places to aim at.
std::vector<Target> targetsOf(const WindowDesign& d) {
    std::vector<Target> t;
    for (const ControlDesign& c : d.controls) {
        if (c.kind == ControlKind::WordDataBox)
            continue; // never shown
        std::string n = c.name;
        if (c.index >= 0)
            n += "(" + std::to_string(c.index) + ")";
        t.push_back({n, c.left, c.top, c.width, c.height});
    }
    for (const KeyRect& k : d.keys)
        t.push_back({"key " + std::to_string(k.index), k.left, k.top, k.width, k.height});
    return t;
}

const ControlDesign* control(const WindowDesign& d, const char* name, int index = -1) {
    for (const ControlDesign& c : d.controls)
        if (std::strcmp(c.name, name) == 0 && c.index == index)
            return &c;
    return nullptr;
}

struct Aim {
    const Win& w;
    int top; // the client area's top below the menu bar

    int px(int t) const { return w.x + twips(t); }
    int py(int t) const { return w.y + top + twips(t); }
    // A random point of a design rectangle, inside its border.
    std::pair<int, int> in(int l, int t, int wd, int ht) const {
        const int x0 = px(l), y0 = py(t), x1 = px(l + wd) - 1, y1 = py(t + ht) - 1;
        const int mx = std::min(2, (x1 - x0) / 3), my = std::min(2, (y1 - y0) / 3);
        return {uniform(x0 + mx, std::max(x0 + mx, x1 - mx)),
                uniform(y0 + my, std::max(y0 + my, y1 - my))};
    }
    std::pair<int, int> in(const ControlDesign& c) const {
        return in(c.left, c.top, c.width, c.height);
    }
};

const WindowDesign& designOf(const Win& w) {
    return w.kind == Kind::Big ? largeWindowDesign() : compactWindowDesign();
}

bool keyboardOpen(const Win& w, const Program& p) {
    const WindowDesign& d = designOf(w);
    const int top = w.kind == Kind::Big ? std::max(0, p.menuBarPx) : 0;
    return w.h - top > twips(d.clientHeight) + 40;
}

void clickWith(const std::pair<int, int>& at, const std::string& what) {
    const int r = uniform(0, 99);
    if (r < 75) {
        click(at.first, at.second);
        note("click %s at %d,%d", what.c_str(), at.first, at.second);
        count("left click");
    } else if (r < 90) {
        click(at.first, at.second, 1, 2);
        note("double-click %s at %d,%d", what.c_str(), at.first, at.second);
        count("double-click");
    } else {
        click(at.first, at.second, 3);
        note("right click %s at %d,%d", what.c_str(), at.first, at.second);
        count("right click");
    }
}

const std::vector<KeySym> kNavigation = {XK_Left,   XK_Right,     XK_Up,     XK_Down, XK_Prior,
                                         XK_Next,   XK_Home,      XK_End,    XK_Tab,  XK_Return,
                                         XK_Escape, XK_BackSpace, XK_Delete, XK_space};

const char* keyName(KeySym s) {
    const char* n = XKeysymToString(s);
    return n ? n : "?";
}

// A few keys typed wherever the focus is: letters, moves, edits, seldom Ctrl+E.
void typeKeys(int n) {
    std::string typed;
    for (int i = 0; i < n; ++i) {
        const int r = uniform(0, 999);
        if (r < 600) {
            const bool shift = chance(0.1);
            key(XK_a + uniform(0, 25), shift);
            typed += shift ? "A" : "a";
        } else if (r < 995) {
            const KeySym s = pick(kNavigation);
            const bool shift = s == XK_Tab && chance(0.3);
            key(s, shift);
            typed += std::string(" <") + (shift ? "Shift+" : "") + keyName(s) + ">";
        } else if (r < 998) {
            key(XK_v, false, true); // paste what another program copied
            typed += " <Ctrl+V>";
        } else {
            key(XK_e, false, true); // the Exit menu item: ends the program
            typed += " <Ctrl+E>";
            count("Ctrl+E");
        }
        sleepMs(uniform(0, 25));
    }
    note("keys: %s", typed.c_str());
    count("keys typed");
    tally("keystrokes (in those)", n);
}

void ensureFocus(const Win& w) {
    Window focus;
    int revert;
    XGetInputFocus(dpy, &focus, &revert);
    if (focus != w.id)
        activate(w.id);
}

// One action in a dictionary window.
void mainWindowAction(const Options& o, Program& p, const Win& w) {
    const WindowDesign& d = designOf(w);
    if (w.kind == Kind::Big) {
        const int top = w.h - twips(d.clientHeight);
        if (p.menuBarPx < 0 || (top >= 0 && top < p.menuBarPx))
            p.menuBarPx = top; // seen folded first, at the start
    }
    const Aim aim{w, w.kind == Kind::Big ? std::max(0, p.menuBarPx) : 0};
    static const std::vector<Target> bigTargets = targetsOf(largeWindowDesign());
    static const std::vector<Target> miniTargets = targetsOf(compactWindowDesign());
    const auto& targets = w.kind == Kind::Big ? bigTargets : miniTargets;
    auto clickControl = [&](const char* name, int index, const char* what) {
        if (const ControlDesign* c = control(d, name, index)) {
            const auto at = aim.in(*c);
            click(at.first, at.second);
            note("%s: click %s(%d) at %d,%d", what, name, index, at.first, at.second);
        }
    };

    static const std::vector<std::pair<std::string, int>> weights = {
        {"control", 24}, {"window point", 6}, {"screen point", 2}, {"typing", 14},
        {"armenian", 8}, {"tab", 5},          {"slide", 5},        {"window change", 3},
        {"capture", 5},  {"clipboard", 10},   {"dialog", 5},       {"web page", 1},
        {"menu", 4},     {"minimise", 2},     {"list keys", 4}};
    static const int sum = [] {
        int s = 0;
        for (const auto& [k, v] : weights)
            s += v;
        return s;
    }();
    int r = uniform(0, sum - 1);
    std::string kind;
    for (const auto& [k, v] : weights) {
        if (r < v) {
            kind = k;
            break;
        }
        r -= v;
    }
    g_lastAction = kind + " in the " + kindName(w.kind);

    if (kind == "control") {
        const Target& t = pick(targets);
        clickWith(aim.in(t.left, t.top, t.width, t.height), t.name);
        count("control click");
    } else if (kind == "window point") {
        clickWith({uniform(w.x, w.x + w.w - 1), uniform(w.y, w.y + w.h - 1)}, "window point");
        count("random point in window");
    } else if (kind == "screen point") {
        clickWith({uniform(0, screenW - 1), uniform(0, screenH - 1)}, "screen point");
        count("random point on screen");
    } else if (kind == "typing") {
        if (chance(0.7))
            clickControl("Txt_Words", -1, "search box");
        ensureFocus(w);
        typeKeys(uniform(1, 12));
    } else if (kind == "list keys" && w.kind == Kind::Big) {
        clickControl("ListViewEnglish", -1, "list");
        typeKeys(uniform(1, 8));
    } else if (kind == "armenian") {
        if (chance(0.5))
            clickControl("Cmd_Tab", 1, "to Armenian");
        if (!keyboardOpen(w, p)) {
            clickControl("Cmd_Toolbar", 6, "keyboard open");
            sleepMs(uniform(300, 900));
            return count("keyboard toggle");
        }
        std::string keys;
        for (int n = uniform(1, 8); n > 0; --n) {
            const KeyRect& k = d.keys[size_t(uniform(0, int(d.keys.size()) - 1))];
            const auto at = aim.in(k.left, k.top, k.width, k.height);
            click(at.first, at.second);
            keys += " " + std::to_string(k.index);
            sleepMs(uniform(10, 80));
        }
        note("on-screen keys:%s", keys.c_str());
        count("on-screen keyboard keys");
    } else if (kind == "tab") {
        clickControl("Cmd_Tab", uniform(0, 1), "direction");
        count("direction tab");
    } else if (kind == "slide") {
        clickControl("Cmd_Tab", 1, "to Armenian");
        sleepMs(uniform(20, 150));
        for (int n = uniform(2, 4); n > 0; --n) { // again while it slides
            clickControl("Cmd_Toolbar", 6, "keyboard");
            sleepMs(uniform(0, 350));
        }
        count("keyboard toggle during slide");
    } else if (kind == "window change") {
        clickControl("Cmd_Toolbar", 0, "window change");
        count("window change");
    } else if (kind == "capture") {
        clickControl("Cmd_Toolbar", 2, "capture");
        count("capture on/off");
        if (chance(0.5))
            changeClipboard(o);
    } else if (kind == "clipboard") {
        changeClipboard(o);
    } else if (kind == "dialog") {
        static const int dialogs[] = {1, 3, 5};
        clickControl("Cmd_Toolbar", dialogs[uniform(0, 2)], "dialog");
        count("dialog opened");
    } else if (kind == "web page") {
        clickControl("Cmd_Toolbar", w.kind == Kind::Big && chance(0.5) ? 7 : 4, "web page");
        count("web page");
    } else if (kind == "menu" && w.kind == Kind::Big && p.menuBarPx > 0) {
        const int x = w.x + uniform(2, 170), y = w.y + uniform(2, p.menuBarPx - 2);
        click(x, y);
        note("menu bar at %d,%d", x, y);
        count("menu bar");
    } else if (kind == "minimise") {
        XIconifyWindow(dpy, w.id, screenNo);
        XFlush(dpy);
        p.minimised = w.id;
        p.restoreAt = Clock::now() + std::chrono::milliseconds(uniform(100, 3000));
        note("minimise %s", kindName(w.kind));
        count("minimise");
    } else {
        clickWith(aim.in(0, 0, d.clientWidth, d.clientHeight), "client area");
        count("control click");
    }
}

struct DialogSpot {
    const char* name;
    int x, y, w, h; // pixels in the dialog
    bool closes = false;
};

// Places in the dialogs, in pixels from their designs' twips (SettingsDialog.cpp,
// ExportDialog.cpp, AboutBox.cpp, CaptureNotice.cpp); the closing ones are used sparingly.
const std::vector<DialogSpot> kSettingsSpots = {
    {"Sounds tab", 12, 10, 55, 16},           {"Appearance tab", 78, 12, 80, 14},
    {"sound check box", 52, 272, 200, 116},   {"colour slider 0", 40, 82, 320, 12},
    {"colour slider 1", 40, 146, 320, 12},    {"colour slider 2", 40, 210, 320, 12},
    {"colour strip 0", 40, 102, 325, 6},      {"colour strip 1", 40, 166, 325, 6},
    {"colour strip 2", 40, 230, 325, 6},      {"size slider", 30, 308, 200, 12},
    {"text colour slider", 40, 361, 320, 12}, {"text colour strip", 40, 381, 325, 6},
    {"style box", 262, 303, 100, 15},         {"Reset", 12, 428, 80, 16},
    {"OK", 219, 428, 80, 16, true},           {"Cancel", 315, 428, 80, 16, true}};
const std::vector<DialogSpot> kExportSpots = {{"To Clipboard", 64, 28, 90, 12},
                                              {"To Notepade", 64, 68, 90, 12},
                                              {"Export", 98, 114, 76, 20, true}};
const std::vector<DialogSpot> kAboutSpots = {{"site address", 72, 153, 150, 14},
                                             {"OK", 346, 226, 92, 20, true}};
const std::vector<DialogSpot> kNoticeSpots = {{"Close", 322, 98, 100, 20, true}};

const std::vector<KeySym> kDialogKeys = {XK_Left, XK_Right, XK_Up,  XK_Down,  XK_Prior,  XK_Next,
                                         XK_Home, XK_End,   XK_Tab, XK_space, XK_Escape, XK_Return};

// One action in an open dialog; after a while it is closed.
void dialogAction(Program& p, const Win& w) {
    int& spent = p.dialogActions[w.id];
    if (++spent == 1)
        tally(std::string("shown: ") + kindName(w.kind));
    g_lastAction = std::string("action in the ") + kindName(w.kind) + " dialog";
    const std::vector<DialogSpot>* spots = nullptr;
    switch (w.kind) {
    case Kind::Settings: spots = &kSettingsSpots; break;
    case Kind::Export: spots = &kExportSpots; break;
    case Kind::About: spots = &kAboutSpots; break;
    case Kind::Notice: spots = &kNoticeSpots; break;
    default: break;
    }
    ensureFocus(w);
    // long enough open: closed by one of its ways, a stubborn one by its frame's close box
    const int patience = w.kind == Kind::Settings ? 30 : 6;
    if (spent > patience && chance(0.3)) {
        const int r = uniform(0, 9);
        if (spent > 4 * patience) {
            closeRequest(w.id);
            note("close request to %s", kindName(w.kind));
            if (spent > 8 * patience && spent % 50 == 0) {
                ++R.stuckDialogs;
                note("dialog %s does not close", kindName(w.kind));
            }
        } else if (r < 4 || !spots) {
            key(XK_Escape);
            note("Escape in %s", kindName(w.kind));
        } else if (r < 8) {
            std::vector<DialogSpot> closers;
            for (const auto& s : *spots)
                if (s.closes)
                    closers.push_back(s);
            const DialogSpot& s = pick(closers);
            const int x = w.x + uniform(s.x, s.x + s.w), y = w.y + uniform(s.y, s.y + s.h);
            click(x, y);
            note("%s: click %s at %d,%d", kindName(w.kind), s.name, x, y);
        } else {
            closeRequest(w.id);
            note("close box of %s", kindName(w.kind));
        }
        count("dialog closed");
        return;
    }
    const int r = uniform(0, 99);
    if (spots && r < 55) {
        std::vector<DialogSpot> open;
        for (const auto& s : *spots)
            if (!s.closes || chance(0.15))
                open.push_back(s);
        if (open.empty()) // a dialog with nothing but its closing button
            open = *spots;
        const DialogSpot& s = pick(open);
        const int x = w.x + uniform(s.x, s.x + s.w), y = w.y + uniform(s.y, s.y + s.h);
        if (std::strstr(s.name, "slider") && chance(0.8)) {
            const int x1 = w.x + uniform(s.x - 20, s.x + s.w + 20);
            drag(x, y, x1, y + uniform(-8, 8));
            note("%s: drag %s from %d,%d to %d", kindName(w.kind), s.name, x, y, x1);
            count("slider drag");
        } else {
            click(x, y);
            note("%s: click %s at %d,%d", kindName(w.kind), s.name, x, y);
            count(std::string("click in dialog"));
        }
    } else if (r < 80) {
        const KeySym s = pick(kDialogKeys);
        if ((s == XK_Escape || s == XK_Return) && spent < 3)
            return; // let it live a little
        key(s);
        note("%s: key %s", kindName(w.kind), keyName(s));
        count("key in dialog");
    } else if (r < 95) {
        clickWith({uniform(w.x, w.x + w.w - 1), uniform(w.y, w.y + w.h - 1)}, "dialog point");
        count("random point in dialog");
    } else {
        clickWith({uniform(0, screenW - 1), uniform(0, screenH - 1)}, "screen point");
        count("random point on screen");
    }
}

void popupAction(const Win& w) {
    g_lastAction = "action in a popup";

    const int r = uniform(0, 99);
    if (r < 60) {
        const int x = uniform(w.x + 2, w.x + std::max(2, w.w - 3));
        const int y = uniform(w.y + 2, w.y + std::max(2, w.h - 3));
        click(x, y);
        note("popup: click at %d,%d", x, y);
        count("popup click");
    } else if (r < 90) {
        static const std::vector<KeySym> keys = {XK_Down,   XK_Up,    XK_Return,
                                                 XK_Escape, XK_Right, XK_Left};
        const KeySym s = pick(keys);
        key(s);
        note("popup: key %s", keyName(s));
        count("popup key");
    } else {
        key(XK_Escape);
        note("popup: Escape");
        count("popup key");
    }
}

// ---------------------------------------------------------------- run

void dumpStacks(pid_t pid, const Options& o) {
    if (access("/usr/bin/gdb", X_OK) != 0)
        return;
    const std::string out = o.logs + "/hang-" + std::to_string(pid) + ".txt";
    runHelper({"gdb", "-batch", "-p", std::to_string(pid), "-ex", "thread apply all bt"}, out);
    say("stacks of the hung program: %s", out.c_str());
}

void stop(Program& p) {
    if (p.pid <= 0)
        return;
    kill(p.pid, SIGKILL);
    int status;
    waitpid(p.pid, &status, 0);
    p.pid = -1;
}

FILE* g_rssTrace = nullptr; // seconds, pid, resident kB, phase: the memory curve of the run
Clock::time_point g_lastRss;

// Takes a sample of the program's resident memory once a second, in every phase of its
// life (starting, running, ending), and applies the bound to each sample taken after the
// baseline (the first sample once the large window shows); every wait of the driver calls it.
void sampleRss(const Options& o, Program& p, const char* phase) {
    if (p.pid <= 0 || secondsSince(g_lastRss) < 1)
        return;
    g_lastRss = Clock::now();
    const long kb = rssKb(p.pid);
    if (kb <= 0)
        return; // gone, or a zombie
    if (g_rssTrace) {
        std::fprintf(g_rssTrace, "%.0f\t%d\t%ld\t%s\n", secondsSince(g_start), int(p.pid), kb,
                     phase);
        std::fflush(g_rssTrace);
    }
    p.peakRssKb = std::max(p.peakRssKb, kb);
    R.peakRssKb = std::max(R.peakRssKb, kb);
    if (p.startRssKb > 0 && !p.rssReported && kb > p.startRssKb + o.rssGrowthMb * 1024) {
        p.rssReported = true;
        ++R.rssFailures;
        char buf[200];
        std::snprintf(buf, sizeof buf,
                      "resident memory %ld MB, started at %ld MB: grew past %ld MB (%s)", kb / 1024,
                      p.startRssKb / 1024, o.rssGrowthMb, phase);
        fail(buf);
    }
}

// Starts the program and waits for its large window; false when it never comes.
bool start(const Options& o, Program& p) {
    p = Program{};
    p.pid = launch(o);
    p.started = Clock::now();
    ++R.launches;
    note("launch pid %d", int(p.pid));
    while (secondsSince(p.started) < 120) {
        int status;
        if (waitpid(p.pid, &status, WNOHANG) == p.pid) {
            p.pid = -1;
            checkEnded(status, "while starting");
            return false;
        }
        sampleRss(o, p, "starting");
        for (const Win& w : windowsOf(p.pid))
            if (w.kind == Kind::Big && w.viewable) {
                p.pingTarget = w.id;
                sleepMs(1000);
                p.startRssKb = rssKb(p.pid);
                R.startRssKb = std::max(R.startRssKb, p.startRssKb);
                note("started in %.1f s, RSS %ld kB", secondsSince(p.started), p.startRssKb);
                return true;
            }
        drainEvents();
        sleepMs(100);
    }
    fail("the large window did not appear within 120 s");
    stop(p);
    return false;
}

// Closes dialogs and popups, then the dictionary by its window's close box; the
// settings are saved on the way out. True when it ended with status 0.
bool closeNormally(const Options& o, Program& p) {
    for (int round = 0; round < 60; ++round) {
        int status;
        sampleRss(o, p, "closing");
        if (waitpid(p.pid, &status, WNOHANG) == p.pid) {
            p.pid = -1;
            checkEnded(status, "at the end");
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        const auto wins = windowsOf(p.pid);
        const Win* main = nullptr;
        const Win* other = nullptr;
        const Win* iconic = nullptr;
        for (const Win& w : wins) {
            if ((w.kind == Kind::Big || w.kind == Kind::Mini) && w.viewable)
                main = &w;
            else if ((w.kind == Kind::Big || w.kind == Kind::Mini) && w.iconic)
                iconic = &w;
            else if (w.viewable && w.kind != Kind::Tooltip)
                other = &w;
        }
        if (other) {
            if (other->kind != Kind::Popup)
                activate(other->id);
            sleepMs(100);
            key(XK_Escape);
            if (round > 10 && other->kind != Kind::Popup)
                closeRequest(other->id);
        } else if (main) {
            closeRequest(main->id);
            note("close request to the %s at the end", kindName(main->kind));
            const auto t0 = Clock::now();
            while (secondsSince(t0) < 120) {
                if (waitpid(p.pid, &status, WNOHANG) == p.pid) {
                    p.pid = -1;
                    checkEnded(status, "at the end");
                    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
                }
                sampleRss(o, p, "ending");
                sleepMs(100);
            }
        } else if (iconic) {
            activate(iconic->id);
        }
        sleepMs(500);
    }
    fail("the program did not end when its window was closed");
    stop(p);
    return false;
}

std::vector<std::string> sanitizerReports(const Options& o) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(o.logs)) {
        const std::string n = e.path().filename().string();
        if ((n.rfind("asan.", 0) == 0 || n.rfind("ubsan.", 0) == 0) && fs::file_size(e.path()) > 0)
            found.push_back(e.path().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

int usage() {
    std::fprintf(stderr, "usage: monkey --program PATH --logs DIR --minutes M [--seed S] "
                         "[--rss-growth-mb N] [--ping-timeout-ms T]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    o.seed = std::random_device{}() ^ (std::uint64_t(time(nullptr)) << 20);
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--program")
            o.program = v;
        else if (a == "--logs")
            o.logs = v;
        else if (a == "--minutes")
            o.minutes = std::atof(v.c_str());
        else if (a == "--seed")
            o.seed = std::strtoull(v.c_str(), nullptr, 10);
        else if (a == "--rss-growth-mb")
            o.rssGrowthMb = std::atol(v.c_str());
        else if (a == "--ping-timeout-ms")
            o.pingTimeoutMs = std::atoi(v.c_str());
        else
            return usage();
    }
    if (o.program.empty() || o.logs.empty() || o.minutes <= 0)
        return usage();
    g_rng.seed(o.seed);
    g_start = Clock::now();
    g_actions = std::fopen((o.logs + "/actions.log").c_str(), "w");
    g_rssTrace = std::fopen((o.logs + "/rss.tsv").c_str(), "w");
    say("seed %llu, %.1f minutes (replay: --seed %llu)", (unsigned long long)o.seed, o.minutes,
        (unsigned long long)o.seed);

    dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        say("cannot open the display");
        return 2;
    }
    int ev, er, maj, min;
    if (!XTestQueryExtension(dpy, &ev, &er, &maj, &min)) {
        say("the X server has no XTest");
        return 2;
    }
    XSetErrorHandler(ignoreXErrors);
    screenNo = DefaultScreen(dpy);
    root = RootWindow(dpy, screenNo);
    screenW = DisplayWidth(dpy, screenNo);
    screenH = DisplayHeight(dpy, screenNo);
    initAtoms();
    // the program answers a ping on the root window
    XSelectInput(dpy, root, StructureNotifyMask | SubstructureNotifyMask);

    Program p;
    const auto deadline = g_start + std::chrono::milliseconds(long(o.minutes * 60000));
    auto lastPing = Clock::now();
    Clock::time_point lastMainSeen = Clock::now();
    bool ok = start(o, p);
    if (!ok && !start(o, p)) {
        say("the program does not start");
        return 1;
    }
    lastMainSeen = Clock::now();
    while (Clock::now() < deadline) {
        int status;
        if (p.pid > 0 && waitpid(p.pid, &status, WNOHANG) == p.pid) {
            p.pid = -1;
            note("program ended by itself after: %s", g_lastAction.c_str());
            checkEnded(status, "by itself");
            ++R.endings[g_lastAction];
        }
        if (p.pid <= 0) {
            ++R.restarts;
            if (!start(o, p)) {
                if (!start(o, p))
                    break;
            }
            lastMainSeen = Clock::now();
            continue;
        }
        if (p.endingSince || !exists(p.pingTarget)) {
            if (!p.endingSince) {
                p.endingSince = Clock::now();
                note("the program's windows are gone: it is ending");
            }
            sampleRss(o, p, "ending");
            if (secondsSince(*p.endingSince) > 120) {
                fail("the program did not end within 120 s of closing its windows (last action: " +
                     g_lastAction + ")");
                dumpStacks(p.pid, o);
                stop(p);
            }
            sleepMs(50);
            continue;
        }
        sampleRss(o, p, "running");
        if (secondsSince(lastPing) >= 2) {
            double ms = 0;
            const Ping r = ping(o, p, ms, status);
            lastPing = Clock::now();
            if (r == Ping::Answered) {
                R.pingMaxMs = std::max(R.pingMaxMs, ms);
                R.pingSumMs += ms;
                ++R.pings;
                if (ms > 2000)
                    note("slow ping answer: %.0f ms", ms);
            } else if (r == Ping::Ending) {
                continue;
            } else if (r == Ping::Exited) {
                p.pid = -1;
                note("program ended by itself after: %s", g_lastAction.c_str());
                checkEnded(status, "by itself");
                ++R.endings[g_lastAction];
                continue;
            } else {
                ++R.hangs;
                fail("the program did not answer a ping within " + std::to_string(o.pingTimeoutMs) +
                     " ms (last action: " + g_lastAction + ")");
                dumpStacks(p.pid, o);
                stop(p);
                continue;
            }
        }
        drainEvents();

        const auto wins = windowsOf(p.pid);
        const Win *main = nullptr, *dialog = nullptr, *popup = nullptr, *iconic = nullptr;
        for (const Win& w : wins) {
            if (!w.viewable) {
                if ((w.kind == Kind::Big || w.kind == Kind::Mini) && w.iconic)
                    iconic = &w;
                continue;
            }
            switch (w.kind) {
            case Kind::Big:
            case Kind::Mini: main = &w; break;
            case Kind::Popup: popup = &w; break;
            case Kind::Tooltip:
            case Kind::Splash: break;
            default: dialog = &w; break;
            }
        }
        for (auto it = p.dialogActions.begin(); it != p.dialogActions.end();)
            it = (dialog && it->first == dialog->id) ? std::next(it) : p.dialogActions.erase(it);
        if (main || dialog)
            lastMainSeen = Clock::now();
        if (popup && popup->id != p.popupShown)
            tally("shown: popup (menu, list)");
        p.popupShown = popup ? popup->id : 0;

        if (p.restoreAt && Clock::now() >= *p.restoreAt) {
            p.restoreAt.reset();
            if (chance(0.5)) {
                activate(p.minimised);
                note("restore by activation");
            } else {
                XMapWindow(dpy, p.minimised);
                XFlush(dpy);
                note("restore by map");
            }
            count("restore");
        } else if (popup) {
            popupAction(*popup);
        } else if (dialog) {
            dialogAction(p, *dialog);
        } else if (main) {
            mainWindowAction(o, p, *main);
        } else if (p.restoreAt) {
            if (chance(0.3))
                changeClipboard(o); // copied while minimised
        } else if (iconic && secondsSince(lastMainSeen) > 1) {
            activate(iconic->id);
            note("restore the %s by activation", kindName(iconic->kind));
            count("restore");
        } else if (secondsSince(lastMainSeen) > 60) {
            fail("no window of the program shown for 60 s (last action: " + g_lastAction + ")");
            dumpStacks(p.pid, o);
            stop(p);
            continue;
        }
        XSync(dpy, False);
        sleepMs(uniform(15, 90));
    }

    if (p.pid > 0) {
        note("closing at the end");
        closeNormally(o, p);
    }
    const auto reports = sanitizerReports(o);
    for (const auto& r : reports)
        fail("sanitizer report: " + r);

    const double minutes = secondsSince(g_start) / 60;
    std::printf("\n==== random-input run: seed %llu ====\n", (unsigned long long)o.seed);
    std::printf("minutes: %.1f   actions: %ld (%.1f a second)\n", minutes, g_total,
                g_total / (minutes * 60));
    for (const auto& [k, v] : g_counts)
        std::printf("  %-32s %ld\n", k.c_str(), v);
    std::printf("launches: %d   restarts: %d\n", R.launches, R.restarts);
    for (const auto& [k, v] : R.endings)
        std::printf("  ended by itself after %-40s %d\n", (k + ":").c_str(), v);
    std::printf("crashes: %d   hangs: %d   memory-bound failures: %d   dialogs that would not "
                "close: %d\n",
                R.crashes, R.hangs, R.rssFailures, R.stuckDialogs);
    std::printf("sanitizer reports: %zu\n", reports.size());
    std::printf("RSS: after the splash %ld MB, peak %ld MB (bound: start + %ld MB)\n",
                R.startRssKb / 1024, R.peakRssKb / 1024, o.rssGrowthMb);
    std::printf("watchdog: %ld pings, answer mean %.1f ms, max %.1f ms (timeout %d ms)\n", R.pings,
                R.pings ? R.pingSumMs / R.pings : 0.0, R.pingMaxMs, o.pingTimeoutMs);
    if (!R.failures.empty()) {
        std::printf("FAILED (%zu):\n", R.failures.size());
        for (const auto& f : R.failures)
            std::printf("  %s\n", f.c_str());
        std::printf("replay: tests/monkey/run.sh %.0f %llu\n", o.minutes,
                    (unsigned long long)o.seed);
    } else {
        std::printf("PASSED\n");
    }
    if (g_actions)
        std::fclose(g_actions);
    if (g_rssTrace)
        std::fclose(g_rssTrace);
    XCloseDisplay(dpy);
    return R.failures.empty() ? 0 : 1;
}
