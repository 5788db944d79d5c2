// LookUp on the running dictionary over a private session bus (on-private-bus.sh,
// under with-xvfb.sh): the large window shown, the direction changed as its tab
// changes it, the word looked up; and the bus found without ever starting one.
#include "RunningApp.h"
#include "SessionBus.h"
#include "windows/app/DesktopLookUp.h"
#include "windows/compact/CompactWindow.h"
#include "windows/controls/PictureImage.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace quorvane;

Q_DECLARE_METATYPE(quorvane::Direction)

namespace {

bool callLookUp(const QString& text) {
    QDBusMessage m = QDBusMessage::createMethodCall(
        "org.quorvane.Quorvane", "/org/quorvane/Quorvane", "org.quorvane.Quorvane1", "LookUp");
    m << text;
    const QDBusPendingCall call = QDBusConnection::sessionBus().asyncCall(m, 20000);
    if (!QTest::qWaitFor([&] { return call.isFinished(); }, 20000))
        return false;
    if (call.isError())
        qWarning("%s", qPrintable(call.error().message()));
    return !call.isError();
}

// A listening unix socket at `path`, as a bus daemon leaves one.
int listenAt(const QByteArray& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.constData());
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 1) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

class TestDesktopLookUp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void lookUp_data();
    void lookUp();
    void restoresMinimised();
    void leavesCompactWindow();
    void nameTakenOnce();
    void ignoredWhileClosing();
    void sessionBusAddress_data();
    void sessionBusAddress();

private:
    std::unique_ptr<Application> m_app;
    std::unique_ptr<DesktopLookUp> m_lookUp;
};

void TestDesktopLookUp::initTestCase() {
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), "run on a private bus");
    m_app = startApplication();
    QVERIFY(QTest::qWaitForWindowExposed(m_app->largeWindow()));
    m_lookUp = std::make_unique<DesktopLookUp>(*m_app);
    QSignalSpy registered(m_lookUp.get(), &DesktopLookUp::registered);
    m_lookUp->registerOnBus();
    QVERIFY(registered.wait(20000));
    QCOMPARE(registered.value(0).value(0).toBool(), true);
}

void TestDesktopLookUp::cleanupTestCase() {
    m_lookUp.reset();
    m_app.reset();
}

void TestDesktopLookUp::lookUp_data() {
    QTest::addColumn<Direction>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Direction>("after");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("meaning");
    const auto en = Direction::EnglishToArmenian;
    const auto hy = Direction::ArmenianToEnglish;
    QTest::newRow("Armenian word, English window") << en << "ջուր" << hy << "ջուր"
                                                   << "water";
    QTest::newRow("English word, Armenian window") << hy << "water" << en << "water"
                                                   << "ջուր";
    QTest::newRow("English word, English window") << en << "book" << en << "book"
                                                  << "գիրք";
    QTest::newRow("Armenian word, Armenian window") << hy << "Ջուր" << hy << "Ջուր"
                                                    << "water";
    QTest::newRow("blanks around") << hy << "  water\n"
                                   << en << "water"
                                   << "ջուր";
    QTest::newRow("digits first") << hy << "1 ջուր" << hy << "1 ջուր"
                                  << "";
}

void TestDesktopLookUp::lookUp() {
    QFETCH(Direction, before);
    QFETCH(QString, text);
    QFETCH(Direction, after);
    QFETCH(QString, box);
    QFETCH(QString, meaning);
    LargeWindow& big = *m_app->largeWindow();
    if (big.direction() != before)
        big.chooseDirection(before);
    QCOMPARE(big.direction(), before);
    QVERIFY(callLookUp(text));
    QCOMPARE(big.direction(), after);
    const DictionaryControls& c = big.controls();
    const bool english = after == Direction::EnglishToArmenian;
    QCOMPARE((english ? c.searchBox : c.armenianSearchBox)->text(), box);
    // the tab's own steps ran: the selected tab shows for the direction
    QCOMPARE(c.selectedTabs[0]->isVisible(), english);
    QCOMPARE(c.selectedTabs[1]->isVisible(), !english);
    const QString shown = (english ? c.meaningBox : c.armenianMeaningBox)->toPlainText();
    QVERIFY2(shown.contains(meaning), qPrintable(shown));
    QVERIFY(big.isVisible());
}

void TestDesktopLookUp::restoresMinimised() {
    LargeWindow& big = *m_app->largeWindow();
    big.showMinimized();
    QTRY_VERIFY(big.isMinimized());
    QVERIFY(callLookUp("water"));
    QTRY_VERIFY(!big.isMinimized());
    QVERIFY(big.isVisible());
    QCOMPARE(big.controls().searchBox->text(), QString("water"));
}

void TestDesktopLookUp::leavesCompactWindow() {
    m_app->changeWindow(*m_app->largeWindow(), false);
    QTRY_VERIFY(m_app->compactWindow()->isVisible());
    QVERIFY(!m_app->largeWindow()->isVisible());
    QVERIFY(callLookUp("ջուր"));
    QVERIFY(m_app->largeWindow()->isVisible());
    QVERIFY(!m_app->compactWindow()->isVisible());
    QCOMPARE(m_app->largeWindow()->controls().armenianSearchBox->text(), QString("ջուր"));
}

void TestDesktopLookUp::nameTakenOnce() {
    // a second dictionary on the same bus leaves the name to the first
    DesktopLookUp second(*m_app);
    QSignalSpy registered(&second, &DesktopLookUp::registered);
    second.registerOn(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "second"));
    QVERIFY(registered.wait(20000));
    QCOMPARE(registered.value(0).value(0).toBool(), false);
    QVERIFY(callLookUp("water")); // still answered by the first
}

void TestDesktopLookUp::ignoredWhileClosing() {
    // a word arriving while the dictionary shuts down brings no window back
    m_app->largeWindow()->hide();
    emit m_app->shutDown();
    QVERIFY(callLookUp("water"));
    QVERIFY(!m_app->largeWindow()->isVisible());
}

void TestDesktopLookUp::sessionBusAddress_data() {
    QTest::addColumn<QByteArray>("env");     // DBUS_SESSION_BUS_ADDRESS; "-" unset
    QTest::addColumn<QByteArray>("runtime"); // what XDG_RUNTIME_DIR/bus is
    QTest::addColumn<QString>("address");    // %1: the runtime folder
    QTest::newRow("address given")
        << QByteArray("unix:path=/x") << QByteArray("none") << "unix:path=/x";
    QTest::newRow("autolaunch only") << QByteArray("autolaunch:") << QByteArray("socket") << "";
    QTest::newRow("autolaunch left out")
        << QByteArray("unix:path=/x;autolaunch:") << QByteArray("none") << "unix:path=/x";
    QTest::newRow("runtime socket")
        << QByteArray("-") << QByteArray("socket") << "unix:path=%1/bus";
    QTest::newRow("runtime file, not a socket") << QByteArray("-") << QByteArray("file") << "";
    QTest::newRow("nothing") << QByteArray("-") << QByteArray("none") << "";
}

void TestDesktopLookUp::sessionBusAddress() {
    QFETCH(QByteArray, env);
    QFETCH(QByteArray, runtime);
    QFETCH(QString, address);
    const QByteArray savedEnv = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir dir(QDir::tempPath() + "/bus dir XXXXXX"); // a blank to escape
    const QByteArray bus = QFile::encodeName(dir.filePath("bus"));
    int fd = -1;
    if (runtime == "socket")
        QVERIFY((fd = listenAt(bus)) >= 0);
    if (runtime == "file") {
        QFile f(dir.filePath("bus"));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    if (env == "-")
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", env);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    const QString got = quorvane::sessionBusAddress();
    qputenv("DBUS_SESSION_BUS_ADDRESS", savedEnv);
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    if (fd >= 0)
        ::close(fd);
    QCOMPARE(got, address.contains("%1") ? address.arg(QString(dir.path()).replace(" ", "%20"))
                                         : address);
}

QTEST_MAIN(TestDesktopLookUp)
#include "test_desktop_lookup.moc"
