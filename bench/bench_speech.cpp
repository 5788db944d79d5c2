// Pronounce Word in the running dictionary, on a real X server and a real sound
// server. XTest types a headword into the large window and presses F5; the
// program (QUORVANE_SOUND_TRACE) says when the word's first samples were handed
// to the sound server, and the sink's monitor hears them. Then, while words are
// spoken one after another, a window manager's pings and how long they wait.
//   bash tests/x11/with-xvfb.sh bash tests/platform/with-null-sink.sh
//       build/bench/bench_speech [ROUNDS]
// The first round loads espeak-ng and the PulseAudio client and is shown apart.
#include "BenchStats.h"
#include "SoundRecorder.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

// after Qt: Xlib's macros (None, Bool, Status) would clash with its headers
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// Rounds go through these ten words by round index modulo their count, so a run of more than ten
// rounds types the same words again.
const char* const kWords[] = {"dictionary", "mountain", "window", "bread",   "friend",
                              "garden",     "summer",   "yellow", "library", "travel"};

// The monotonic clock in milliseconds; the trace times the program prints are read as values of
// this same clock, so subtracting our key press time from them gives a delay in ms.
double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Spins on the clock while running the event loop in slices of at most 5 ms, so the program's
// stderr signal, which fills `handed`, keeps being handled during every wait rather than only
// after it.
void waitMs(int ms) {
    const double end = nowMs() + ms;
    while (nowMs() < end)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Prints the reason and leaves at once with status 1; being noreturn lets callers use it where a
// value would otherwise be needed.
[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "bench_speech: %s\n", why.c_str());
    std::exit(1);
}

long pidOf(Display* dpy, Window w) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy, w, XInternAtom(dpy, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
                           &type, &format, &count, &after, &data) != Success ||
        !data)
        return 0;
    // Asks for one 32-bit CARDINAL item; Xlib returns format-32 data as an array of long, hence
    // the long read. A missing property or any count other than one gives 0, which matches no
    // started process.
    const long pid = count == 1 ? *reinterpret_cast<long*>(data) : 0;
    XFree(data);
    return pid;
}

// The process's one mapped top-level window called `title` (the splash gone).
Window shownWindow(Display* dpy, long pid, const char* title) {
    // Looks only at direct children of the root window and counts every viewable one owned by
    // `pid`, whatever its title.
    Window root = 0, parent = 0, *kids = nullptr, found = 0;
    unsigned n = 0, shown = 0;
    if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &kids, &n))
        return 0;
    for (unsigned i = 0; i < n; ++i) {
        XWindowAttributes a{};
        if (!XGetWindowAttributes(dpy, kids[i], &a) || a.map_state != IsViewable ||
            pidOf(dpy, kids[i]) != pid)
            continue;
        ++shown;
        char* name = nullptr;
        if (XFetchName(dpy, kids[i], &name) && name) {
            if (std::strcmp(name, title) == 0)
                found = kids[i];
            XFree(name);
        }
    }
    if (kids)
        XFree(kids);
    // The title match is returned only when that count is one, so while a second window of the
    // process is still viewable the caller keeps polling.
    return shown == 1 ? found : 0;
}

// A press and its release with no delay, flushed at once so both reach the server before the
// caller's next wait.
void key(Display* dpy, KeySym sym) {
    const KeyCode code = XKeysymToKeycode(dpy, sym);
    XTestFakeKeyEvent(dpy, code, True, 0);
    XTestFakeKeyEvent(dpy, code, False, 0);
    XFlush(dpy);
}

// Each character becomes a keysym through its one-character name, which holds for the lowercase
// letters typed here; the 15 ms gap lets the program take each key before the next.
void typeText(Display* dpy, const char* word) {
    for (const char* c = word; *c; ++c) {
        key(dpy, XStringToKeysym(std::string(1, *c).c_str()));
        waitMs(15);
    }
}

// One BackSpace per character clears what typeText typed, so the next round starts from an empty
// search box.
void erase(Display* dpy, const char* word) {
    for (std::size_t i = 0; i < std::strlen(word); ++i) {
        key(dpy, XK_BackSpace);
        waitMs(5);
    }
}

// An empty sample prints "none" instead of asking for a percentile and maximum of nothing.
void printMs(const char* what, const std::vector<double>& ms) {
    if (ms.empty()) {
        std::printf("%-44s none\n", what);
        return;
    }
    std::printf("%-44s n=%-3zu median %6.1f ms  p95 %6.1f ms  worst %6.1f ms\n", what, ms.size(),
                percentile(ms, 50), percentile(ms, 95), *std::max_element(ms.begin(), ms.end()));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // At least two rounds, because round 0 is reported apart and the later statistics need at
    // least one more.
    const int rounds = argc > 1 ? std::max(2, std::atoi(argv[1])) : 20;
    if (!qEnvironmentVariableIsSet("DISPLAY") ||
        !qEnvironmentVariableIsSet("QUORVANE_TEST_SOUND_SERVER"))
        fail("run under tests/x11/with-xvfb.sh and tests/platform/with-null-sink.sh");
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy)
        fail("cannot open the X display");

    // The program gets its config and cache folders in a temporary directory that is removed when
    // `home` goes out of scope, so it starts from empty settings and leaves none behind.
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_CACHE_HOME", home.filePath("cache"));
    env.insert("QUORVANE_SOUND_TRACE", "1");
    QProcess program;
    program.setProcessEnvironment(env);
    std::vector<double> handed; // program's clock = ours (CLOCK_MONOTONIC)
    QByteArray err;
    // Stderr arrives in chunks of any size: `err` collects them, each complete line is cut off and
    // scanned, and a partial last line waits for the next chunk. A line holding the mark gives the
    // first space-separated word after it, so "... server at 5120.25 ms" adds 5120.25.
    QObject::connect(&program, &QProcess::readyReadStandardError, [&] {
        err += program.readAllStandardError();
        for (qsizetype nl; (nl = err.indexOf('\n')) >= 0; err.remove(0, nl + 1)) {
            const QByteArray line = err.left(nl);
            const QByteArray mark = "sound handed to the server at ";
            const qsizetype at = line.indexOf(mark);
            if (at >= 0)
                handed.push_back(line.mid(at + mark.size()).split(' ').first().toDouble());
        }
    });
    const double started = nowMs();
    program.start(QStringLiteral(QUORVANE_EXE), {});
    if (!program.waitForStarted())
        fail("cannot start " QUORVANE_EXE);
    Window window = 0;
    // Polls every 20 ms; gives up after 30 s from the start or as soon as the process is no longer
    // running.
    while (!(window = shownWindow(dpy, program.processId(), "Quorvane"))) {
        if (nowMs() - started > 30000 || program.state() != QProcess::Running)
            fail("the dictionary's window did not show");
        waitMs(20);
    }
    waitMs(1500); // the start settles (an event sound may play)
    // The recorder starts after the settling wait, so sounds of the start are not in the recording
    // and every position below counts from here.
    SoundRecorder recorder;
    QString why;
    if (!recorder.start(&why))
        fail(why.toStdString());
    // XTest key events go to the focused window; XSync waits until the server has taken the focus
    // change.
    XSetInputFocus(dpy, window, RevertToPointerRoot, CurrentTime);
    XSync(dpy, False);
    waitMs(200);

    double firstHanded = -1, firstHeard = -1;
    std::vector<double> toHanded, toHeard;
    int unheard = 0;
    for (int round = 0; round < rounds; ++round) {
        const char* word = kWords[round % std::size(kWords)];
        typeText(dpy, word);
        waitMs(300);
        // `before` marks the first trace line that can belong to this press, and `at` the
        // recording position at the press, where the search for the sound's start begins.
        const std::size_t before = handed.size();
        const qint64 at = recorder.position();
        const double pressed = nowMs();
        key(dpy, XK_F5);
        qint64 onset = -1;
        // Waits at most 2 s and stops as soon as both a new trace line and a sound start in the
        // recording have been seen, searching again from `at` to the recording's current end every
        // 5 ms.
        while (nowMs() - pressed < 2000 && (onset < 0 || handed.size() == before)) {
            waitMs(5);
            onset = recorder.onset(at, recorder.position());
        }
        // Either figure stays -1 when not seen; a press missing either counts as unheard, but the
        // figure that was seen still goes into the later statistics.
        const double h = handed.size() > before ? handed[before] - pressed : -1;
        const double heard = onset >= 0 ? SoundRecorder::msFor(onset - at) : -1;
        if (h < 0 || heard < 0)
            ++unheard;
        if (round == 0) {
            firstHanded = h;
            firstHeard = heard;
        } else {
            if (h >= 0)
                toHanded.push_back(h);
            if (heard >= 0)
                toHeard.push_back(heard);
        }
        waitMs(1200); // the word is spoken to its end
        erase(dpy, word);
        waitMs(200);
    }

    // pings while F5 is pressed every 250 ms, each word cutting the one before
    QProcess pinger;
    // The script gets the window id and "4" as arguments; its standard output is printed as it
    // stands once it has ended.
    pinger.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(QUORVANE_X11_SCRIPTS "/ping_window.py"), QString::number(window),
                  QStringLiteral("4")});
    if (!pinger.waitForStarted())
        fail("cannot start ping_window.py");
    // A longer word, then F5 every 250 ms for 4 s, about 16 presses, each starting a new word
    // while the one before is still being spoken.
    typeText(dpy, "pronunciation");
    const double pingStart = nowMs();
    int presses = 0;
    while (nowMs() - pingStart < 4000) {
        key(dpy, XK_F5);
        ++presses;
        waitMs(250);
    }
    // Waits for the script to end so its whole output can be read at once.
    while (pinger.state() != QProcess::NotRunning)
        waitMs(20);

    std::printf("Pronounce Word (F5) on Xvfb and a null sink, %d rounds\n", rounds);
    std::printf("first F5 (espeak-ng and the sound client loaded then): key -> handed to the "
                "server %.1f ms, key -> heard %.1f ms\n",
                firstHanded, firstHeard);
    printMs("later F5: key -> first samples to the server", toHanded);
    printMs("later F5: key -> heard on the sink's monitor", toHeard);
    std::printf("not heard or not traced: %d\n", unheard);
    std::printf("while speaking (F5 every 250 ms, %d presses): %s\n", presses,
                pinger.readAllStandardOutput().trimmed().constData());
    // Asks the program to end and waits up to 5 s for it.
    program.terminate();
    program.waitForFinished(5000);
    XCloseDisplay(dpy);
    return 0;
}
