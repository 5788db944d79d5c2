// quorvane-search-provider as the desktop meets it: installed into a temporary
// prefix, started by a private session bus on the first call, asked through
// GNOME Shell's and KRunner's interfaces, and opening the dictionary window.
// Run through on-private-bus.sh (and with-xvfb.sh for the window).
#include "KRunnerTypes.h"
#include "SearchService.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

using namespace quorvane::searchprovider;

namespace {

// GNOME Shell's search-provider interface, used by every GNOME call below; the KRunner interface
// is written out at each of its calls instead.
constexpr char kGnome[] = "org.gnome.Shell.SearchProvider2";
constexpr char kFakeWindowEnv[] = "QUORVANE_TEST_FAKE_WINDOW";

// Sends one method call to the provider's well-known name and blocks for at most 20 s. An error or
// timeout does not throw: it comes back as an error message with no arguments, so callers either
// check the type or read an empty first argument.
QDBusMessage call(const char* path, const char* interface, const char* method,
                  const QVariantList& args = {}) {
    QDBusMessage m =
        QDBusMessage::createMethodCall(QString::fromLatin1(kServiceName), QString::fromLatin1(path),
                                       QString::fromLatin1(interface), QString::fromLatin1(method));
    m.setArguments(args);
    return QDBusConnection::sessionBus().call(m, QDBus::Block, 20000);
}

// The terms travel as a single string-list argument, and the reply is the list of result ids. A
// failed call logs its error text and yields an empty list, so a check on emptiness still fails
// with the reason printed.
QStringList initial(const QStringList& terms) {
    const QDBusMessage r = call(kSearchPath, kGnome, "GetInitialResultSet", {terms});
    if (r.type() != QDBusMessage::ReplyMessage)
        qWarning("%s", qPrintable(r.errorMessage()));
    return r.arguments().value(0).toStringList();
}

// Asks for one map per id. qdbus_cast demarshals the reply, and a missing argument casts to an
// empty list.
QList<QVariantMap> metas(const QStringList& ids) {
    const QDBusMessage r = call(kSearchPath, kGnome, "GetResultMetas", {ids});
    return qdbus_cast<QList<QVariantMap>>(r.arguments().value(0));
}

// Calls KRunner's Match on the runner object. Demarshalling RemoteMatches depends on the types
// registered by registerDBusTypes, which is why initTestCase calls it before any test.
RemoteMatches match(const QString& query) {
    const QDBusMessage r = call(kRunnerPath, "org.kde.krunner1", "Match", {query});
    return qdbus_cast<RemoteMatches>(r.arguments().value(0));
}

// True when any UTF-16 unit lies in U+0531..U+0587, the Armenian capital and small letters. The
// tests use it to tell which side of the dictionary a name or description comes from.
bool hasArmenian(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() >= 0x531 && c.unicode() <= 0x587)
            return true;
    return false;
}

// The bus daemon answers an error when nobody owns the name, so 0 here means "no owner".
uint ownerPid(const QString& name) {
    const QDBusReply<uint> pid = QDBusConnection::sessionBus().interface()->servicePid(name);
    return pid.isValid() ? pid.value() : 0;
}

// Polls until the name has an owner or ms milliseconds pass, processing events while it waits.
bool waitForOwner(const QString& name, int ms) {
    return QTest::qWaitFor(
        [&] {
            return QDBusConnection::sessionBus().interface()->isServiceRegistered(name).value();
        },
        ms);
}

// Sends SIGTERM to the owner and waits up to 20 s for the name to be released. A failing QVERIFY
// returns from this helper and marks the running test failed, but the caller carries on. A name
// with no owner is left alone.
void endOwner(const QString& name) {
    if (const uint pid = ownerPid(name)) {
        ::kill(pid_t(pid), SIGTERM);
        QVERIFY(QTest::qWaitFor([&] { return ownerPid(name) == 0; }, 20000));
    }
}

// An unreadable or missing file gives an empty string, which compares unequal to any non-empty
// expected content.
QString readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The stand-in dictionary window of the launcher tests: owns the window's bus
// name and writes every word LookUp brings to the file the variable names.
class FakeWindow : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.quorvane.Quorvane1")
public slots:
    // Q_SCRIPTABLE is what lets ExportScriptableSlots publish this slot. The file is opened in
    // append mode on each call, so successive words pile up one per line in the order they
    // arrived. Nothing is written if the file cannot be opened.
    Q_SCRIPTABLE void LookUp(const QString& text) {
        QFile f(qEnvironmentVariable(kFakeWindowEnv));
        if (f.open(QIODevice::Append))
            f.write(text.toUtf8() + '\n');
    }
};

int runFakeWindow(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    FakeWindow window;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Holding back the name for 300 ms keeps the launcher in its "starting" state long enough for
    // launcherStartsWindow to send a second word before delivery.
    QTest::qWait(300); // a window takes a while to come up
    // The object is registered before the name is taken, so by the time the name appears a LookUp
    // on the path finds its target.
    bus.registerObject(QString::fromLatin1(kWindowPath), &window,
                       QDBusConnection::ExportScriptableSlots);
    bus.registerService(QString::fromLatin1(kWindowService));
    QTimer::singleShot(30000, &app, &QCoreApplication::quit);
    return app.exec();
}

} // namespace

// QtTest runs these private slots in declaration order, so the installed-file checks come before
// the bus calls and the window tests come last. Every test shares the one private session bus, and
// with it any provider or window process an earlier test left running.
class TestSearchProviderBus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void installedFiles();
    void gnome_data();
    void gnome();
    void subsearch();
    void krunner_data();
    void krunner();
    void oddQueries_data();
    void oddQueries();
    void manyIds();
    void idleExit();
    void endsWithItsBus();
    void idleWaitsForAStartingWindow();
    void launcherStartsWindow();
    void launcherGivesUp();
    void activationForwards();
    void providerStartsWindow();

private:
    // The installation prefix, which is the root of the installed programs and data files.
    QString m_prefix;
};

void TestSearchProviderBus::initTestCase() {
    // Must come before the first match call, because RemoteMatches and RemoteActions cannot be
    // demarshalled without it.
    registerDBusTypes();
    m_prefix = qEnvironmentVariable("QUORVANE_TEST_PREFIX");
    // A failure in initTestCase skips every test function, so a run without the script stops here
    // instead of failing each test separately.
    QVERIFY2(!m_prefix.isEmpty(), "run through on-private-bus.sh");
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

// Ends the window and the provider, which may still own names on the private bus, so no process
// outlives the run.
void TestSearchProviderBus::cleanupTestCase() {
    endOwner(QString::fromLatin1(kWindowService));
    endOwner(QString::fromLatin1(kServiceName));
}

// The .service file is compared whole, so its Exec line must be exactly the installed provider's
// path. The .ini and KRunner files are checked line by line, which leaves room for extra lines.
void TestSearchProviderBus::installedFiles() {
    const QString service =
        readFile(m_prefix + "/share/dbus-1/services/org.quorvane.Quorvane.SearchProvider.service");
    const QString program = m_prefix + "/bin/quorvane-search-provider";
    QCOMPARE(service,
             "[D-BUS Service]\nName=org.quorvane.Quorvane.SearchProvider\nExec=" + program + "\n");
    QVERIFY(QFileInfo(program).isExecutable());
    QVERIFY(QFileInfo(m_prefix + "/bin/quorvane").isExecutable());
    const QString ini = readFile(m_prefix + "/share/gnome-shell/search-providers/"
                                            "org.quorvane.Quorvane.search-provider.ini");
    for (const char* line : {"[Shell Search Provider]", "DesktopId=org.quorvane.Quorvane.desktop",
                             "BusName=org.quorvane.Quorvane.SearchProvider",
                             "ObjectPath=/org/quorvane/Quorvane/SearchProvider", "Version=2"})
        QVERIFY2(ini.split('\n').contains(line), line);
    QVERIFY(QFileInfo::exists(m_prefix + "/share/applications/org.quorvane.Quorvane.desktop"));
    const QString runner =
        readFile(m_prefix + "/share/krunner/dbusplugins/org.quorvane.Quorvane.desktop");
    for (const char* line : {"[Desktop Entry]", "X-Plasma-API=DBus",
                             "X-Plasma-DBusRunner-Service=org.quorvane.Quorvane.SearchProvider",
                             "X-Plasma-DBusRunner-Path=/runner"})
        QVERIFY2(runner.split('\n').contains(line), line);
}

// Each row gives the first name expected back: "children" should come back as "child", and "wat"
// should come back with "watch" first. The armenianQuery flag says which script the names are in;
// the descriptions are in the other script.
void TestSearchProviderBus::gnome_data() {
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("armenianQuery");
    QTest::newRow("English") << QStringList{"water"} << "water" << false;
    QTest::newRow("inflected") << QStringList{"children"} << "child" << false;
    QTest::newRow("prefix") << QStringList{"wat"} << "watch" << false;
    QTest::newRow("two terms") << QStringList{"water", "main"} << "water main" << false;
    QTest::newRow("Armenian") << QStringList{"ջուր"} << "ջուր" << true;
    QTest::newRow("Armenian prefix") << QStringList{"ջու"} << "ջութակ" << true;
}

void TestSearchProviderBus::gnome() {
    QFETCH(QStringList, terms);
    QFETCH(QString, first);
    QFETCH(bool, armenianQuery);
    const QStringList ids = initial(terms);
    // At most five ids are returned, whatever the query.
    QVERIFY(!ids.isEmpty() && ids.size() <= 5);
    const QList<QVariantMap> m = metas(ids);
    // One meta per id, in the same order, each carrying its own id.
    QCOMPARE(m.size(), ids.size());
    QCOMPARE(m[0].value("name").toString(), first);
    for (int i = 0; i < m.size(); ++i) {
        QCOMPARE(m[i].value("id").toString(), ids[i]);
        QCOMPARE(m[i].value("gicon").toString(), QString("org.quorvane.Quorvane"));
        const QString description = m[i].value("description").toString();
        // the meanings are in the other language
        QVERIFY2(!description.isEmpty() && hasArmenian(description) != armenianQuery,
                 qPrintable(description));
        // Names stay in the query's script; this is the opposite of the description check above.
        QCOMPARE(hasArmenian(m[i].value("name").toString()), armenianQuery);
    }
}

// GetSubsearchResultSet narrows the earlier ids with the new terms. A term that matches nothing
// must give an ordinary reply with an empty list, not an error.
void TestSearchProviderBus::subsearch() {
    const QStringList before = initial({"wat"});
    QVERIFY(!before.isEmpty());
    const QDBusMessage r =
        call(kSearchPath, kGnome, "GetSubsearchResultSet", {before, QStringList{"water"}});
    const QStringList after = r.arguments().value(0).toStringList();
    QVERIFY(!after.isEmpty());
    QCOMPARE(metas(after).value(0).value("name").toString(), QString("water"));
    const QDBusMessage none =
        call(kSearchPath, kGnome, "GetSubsearchResultSet", {after, QStringList{"waterqxq"}});
    QCOMPARE(none.type(), QDBusMessage::ReplyMessage);
    QVERIFY(none.arguments().value(0).toStringList().isEmpty());
    // ids nobody gave out have no metas
    QVERIFY(metas({"en:0", "xx", "hy:99999999"}).isEmpty());
}

// The first hit's type is 100 when it is the word itself or its inflection, and 30 when the
// headword only begins with the query.
void TestSearchProviderBus::krunner_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("type");
    QTest::newRow("English") << "water"
                             << "water" << 100;
    QTest::newRow("inflected") << "children"
                               << "child" << 100;
    QTest::newRow("prefix") << "wat"
                            << "watch" << 30;
    QTest::newRow("Armenian") << "ջուր"
                              << "ջուր" << 100;
    QTest::newRow("Armenian prefix") << "ջու"
                                     << "ջութակ" << 30;
}

void TestSearchProviderBus::krunner() {
    QFETCH(QString, query);
    QFETCH(QString, first);
    QFETCH(int, type);
    const RemoteMatches m = match(query);
    // The same cap of five results as the GNOME side.
    QVERIFY(!m.isEmpty() && m.size() <= 5);
    QCOMPARE(m[0].text, first);
    QCOMPARE(m[0].type, type);
    for (int i = 0; i < m.size(); ++i) {
        QCOMPARE(m[i].iconName, QString("org.quorvane.Quorvane"));
        QVERIFY(!m[i].properties.value("subtext").toString().isEmpty());
        if (i > 0) {
            QCOMPARE(m[i].type, 30); // the further headwords only begin with the query
            // Relevance falls strictly from one match to the next, so ordering by relevance keeps
            // the provider's own order.
            QVERIFY(m[i].relevance < m[i - 1].relevance);
        }
    }
    // Actions must still reply with signature a(sss) even though the list it holds is empty.
    const QDBusMessage actions = call(kRunnerPath, "org.kde.krunner1", "Actions");
    QCOMPARE(actions.signature(), QString("a(sss)"));
    QVERIFY(qdbus_cast<RemoteActions>(actions.arguments().value(0)).isEmpty());
}

// Empty and blank terms are ignored: "empty term first" and the 200,000 empty terms around "water"
// are still found. Very long or very many terms find nothing.
void TestSearchProviderBus::oddQueries_data() {
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<bool>("found");
    QTest::newRow("no match") << QStringList{"qxqxqzz"} << false;
    QTest::newRow("no terms") << QStringList{} << false;
    QTest::newRow("one empty term") << QStringList{""} << false;
    QTest::newRow("empty terms") << QStringList{"", "", ""} << false;
    QTest::newRow("blanks") << QStringList{"   ", "\t"} << false;
    QTest::newRow("empty term first") << QStringList{"", "water"} << true;
    QTest::newRow("1,001 characters") << QStringList{QString(1001, 'w')} << false;
    QTest::newRow("100 terms") << QStringList(100, "water") << false;
    QTest::newRow("10,000 Armenian letters") << QStringList{QString(10000, QChar(0x57B))} << false;
    // never joined whole: too long as soon as the cap is passed
    QTest::newRow("1,000,000 terms") << QStringList(1000000, "water") << false;
    // This list has 200,001 entries and is still found, so the number of entries alone does not
    // make a query too long.
    QTest::newRow("a word among 200,000 empty terms")
        << QStringList(100000, "") + QStringList{"water"} + QStringList(100000, "") << true;
    // Not found, even though "water main" is a headword, when the two words are 1,000 blanks
    // apart.
    QTest::newRow("two words 1,000 blanks apart")
        << QStringList{"water", QString(1000, ' '), "main"} << false;
}

// The same terms go to both interfaces. KRunner gets them joined by spaces, so {"", "water"}
// becomes " water".
void TestSearchProviderBus::oddQueries() {
    QFETCH(QStringList, terms);
    QFETCH(bool, found);
    QCOMPARE(!initial(terms).isEmpty(), found);
    QCOMPARE(!match(terms.join(' ')).isEmpty(), found);
    QVERIFY(!initial({"water"}).isEmpty()); // and the provider still answers
}

// The ids cycle through en:1..en:20000, so i = 20000 gives en:1 again and the list holds
// duplicates. Only the first kMaxMetas ids are answered, in their given order.
void TestSearchProviderBus::manyIds() {
    // far more ids than a screen shows: the first ones are answered, in one reply
    QStringList ids;
    for (int i = 0; i < 1000000; ++i)
        ids.append(QStringLiteral("en:%1").arg(1 + i % 20000));
    const QList<QVariantMap> m = metas(ids);
    QCOMPARE(m.size(), int(SearchService::kMaxMetas));
    QCOMPARE(m.first().value("id").toString(), ids.first());
    QCOMPARE(m.last().value("id").toString(), ids[SearchService::kMaxMetas - 1]);
    // An id with a 100,000-digit row number, or one with leading zeros, gets no metas.
    QVERIFY(metas({"en:" + QString(100000, '1'), "hy:0000000000000000001"}).isEmpty());
    QVERIFY(!initial({"water"}).isEmpty()); // and the provider still answers
}

// Runs the service inside this process with a 400 ms idle time. The call at about 200 ms restarts
// the wait, so idle should come roughly 400 ms after the call rather than 400 ms after
// construction.
void TestSearchProviderBus::idleExit() {
    SearchService service(QDBusConnection::sessionBus(), "/nonexistent/quorvane", 400);
    QSignalSpy idle(&service, &SearchService::idle);
    QTest::qWait(200);
    QElapsedTimer sinceCall;
    sinceCall.start();
    service.initialResults({"water"}); // a call starts the wait afresh
    QVERIFY(idle.wait(20000));
    // (a coarse timer may end 5% early; without the fresh start it would end after 200 ms)
    QVERIFY2(sinceCall.elapsed() >= 370, qPrintable(QString::number(sinceCall.elapsed())));
    // Exactly one idle signal means the first, abandoned wait did not fire as well.
    QCOMPARE(idle.count(), 1);
}

// Starts a dbus-daemon of its own, which prints its address on the first line of output, and hands
// that address to the provider as its starter bus. The scope guard kills the provider if a check
// fails before the end.
void TestSearchProviderBus::endsWithItsBus() {
    // the provider on a bus of its own, which then goes away
    QProcess daemon;
    daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    QVERIFY(daemon.waitForReadyRead(10000));
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    QProcess provider;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DBUS_STARTER_ADDRESS", address);
    provider.setProcessEnvironment(env);
    provider.start(m_prefix + "/bin/quorvane-search-provider", {});
    auto end = qScopeGuard([&] {
        provider.kill();
        provider.waitForFinished(5000);
    });
    {
        // The connection lives only inside this block, so the object is gone before the named
        // connection is dropped.
        QDBusConnection own = QDBusConnection::connectToBus(address, "own bus");
        QVERIFY(QTest::qWaitFor(
            [&] {
                return own.interface()
                    ->isServiceRegistered(QString::fromLatin1(kServiceName))
                    .value();
            },
            10000));
    }
    QDBusConnection::disconnectFromBus("own bus");
    daemon.terminate();
    QVERIFY(daemon.waitForFinished(5000));
    // long before the idle time would end it
    QVERIFY(provider.waitForFinished(10000));
    QCOMPARE(provider.exitStatus(), QProcess::NormalExit);
    QCOMPARE(provider.exitCode(), 0);
}

void TestSearchProviderBus::idleWaitsForAStartingWindow() {
    // /bin/true ends without taking the window's name: the start is given up after 5 s
    SearchService service(QDBusConnection::sessionBus(), "/bin/true", 300);
    QSignalSpy idle(&service, &SearchService::idle);
    QSignalSpy failed(&service.launcher(), &WindowLauncher::failed);
    service.lookUp("water");
    QVERIFY(idle.wait(15000));
    // The failure is counted before idle comes, so the service waited for the launcher to give up
    // before going idle.
    QCOMPARE(failed.count(), 1);
}

void TestSearchProviderBus::launcherStartsWindow() {
    const QString log = QDir::temp().filePath("quorvane-fake-window-" +
                                              QString::number(QCoreApplication::applicationPid()));
    QFile::remove(log);
    // the copy of this program the launcher starts is the window
    qputenv(kFakeWindowEnv, log.toUtf8());
    auto unset = qScopeGuard([] { qunsetenv(kFakeWindowEnv); });
    WindowLauncher launcher(QDBusConnection::sessionBus(), QCoreApplication::applicationFilePath(),
                            20000);
    QSignalSpy delivered(&launcher, &WindowLauncher::delivered);
    launcher.lookUp("first");
    launcher.lookUp("second"); // while the window starts: the newer word wins
    QVERIFY(delivered.wait(20000));
    // The first delivery carries "second"; "first" is never delivered, as the log below confirms.
    QCOMPARE(delivered.value(0).value(0).toString(), QString("second"));
    const uint pid = ownerPid(QString::fromLatin1(kWindowService));
    launcher.lookUp("ջուր"); // a running window gets the word at once
    QVERIFY(delivered.wait(20000));
    QCOMPARE(ownerPid(QString::fromLatin1(kWindowService)), pid); // no second window
    QCOMPARE(readFile(log), QString("second\nջուր\n"));
    endOwner(QString::fromLatin1(kWindowService));
    QFile::remove(log);
}

// First case: a program that cannot be started fails. Second case: /bin/true starts but exits
// without taking the window's name, and that is also a failure with no delivery. In both cases
// busy is false again afterwards.
void TestSearchProviderBus::launcherGivesUp() {
    WindowLauncher missing(QDBusConnection::sessionBus(), "/nonexistent/quorvane");
    QSignalSpy cannotStart(&missing, &WindowLauncher::failed);
    missing.lookUp("water");
    QVERIFY(cannotStart.wait(20000));
    QVERIFY(!missing.busy());

    WindowLauncher silent(QDBusConnection::sessionBus(), "/bin/true", 300);
    QSignalSpy gaveUp(&silent, &WindowLauncher::failed);
    QSignalSpy delivered(&silent, &WindowLauncher::delivered);
    silent.lookUp("water");
    QVERIFY(gaveUp.wait(20000));
    QVERIFY(!silent.busy());
    QCOMPARE(delivered.count(), 0);
}

void TestSearchProviderBus::activationForwards() {
    // every way of choosing reaches the window as the word to show
    const QString log = QDir::temp().filePath("quorvane-fake-window-forward-" +
                                              QString::number(QCoreApplication::applicationPid()));
    QFile::remove(log);
    qputenv(kFakeWindowEnv, log.toUtf8());
    auto unset = qScopeGuard([] { qunsetenv(kFakeWindowEnv); });
    // This program stands in for the window program, as in launcherStartsWindow.
    SearchService service(QDBusConnection::sessionBus(), QCoreApplication::applicationFilePath());
    QSignalSpy delivered(&service.launcher(), &WindowLauncher::delivered);
    // takeLast empties the spy, so each check sees only the delivery that followed its own call.
    auto expect = [&](const QString& word) {
        return delivered.wait(20000) && delivered.takeLast().value(0).toString() == word;
    };
    service.activateResult(service.initialResults({"children"}).value(0), {"children"});
    QVERIFY(expect("child")); // the result's headword, not the query
    service.activateResult("en:0", {"water", "main"});
    QVERIFY(expect("water main")); // an id no search gave: the query
    service.run(service.match("ջու").value(0).id);
    QVERIFY(expect("ջութակ"));
    service.launchSearch({"wat"});
    QVERIFY(expect("wat"));
    // Leading and trailing blanks and the newline are trimmed, while the space between the words
    // is kept.
    service.lookUp("  մեծ տուն\n");
    QVERIFY(expect("մեծ տուն"));
    service.lookUp(" \t");
    QVERIFY(!delivered.wait(300)); // nothing to look up
    // The log shows that the blank lookup sent nothing and the other five arrived in call order.
    QCOMPARE(readFile(log), QString("child\nwater main\nջութակ\nwat\nմեծ տուն\n"));
    endOwner(QString::fromLatin1(kWindowService));
    QFile::remove(log);
}

// Works against the installed provider and the real window program, so it needs a display.
void TestSearchProviderBus::providerStartsWindow() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X server (with-xvfb.sh)");
    endOwner(QString::fromLatin1(kWindowService));
    // The provider's own LookUp must return at once rather than wait for the window.
    const QDBusMessage r = call(kSearchPath, "org.quorvane.Quorvane1", "LookUp", {"ջուր"});
    QVERIFY2(r.type() == QDBusMessage::ReplyMessage, qPrintable(r.errorMessage()));
    // the provider answers searches while the window comes up (a provider that waited for
    // the window would hold this call; its ceiling, 20 s, only catches that)
    QVERIFY(!initial({"water"}).isEmpty());
    QVERIFY(waitForOwner(QString::fromLatin1(kWindowService), 60000));
    // the installed window program, by its fixed path
    const uint pid = ownerPid(QString::fromLatin1(kWindowService));
    // /proc/<pid>/exe resolves to the running binary, which must be the installed quorvane
    // program.
    QCOMPARE(QFileInfo(QString("/proc/%1/exe").arg(pid)).canonicalFilePath(),
             QFileInfo(m_prefix + "/bin/quorvane").canonicalFilePath());
    // The started window must answer LookUp itself.
    const QDBusMessage window = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(kWindowService, kWindowPath, kLookUpInterface, "LookUp")
            << QString("water"),
        QDBus::Block, 20000);
    QCOMPARE(window.type(), QDBusMessage::ReplyMessage);
    endOwner(QString::fromLatin1(kWindowService));
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(kFakeWindowEnv))
        return runFakeWindow(argc, argv);
    QCoreApplication app(argc, argv);
    TestSearchProviderBus test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_searchprovider_bus.moc"
