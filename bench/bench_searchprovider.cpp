// The dictionary in the desktop's search, over a real session bus: a search as
// GNOME Shell asks it (GetInitialResultSet, then GetResultMetas), the provider's
// start by D-Bus activation until its first answer, its resident memory, and
// LookUp on a running dictionary until the meaning is in its box and painted.
// Needs a session bus on which the provider is activatable, such as
//   bash tests/x11/with-xvfb.sh bash tests/searchprovider/on-private-bus.sh build
//       build/bench/bench_searchprovider [rounds]
// (one command) gives: a private bus and X server, the build installed into a
// temporary prefix.
#include "BenchStats.h"
#include "RunningApp.h"
#include "windows/app/DesktopLookUp.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

using namespace quorvane;

namespace {

const QString kProvider = QStringLiteral("org.quorvane.Quorvane.SearchProvider");
const QString kSearchPath = QStringLiteral("/org/quorvane/Quorvane/SearchProvider");
const QString kGnome = QStringLiteral("org.gnome.Shell.SearchProvider2");

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

QDBusMessage gnomeCall(const QString& method, const QVariantList& args) {
    QDBusMessage m = QDBusMessage::createMethodCall(kProvider, kSearchPath, kGnome, method);
    m.setArguments(args);
    return QDBusConnection::sessionBus().call(m, QDBus::Block, 20000);
}

uint ownerPid(const QString& name) {
    const QDBusReply<uint> pid = QDBusConnection::sessionBus().interface()->servicePid(name);
    return pid.isValid() ? pid.value() : 0;
}

void endProvider() {
    if (const uint pid = ownerPid(kProvider)) {
        ::kill(pid_t(pid), SIGTERM);
        if (!QTest::qWaitFor([] { return ownerPid(kProvider) == 0; }, 5000))
            std::fputs("bench_searchprovider: the provider did not end\n", stderr);
    }
}

long statusKb(uint pid, const char* key, const char* file = "status") {
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toLong();
    return 0;
}

void report(const char* what, const std::vector<double>& v, double target) {
    std::printf("%-44s n=%-4zu median %7.2f ms  p95 %7.2f ms  max %7.2f ms   (target <= %g ms)\n",
                what, v.size(), percentile(v, 50), percentile(v, 95),
                v.empty() ? 0 : *std::max_element(v.begin(), v.end()), target);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    qDBusRegisterMetaType<QList<QVariantMap>>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusReply<QStringList> activatable =
        bus.interface()->call(QStringLiteral("ListActivatableNames"));
    if (!bus.isConnected() || !activatable.value().contains(kProvider)) {
        std::fputs("bench_searchprovider: no session bus on which the provider is activatable "
                   "(see the comment at the top)\n",
                   stderr);
        return 1;
    }

    // Cold start: D-Bus activation until the first answer.
    std::vector<double> cold;
    for (int i = 0; i < std::max(5, rounds / 3); ++i) {
        endProvider();
        QElapsedTimer t;
        t.start();
        const QDBusMessage r = gnomeCall(QStringLiteral("GetInitialResultSet"),
                                         {QStringList{i % 2 ? QStringLiteral("ջուր") : "water"}});
        cold.push_back(ms(t));
        if (r.type() != QDBusMessage::ReplyMessage) {
            std::fprintf(stderr, "bench_searchprovider: %s\n", qPrintable(r.errorMessage()));
            return 1;
        }
    }

    // A search as GNOME Shell asks it, once the provider runs.
    const QStringList words{"water", "children", "wat",  "ջուր", "ջու",  "book", "mice",
                            "house", "running",  "տուն", "qxqz", "appl", "Թ",    "երեխաներ"};
    std::vector<double> search;
    int results = 0;
    for (int r = 0; r < rounds; ++r)
        for (const QString& w : words) {
            QElapsedTimer t;
            t.start();
            const QStringList ids =
                gnomeCall(QStringLiteral("GetInitialResultSet"), {QStringList{w}})
                    .arguments()
                    .value(0)
                    .toStringList();
            if (!ids.isEmpty())
                gnomeCall(QStringLiteral("GetResultMetas"), {ids});
            search.push_back(ms(t));
            results += int(ids.size());
        }
    const uint pid = ownerPid(kProvider);
    const long rss = statusKb(pid, "VmRSS:");
    const long hwm = statusKb(pid, "VmHWM:");
    // the shared libraries' pages counted once for each process that maps them
    const long pss = statusKb(pid, "Pss:", "smaps_rollup");
    const long anon = statusKb(pid, "RssAnon:");

    // LookUp on a running dictionary until the meaning is shown.
    std::vector<double> lookUp;
    std::unique_ptr<Application> dictionary = startApplication();
    if (!QTest::qWaitForWindowExposed(dictionary->largeWindow()))
        std::fputs("bench_searchprovider: the window was not exposed\n", stderr);
    DesktopLookUp desktop(*dictionary);
    QSignalSpy registered(&desktop, &DesktopLookUp::registered);
    // what the window program's start pays on its UI thread; the rest runs on a thread
    QElapsedTimer onUiThread;
    onUiThread.start();
    desktop.registerOnBus();
    const double uiMs = ms(onUiThread);
    if (!registered.wait(20000) || !registered.value(0).value(0).toBool()) {
        std::fputs("bench_searchprovider: the dictionary did not take its bus name\n", stderr);
        return 1;
    }
    const double ownedMs = ms(onUiThread);
    const QStringList lookUpWords{"water", "ջուր", "house", "տուն", "book", "գիրք"};
    const DictionaryControls& c = dictionary->largeWindow()->controls();
    for (int r = 0; r < rounds; ++r)
        for (const QString& w : lookUpWords) {
            QDBusMessage m = QDBusMessage::createMethodCall(
                QStringLiteral("org.quorvane.Quorvane"), QStringLiteral("/org/quorvane/Quorvane"),
                QStringLiteral("org.quorvane.Quorvane1"), QStringLiteral("LookUp"));
            m << w;
            QPlainTextEdit* box =
                w.front().unicode() >= 0x531 ? c.armenianMeaningBox : c.meaningBox;
            QElapsedTimer t;
            t.start();
            const QDBusPendingCall call = bus.asyncCall(m);
            while (!call.isFinished())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QCoreApplication::processEvents(); // the boxes' paint
            lookUp.push_back(ms(t));
            if (box->toPlainText().isEmpty())
                std::fprintf(stderr, "bench_searchprovider: no meaning shown for %s\n",
                             qPrintable(w));
        }

    std::printf("bench_searchprovider: %d rounds, %d results found\n", rounds, results);
    report("search: GetInitialResultSet+GetResultMetas", search, 5);
    report("cold start: activation to first answer", cold, 150);
    std::printf("%-44s RSS %ld kB (peak %ld, own %ld), PSS %ld kB   (target <= 15 MB)\n",
                "provider memory, both directions loaded", rss, hwm, anon, pss);
    report("LookUp on a running window to meaning shown", lookUp, 30);
    std::printf("%-44s %.3f ms on the UI thread; name owned after %.1f ms\n",
                "window program's registering on the bus", uiMs, ownedMs);
    std::fflush(stdout);
    dictionary.reset();
    endProvider();
    return 0;
}
