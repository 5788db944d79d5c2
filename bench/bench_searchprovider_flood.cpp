// The search provider under calls no desktop makes: GetResultMetas with up to 1,000,000
// ids and GetInitialResultSet with as many terms. For each size: the time until the
// answer, the provider's resident memory at its peak and a second after the answer, the bus
// daemon's, and the worst wait of another client's one-word search meanwhile; beside them
// the same call sent to a name nobody owns, which is what the sender and the bus alone cost.
// Targets: 1,000,000 ids answered or refused within 100 ms, the provider at most 30 MB,
// the other client's search within 10 ms. Runs on a session bus of its own:
//   dbus-run-session -- build/bench/bench_searchprovider_flood [provider program]
// The provider is started for each size afresh, as the bus would start it.
#include "BenchStats.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <atomic>
#include <thread>

namespace {

const QString kProvider = QStringLiteral("org.quorvane.Quorvane.SearchProvider");
const QString kPath = QStringLiteral("/org/quorvane/Quorvane/SearchProvider");
const QString kGnome = QStringLiteral("org.gnome.Shell.SearchProvider2");

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

long statusKb(qint64 pid, const char* key) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toLong();
    return 0;
}

QDBusMessage gnomeCall(const QString& method, const QVariantList& args) {
    QDBusMessage m = QDBusMessage::createMethodCall(kProvider, kPath, kGnome, method);
    m.setArguments(args);
    return m;
}

int metaCount(const QDBusMessage& reply) {
    const QDBusArgument arg = reply.arguments().value(0).value<QDBusArgument>();
    int count = 0;
    arg.beginArray();
    while (!arg.atEnd()) {
        QVariantMap m;
        arg >> m;
        ++count;
    }
    arg.endArray();
    return count;
}

struct Figures {
    double sendMs = 0, answerMs = 0, worstOtherMs = 0;
    long baseKb = 0, peakKb = 0, afterKb = 0, busPeakKb = 0;
    int others = 0;
    QString answer;
};

Figures flood(const QString& program, const QString& method, const QStringList& list) {
    Figures f;
    QDBusConnection bus = QDBusConnection::sessionBus();
    QProcess provider;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_STARTER_ADDRESS"),
               env.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")));
    provider.setProcessEnvironment(env);
    provider.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    provider.start(program, {});
    QElapsedTimer wait;
    wait.start();
    while (!bus.interface()->isServiceRegistered(kProvider).value() && wait.elapsed() < 10000)
        QThread::msleep(5);
    // both directions loaded, as after a while of use
    bus.call(gnomeCall(QStringLiteral("GetInitialResultSet"), {QStringList{"water"}}));
    bus.call(gnomeCall(QStringLiteral("GetInitialResultSet"), {QStringList{"ջուր"}}));
    const qint64 pid = provider.processId();
    const QDBusReply<uint> busPid =
        bus.interface()->servicePid(QStringLiteral("org.freedesktop.DBus"));
    f.baseKb = statusKb(pid, "VmRSS:");

    // the other client: one-word searches one after the other on a connection of its own
    std::atomic<bool> done{false};
    std::vector<double> others;
    std::thread other([&] {
        QDBusConnection b = QDBusConnection::connectToBus(
            qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("other"));
        while (!done) {
            QElapsedTimer t;
            t.start();
            b.call(gnomeCall(QStringLiteral("GetInitialResultSet"), {QStringList{"water"}}),
                   QDBus::Block, 20000);
            others.push_back(ms(t));
            QThread::msleep(1);
        }
    });
    QThread::msleep(50);

    const QDBusMessage call = gnomeCall(method, {list});
    QElapsedTimer t;
    t.start();
    const QDBusPendingCall pending = bus.asyncCall(call, 60000);
    f.sendMs = ms(t);
    while (!pending.isFinished()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (busPid.isValid())
            f.busPeakKb = std::max(f.busPeakKb, statusKb(busPid.value(), "VmRSS:"));
    }
    f.answerMs = ms(t);
    const QDBusMessage reply = pending.reply();
    if (reply.type() == QDBusMessage::ErrorMessage)
        f.answer = QStringLiteral("error ") + reply.errorName();
    else if (method == QStringLiteral("GetResultMetas"))
        f.answer = QStringLiteral("%1 metas").arg(metaCount(reply));
    else
        f.answer = QStringLiteral("%1 ids").arg(reply.arguments().value(0).toStringList().size());
    QThread::msleep(1000); // the memory a call took is given back soon after it
    done = true;
    other.join();
    f.peakKb = statusKb(pid, "VmHWM:");
    f.afterKb = statusKb(pid, "VmRSS:");
    for (double o : others)
        f.worstOtherMs = std::max(f.worstOtherMs, o);
    f.others = int(others.size());
    provider.terminate();
    provider.waitForFinished(5000);
    return f;
}

// The same call to a name nobody owns: what the sender and the bus pay before any
// provider sees the message (the bus reads and checks a message whole before it routes it).
double busAlone(const QString& method, const QStringList& list) {
    QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral("org.quorvane.Nobody"), kPath,
                                                    kGnome, method);
    m.setArguments({list});
    QElapsedTimer t;
    t.start();
    QDBusConnection::sessionBus().call(m, QDBus::Block, 60000);
    return ms(t);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString program =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(QUORVANE_SEARCH_PROVIDER);
    if (!QDBusConnection::sessionBus().isConnected()) {
        std::fputs("bench_searchprovider_flood: no session bus (run it under dbus-run-session)\n",
                   stderr);
        return 1;
    }
    std::printf("%-20s %9s %9s %9s %9s %8s %8s %8s %8s %9s  %s\n", "call", "count", "send ms",
                "bus alone", "answer ms", "base MB", "peak MB", "after MB", "bus MB", "other ms",
                "answer");
    bool met = true;
    for (const QString& method :
         {QStringLiteral("GetResultMetas"), QStringLiteral("GetInitialResultSet")})
        for (const int n : {100, 10000, 100000, 300000, 1000000}) {
            QStringList list;
            list.reserve(n);
            for (int i = 0; i < n; ++i)
                list.append(method == QStringLiteral("GetResultMetas")
                                ? QStringLiteral("en:%1").arg(1 + i % 30000)
                                : QStringLiteral("water"));
            const double alone = busAlone(method, list);
            const Figures f = flood(program, method, list);
            std::printf("%-20s %9d %9.1f %9.1f %9.1f %8.1f %8.1f %8.1f %8.1f %9.1f  %s (%d "
                        "searches)\n",
                        qPrintable(method), n, f.sendMs, alone, f.answerMs, f.baseKb / 1024.0,
                        f.peakKb / 1024.0, f.afterKb / 1024.0, f.busPeakKb / 1024.0, f.worstOtherMs,
                        qPrintable(f.answer), f.others);
            std::fflush(stdout);
            if (n == 1000000)
                met = met && f.answerMs - f.sendMs <= 100 && f.peakKb <= 30 * 1024 &&
                      f.worstOtherMs <= 10;
        }
    std::printf("targets for 1,000,000 (answer <= 100 ms after the send, provider <= 30 MB, "
                "other client <= 10 ms): %s\n",
                met ? "met" : "MISSED");
    return met ? 0 : 1;
}
