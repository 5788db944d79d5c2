// Clipboard capture and the change of window on a real X server:
//   copy in another process (xclip) -> meaning shown, 100 times;
//   CPU of this process, the X server and the clipboard owner over 10 s with
//   capture on and nothing copied;
//   toolbar click -> the other window shown, both ways;
//   a clipboard owner that never answers, and one that stalls an INCR
//   transfer: the longest the window takes to answer a window manager's ping,
//   and copy -> meaning once a good owner copies;
//   a 10 MB copy: the longest ping answer and event-loop stall.
// Run it as `bash tests/x11/with-xvfb.sh build/bench/bench_capture`, which
// starts a private Xvfb and names its process in XVFB_PID.
#include "BenchStats.h"
#include "EventLoopWaits.h"
#include "TestWindows.h"
#include "WindowParts.h"
#include "windows/app/Application.h"
#include "windows/app/LargeWindow.h"
#include "windows/compact/CompactWindow.h"
#include "windows/kit/ClipboardCapture.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <functional>

#include <sys/resource.h>
#include <unistd.h>

using namespace quorvane;

namespace {

// CPU seconds (user + system) of a process from /proc.
double cpuOf(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray s = f.readAll();
    const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
    const double ticks = double(sysconf(_SC_CLK_TCK));
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / ticks;
}

double selfCpu() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec +
           u.ru_stime.tv_usec / 1e6;
}

std::unique_ptr<QProcess> copyElsewhere(const QString& text) {
    auto p = std::make_unique<QProcess>();
    p->setStandardOutputFile(QProcess::nullDevice());
    p->start("xclip", {"-selection", "clipboard", "-quiet"});
    p->waitForStarted();
    p->write(text.toUtf8());
    p->closeWriteChannel();
    return p;
}

// A helper of tests/x11 (python3-xlib); its standard error is passed on.
std::unique_ptr<QProcess> script(const QString& name, const QStringList& arguments) {
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start("/usr/bin/python3", QStringList{QUORVANE_X11_SCRIPTS "/" + name} + arguments);
    p->waitForStarted();
    return p;
}

// A clipboard owner that is already connected: each line on its input becomes
// the clipboard text at once.
// The longest the event loop stays away, seen by a 5 ms ticker.
class StallMeter {
public:
    StallMeter() {
        m_ticker.setInterval(5);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_gap.nsecsElapsed() / 1e6);
            m_gap.restart();
        });
    }
    void start() {
        m_gap.start();
        m_ticker.start();
    }
    void stop() { m_ticker.stop(); }
    double longest() const { return m_longest; }

private:
    QElapsedTimer m_gap;
    QTimer m_ticker;
    double m_longest = 0;
};

int owner(int argc, char** argv) {
    QApplication app(argc, argv);
    QSocketNotifier input(0, QSocketNotifier::Read);
    QFile in;
    in.open(0, QIODevice::ReadOnly);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        const QByteArray line = in.readLine();
        if (line.isEmpty())
            QCoreApplication::quit();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(line.trimmed()));
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--owner")
        return owner(argc, argv);
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "run on an X server: bash tests/x11/with-xvfb.sh %s\n", argv[0]);
        return 2;
    }
    Application q(shippedStartRows());
    loadShippedTables(q.dictionary());
    q.createWindows();
    LargeWindow* big = q.largeWindow();
    big->storesLoaded();
    big->show();
    (void)QTest::qWaitForWindowExposed(big);
    {
        ModalCloser notice; // closes the capture notice; it would tick on if kept
        big->switchCaptureOn(false);
    }

    // copy -> meaning shown
    const QStringList words = {"water", "book", "house", "tree", "music"};
    std::vector<double> latency;
    std::unique_ptr<QProcess> owner;
    for (int i = 0; i < 100; ++i) {
        const QString word = words[i % words.size()];
        partsOf(big).searchBox->clear();
        QElapsedTimer t;
        t.start();
        auto next = copyElsewhere(word);
        bool shown = false;
        QObject::connect(partsOf(big).meaningBox, &QPlainTextEdit::textChanged, big,
                         [&] { shown = !partsOf(big).meaningBox->toPlainText().isEmpty(); });
        waitFor([&] { return shown; }, 2000);
        latency.push_back(t.nsecsElapsed() / 1e6);
        QObject::disconnect(partsOf(big).meaningBox, nullptr, big, nullptr);
        if (owner) {
            owner->kill();
            owner->waitForFinished();
        }
        owner = std::move(next);
    }
    std::printf("copy with xclip -> meaning shown (100 copies, xclip's own start included): "
                "median %.2f ms, p95 %.2f, worst %.2f\n",
                percentile(latency, 50), percentile(latency, 95), percentile(latency, 100));

    // the same with an owner that is already running: the copy itself to the meaning
    {
        QProcess ready;
        ready.start(QCoreApplication::applicationFilePath(), {"--owner"});
        ready.waitForReadyRead(10000);
        ready.readAll();
        std::vector<double> copy;
        for (int i = 0; i < 100; ++i) {
            partsOf(big).searchBox->clear();
            bool shown = false;
            QObject::connect(partsOf(big).meaningBox, &QPlainTextEdit::textChanged, big,
                             [&] { shown = !partsOf(big).meaningBox->toPlainText().isEmpty(); });
            QElapsedTimer t;
            t.start();
            ready.write((words[i % words.size()] + QLatin1Char('\n')).toUtf8());
            waitFor([&] { return shown; }, 2000);
            copy.push_back(t.nsecsElapsed() / 1e6);
            QObject::disconnect(partsOf(big).meaningBox, nullptr, big, nullptr);
            QTest::qWait(5);
        }
        std::printf("copy in a running program -> meaning shown (100 copies): median %.2f ms, "
                    "p95 %.2f, worst %.2f\n",
                    percentile(copy, 50), percentile(copy, 95), percentile(copy, 100));

        ready.closeWriteChannel();
        ready.waitForFinished(3000);
    }

    // owners that misbehave, while a window manager pings the window
    for (const char* mode : {"hung", "incr"}) {
        QLineEdit* box = partsOf(big).searchBox;
        QPlainTextEdit* means = partsOf(big).meaningBox;
        auto meaningAfter = [&](const QString& word, std::unique_ptr<QProcess>& keep) {
            bool shown = false;
            QObject::connect(means, &QPlainTextEdit::textChanged, big,
                             [&] { shown = !means->toPlainText().isEmpty(); });
            QElapsedTimer t;
            t.start();
            keep = copyElsewhere(word);
            waitFor([&] { return shown && box->text() == word; }, 5000);
            QObject::disconnect(means, nullptr, big, nullptr);
            return shown ? t.nsecsElapsed() / 1e6 : -1.0;
        };
        auto takeClipboard = [&] {
            auto bad = script("bad_owner.py", {mode});
            waitFor([&] { return bad->canReadLine(); }, 5000);
            bad->readLine();
            return bad;
        };
        auto pinger = script("ping_window.py", {QString::number(big->winId()), "5"});
        idleFor(200);
        auto bad = takeClipboard();
        idleFor(1500); // its read waits, on its own thread, then gives up
        std::unique_ptr<QProcess> good, good2;
        const double afterTimeout = meaningAfter("water", good);
        auto bad2 = takeClipboard();
        idleFor(100); // a newer copy while that read still waits
        const double whilePending = meaningAfter("book", good2);
        waitFor([&] { return pinger->state() == QProcess::NotRunning; }, 30000);
        std::printf("owner %s: window manager pings over 5 s: %s; a good copy -> meaning: "
                    "%.2f ms after the read gave up, %.2f ms while it waited\n",
                    mode == QLatin1String("hung") ? "never answering" : "stalling an INCR transfer",
                    pinger->readAll().trimmed().constData(), afterTimeout, whilePending);
        for (auto* p : {bad.get(), bad2.get(), good.get(), good2.get()}) {
            p->kill();
            p->waitForFinished();
        }
    }

    // a 10 MB copy, twice with line breaks and twice without: the window's longest
    // stall (the box keeps 32,767 characters, whose layout costs most)
    for (int round = 0; round < 4; ++round) {
        QTemporaryFile file;
        file.open();
        const bool lines = round < 2;
        const QByteArray line =
            QByteArray::number(round) + " water and a book in the house" + (lines ? "\n" : " ");
        QByteArray text;
        while (text.size() + line.size() <= 10'000'000)
            text += line;
        file.write(text);
        file.flush();
        StallMeter stalls;
        auto pinger = script("ping_window.py", {QString::number(big->winId()), "3"});
        idleFor(200);
        stalls.start();
        QElapsedTimer t;
        t.start();
        QProcess big10;
        big10.setStandardOutputFile(QProcess::nullDevice());
        big10.start("xclip", {"-selection", "clipboard", "-quiet", file.fileName()});
        QLineEdit* box = partsOf(big).searchBox;
        waitFor([&] { return box->text().startsWith(QString::number(round) + " water"); }, 10000);
        const double imported = t.nsecsElapsed() / 1e6;
        waitFor([&] { return pinger->state() == QProcess::NotRunning; }, 30000);
        stalls.stop();
        std::printf("10 MB copy %s line breaks: in the box after %.1f ms (%lld characters); window "
                    "manager pings: %s; longest event-loop stall %.1f ms\n",
                    lines ? "with" : "without", imported,
                    static_cast<long long>(box->text().size()),
                    pinger->readAll().trimmed().constData(), stalls.longest());
        big10.kill();
        big10.waitForFinished();
    }

    // idle with capture on; the pointer away from the window, whose picture
    // buttons watch it while it is over them
    QCursor::setPos(0, 0);
    QTest::qWait(200);
    const qint64 xserver = qEnvironmentVariableIntValue("XVFB_PID");
    const double self0 = selfCpu(), x0 = xserver ? cpuOf(xserver) : 0,
                 o0 = cpuOf(owner->processId());
    QElapsedTimer idle;
    idle.start();
    idleFor(10000);
    const double secs = idle.nsecsElapsed() / 1e9;
    std::printf("10 s with capture on, nothing copied: Quorvane %.3f%% of a core, X server %s, "
                "clipboard owner %.3f%%\n",
                100 * (selfCpu() - self0) / secs,
                xserver
                    ? qPrintable(QString::asprintf("%.3f%%", 100 * (cpuOf(xserver) - x0) / secs))
                    : "(XVFB_PID not set)",
                100 * (cpuOf(owner->processId()) - o0) / secs);
    // the same with capture off: what the window costs at rest (the caret blinks)
    big->switchCaptureOff(CaptureOff::MenuItem);
    const double off0 = selfCpu();
    idle.restart();
    idleFor(10000);
    std::printf("10 s with capture off: Quorvane %.3f%% of a core\n",
                100 * (selfCpu() - off0) / (idle.nsecsElapsed() / 1e9));
    owner->kill();
    owner->waitForFinished();

    // change of window
    std::vector<double> toCompact, toLarge;
    CompactWindow* mini = q.compactWindow();
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer t;
        t.start();
        big->pressToolbar(Command::ChangeWindow);
        (void)QTest::qWaitForWindowExposed(mini);
        toCompact.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        mini->pressToolbar(Command::ChangeWindow);
        (void)QTest::qWaitForWindowExposed(big);
        toLarge.push_back(t.nsecsElapsed() / 1e6);
        QTest::qWait(20);
    }
    std::printf("change of window until the other is shown (20 each): to compact median %.2f ms "
                "(worst %.2f), to large median %.2f ms (worst %.2f)\n",
                percentile(toCompact, 50), percentile(toCompact, 100), percentile(toLarge, 50),
                percentile(toLarge, 100));
    // last, since the owner works off its backlog for a while afterwards
    {
        QProcess ready;
        ready.start(QCoreApplication::applicationFilePath(), {"--owner"});
        ready.waitForReadyRead(10000);
        ready.readAll();
        big->show();
        (void)QTest::qWaitForWindowExposed(big);
        {
            ModalCloser notice;
            big->switchCaptureOn(false); // the change of window switched it off
        }
        // a flood: about 1,000 clipboard changes a second for 10 s; the longest the
        // event loop stays away (a 5 ms ticker), and capture still working afterwards
        QElapsedTimer flood;
        StallMeter stalls;
        stalls.start();
        flood.start();
        int sent = 0;
        while (flood.elapsed() < 10000) {
            while (sent < flood.elapsed()) // one change a millisecond
                ready.write(QByteArray("flood") + QByteArray::number(sent++) + '\n');
            idleFor(1);
        }
        stalls.stop();
        idleFor(500);
        bool shown = false;
        QObject::connect(partsOf(big).meaningBox, &QPlainTextEdit::textChanged, big,
                         [&] { shown = !partsOf(big).meaningBox->toPlainText().isEmpty(); });
        ready.write("water\n"); // after the owner has worked off its backlog
        waitFor([&] { return shown; }, 60000);
        std::printf("flood of %d changes in 10 s: longest stall %.1f ms; capture afterwards %s\n",
                    sent, stalls.longest(), shown ? "works" : "FAILED");
        ready.closeWriteChannel();
        ready.waitForFinished(3000);
    }
    return 0;
}
