// Start-up time and memory of the dictionary against a bare Qt program that
// shows one window with a line edit, a 20,000-row list and a text box, all
// drawing text, both started as fresh processes in turn. The splash waits
// twice by design: its 100 ms step timer, which the measured run fires at once
// ("nostep"), and the loader's 1000 ms pause, which is measured apart and
// left out. The plain start with both waits is reported too.
//   bench_startup [runs]
#include "BenchStats.h"
#include "core/lookup/StartRows.h"
#include "platform/Services.h"
#include "windows/app/Application.h"
#include "windows/app/LargeWindow.h"
#include "windows/app/Splash.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStringListModel>
#include <QThread>
#include <QTimer>

using namespace quorvane;

namespace {

// Reads this process's resident memory in kB from the VmRSS line of /proc/self/status: "VmRSS:
// 52344 kB" gives 52344. Returns 0 if no such line is found.
long rssKb() {
    QFile f("/proc/self/status");
    f.open(QIODevice::ReadOnly);
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// Stands in the services as the process control: each pause really sleeps, and its measured length
// is added to `paused` so the parent can subtract it from the start time.
class TimedPause : public ProcessControl {
public:
    // _Exit ends the process without running static destructors or exit handlers.
    [[noreturn]] void exitNow(int code) override { std::_Exit(code); }
    void pause(int ms) override {
        QElapsedTimer t;
        t.start();
        QThread::msleep(static_cast<unsigned long>(ms));
        paused += t.nsecsElapsed() / 1e6;
    }
    double paused = 0;
};

// Reports once `w` has been shown and painted, then ends the process.
void reportWhenShown(QWidget* w, double pausedMs) {
    // A zero-interval timer checks visibility on every pass of the event loop. Once `w` is
    // visible, one more processEvents lets the pending paint run, then the child prints "shown",
    // the paused ms and its memory in kB, the three fields runChild expects, and ends at once so
    // that teardown is not part of the parent's measured time.
    auto* poll = new QTimer(w);
    QObject::connect(poll, &QTimer::timeout, w, [w, pausedMs] {
        if (!w->isVisible())
            return;
        QCoreApplication::processEvents();
        std::printf("shown %.3f %ld\n", pausedMs, rssKb());
        std::fflush(stdout);
        std::_Exit(0);
    });
    poll->start(0);
}

// `bare` builds the reference window with fixed geometry; the other modes start the dictionary
// with TimedPause installed before Application is built, so its pauses are timed.
int child(int argc, char** argv, bool bare, bool noStep) {
    QApplication app(argc, argv);
    if (bare) {
        QWidget window;
        auto* edit = new QLineEdit(&window);
        edit->setGeometry(197, 68, 311, 24);
        QStringList rows;
        for (int i = 0; i < 20000; ++i)
            rows << QStringLiteral("headword %1").arg(i);
        auto* list = new QListView(&window);
        list->setUniformItemSizes(true);
        list->setModel(new QStringListModel(rows, list));
        list->setGeometry(193, 109, 319, 205);
        auto* text = new QPlainTextEdit(QStringLiteral("meaning\nanother meaning"), &window);
        text->setGeometry(195, 332, 317, 72);
        window.resize(534, 432);
        window.show();
        edit->setFocus();
        reportWhenShown(&window, 0);
        return QApplication::exec();
    }
    // Static, so the pointer handed to services() stays valid until the process ends.
    static TimedPause pause;
    services().process = &pause;
    Application q(shippedStartRows());
    q.start();
    // Restarts the splash's step timer with interval 0, so its step runs on the next pass of the
    // event loop instead of after the designed wait.
    if (noStep)
        q.splash()->loadTimer.start(0);
    // Polls until the large window exists and is visible, then stops itself so that
    // reportWhenShown is set up only once.
    auto* wait = new QTimer(&app);
    QObject::connect(wait, &QTimer::timeout, &app, [&] {
        if (q.largeWindow() && q.largeWindow()->isVisible()) {
            wait->stop();
            reportWhenShown(q.largeWindow(), pause.paused);
        }
    });
    wait->start(0);
    return QApplication::exec();
}

// `ms` is the parent's wall time from starting the child to its end, process creation included;
// `pausedMs` and `rss` come from the child's output.
struct Sample {
    double ms;
    double pausedMs;
    long rss;
};

// Runs this same executable again with --child and the mode, waiting up to 30 s; output other than
// exactly three fields starting with "shown" ends the whole benchmark with status 1.
Sample runChild(const QString& mode) {
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(QCoreApplication::applicationFilePath(), {"--child", mode});
    p.waitForFinished(30000);
    const double ms = t.nsecsElapsed() / 1e6;
    const QList<QByteArray> f = p.readAllStandardOutput().trimmed().split(' ');
    if (f.size() != 3 || f[0] != "shown") {
        std::fprintf(stderr, "child %s failed\n", qPrintable(mode));
        std::exit(1);
    }
    return {ms, f[1].toDouble(), f[2].toLong()};
}

} // namespace

// Mode "bare" builds the reference window, "nostep" fires the step timer at once, and any other
// mode starts the dictionary as designed.
int main(int argc, char** argv) {
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return child(argc, argv, QByteArray(argv[2]) == "bare", QByteArray(argv[2]) == "nostep");
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 10;
    std::vector<double> bare, dict, dictNoStep, paused;
    long bareRss = 0, dictRss = 0;
    // These two results are thrown away.
    runChild("bare"); // warm the file cache
    runChild("quorvane");
    // Each run starts the three children in turn, so slow drift of the machine affects all three
    // alike; the dictionary's times have the child's measured pause taken out.
    for (int i = 0; i < runs; ++i) {
        const Sample b = runChild("bare");
        const Sample d = runChild("quorvane");
        bare.push_back(b.ms);
        dict.push_back(d.ms - d.pausedMs);
        const Sample n = runChild("nostep");
        dictNoStep.push_back(n.ms - n.pausedMs);
        paused.push_back(d.pausedMs);
        // Memory is the largest value over all runs; the nostep run's memory is not used.
        bareRss = std::max(bareRss, b.rss);
        dictRss = std::max(dictRss, d.rss);
    }
    const double mb = percentile(bare, 50), md = percentile(dict, 50);
    const double mn = percentile(dictNoStep, 50);
    std::printf("bare Qt window (line edit, 20,000-row list, text box): median %7.1f ms\n", mb);
    std::printf("Quorvane, step timer firing at once, pause left out:    median %7.1f ms\n", mn);
    std::printf("Quorvane, step timer as designed, pause left out:       median %7.1f ms"
                "  (pause itself %.1f ms)\n",
                md, percentile(paused, 50));
    // Takes the 100 ms step out of the designed median as well: with md 250 and mb 140 the ratio
    // is (250 - 100) / 140 = 1.07.
    std::printf("ratio, both waits left out of the designed start (pause and 100 ms step): %.2f "
                "(target <= 1.1)\n",
                (md - 100) / mb);
    std::printf("ratio, step timer firing at once (the windows built in the critical path): "
                "%.2f\n",
                mn / mb);
    std::printf("resident memory: bare %ld KB, Quorvane %ld KB, difference %.1f MB "
                "(target <= 10)\n",
                bareRss, dictRss, (dictRss - bareRss) / 1024.0);
    return 0;
}
