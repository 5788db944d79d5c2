// Start-up and shutdown: the command-line rule, the splash's loading captions,
// the hand-over to the large window, and closing it.
#include "FakeServices.h"
#include "core/lookup/StartRows.h"
#include "windows/app/Application.h"
#include "windows/app/CommandLine.h"
#include "windows/app/LargeWindow.h"
#include "windows/app/Splash.h"
#include "windows/compact/CompactWindow.h"
#include "windows/kit/KeyboardPanel.h"

#include <QLabel>
#include <QProcess>
#include <QtTest>

using namespace quorvane;

namespace {

// Records the caption each time the label is painted.
class PaintRecorder : public QObject {
public:
    // The recorder watches the label's events from construction on and never consumes them.
    explicit PaintRecorder(QLabel* label) : m_label(label) { label->installEventFilter(this); }
    // On each paint, the label's text is added only when it differs from the last one recorded, so
    // repeated repaints of one caption count once. Returning false lets the paint go ahead.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint &&
            (captions.isEmpty() || captions.last() != m_label->text()))
            captions << m_label->text();
        return false;
    }
    QStringList captions;

private:
    QLabel* m_label;
};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void commandLineRule_data();
    void commandLineRule();
    void homepageOpensPageOneAndEnds();
    void processExitCodes_data();
    void processExitCodes();
    void loadingShowsCaptionsThenTheLargeWindow();
    void activatingTheLargeWindowHidesTheSplash();
    void closingTheLargeWindowEndsTheRun();
    void theProgramEndsRightAfterTheSave();
    void thePauseLetsEventsRun();
    void splashTextsFitTheirLabels();
};

void TestStartup::commandLineRule_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("mode");
    // Only the exact lowercase word "homepage" as the sole argument selects HomePage. Capitals, a
    // trailing blank, an extra argument, another word and even an empty string all refuse.
    QTest::newRow("none") << QStringList() << int(StartMode::Normal);
    QTest::newRow("homepage") << QStringList{"homepage"} << int(StartMode::HomePage);
    QTest::newRow("capitals") << QStringList{"HomePage"} << int(StartMode::Refuse);
    QTest::newRow("other word") << QStringList{"other"} << int(StartMode::Refuse);
    QTest::newRow("empty argument") << QStringList{""} << int(StartMode::Refuse);
    QTest::newRow("homepage and more") << QStringList{"homepage", "x"} << int(StartMode::Refuse);
    QTest::newRow("with a blank") << QStringList{"homepage "} << int(StartMode::Refuse);
}

void TestStartup::commandLineRule() {
    QFETCH(QStringList, args);
    QFETCH(int, mode);
    QCOMPARE(int(quorvane::commandLineRule(args)), mode);
}

void TestStartup::homepageOpensPageOneAndEnds() {
    FakeServices fake;
    // applyCommandLine returns 5 for any argument but opens the home page only for the exact word,
    // so "Homepage" opens nothing more. With no arguments it returns -1.
    QCOMPARE(applyCommandLine({"homepage"}), 5);
    QCOMPARE(fake.opened, QStringList{QStringLiteral(QUORVANE_HOME_PAGE)});
    QCOMPARE(applyCommandLine({"Homepage"}), 5);
    QCOMPARE(fake.opened.size(), 1);
    QCOMPARE(applyCommandLine({}), -1);
    QCOMPARE(withScheme("quorvane.org"), QString("https://quorvane.org"));
    QCOMPARE(withScheme("http://x.org"), QString("http://x.org"));
}

void TestStartup::processExitCodes_data() {
    QTest::addColumn<QStringList>("args");
    // "offscreen": as the tests run; "": neither a display nor a chosen platform;
    // otherwise the DISPLAY, with no chosen platform unless the row's arguments choose one
    QTest::addColumn<QString>("display");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message"); // on standard error
    const QString unset = "quorvane: cannot open display (DISPLAY is not set)";
    const QString gone = "quorvane: cannot open display :9999";
    // Every row with an argument exits with 5 whatever the display, whether offscreen, missing or
    // unreachable. Only a run without arguments tries the display, and it exits with 1 and a
    // message when it cannot open one. Qt options such as -platform are not counted as arguments.
    QTest::newRow("homepage") << QStringList{"homepage"} << "offscreen" << 5 << "";
    QTest::newRow("other") << QStringList{"other"} << "offscreen" << 5 << "";
    QTest::newRow("Qt option is not an argument")
        << QStringList{"-platform", "offscreen", "x"} << "offscreen" << 5 << "";
    QTest::newRow("other, no display") << QStringList{"other"} << "" << 5 << "";
    QTest::newRow("homepage, no display") << QStringList{"homepage"} << "" << 5 << "";
    QTest::newRow("empty argument, no display") << QStringList{""} << "" << 5 << "";
    QTest::newRow("argument, unreachable display") << QStringList{"x"} << ":9999" << 5 << "";
    QTest::newRow("argument, xcb chosen, unreachable display")
        << QStringList{"-platform", "xcb", "x"} << ":9999" << 5 << "";
    QTest::newRow("no display") << QStringList{} << "" << 1 << unset;
    QTest::newRow("unreachable display") << QStringList{} << ":9999" << 1 << gone;
    QTest::newRow("xcb chosen, unreachable display")
        << QStringList{"-platform", "xcb"} << ":9999" << 1 << gone;
    // -display on the command line names :9999, so the message reports that display rather than
    // the DISPLAY variable's :9998.
    QTest::newRow("xcb chosen, -display unreachable")
        << QStringList{"-platform=xcb", "-display", ":9999"} << ":9998" << 1 << gone;
}

void TestStartup::processExitCodes() {
    QFETCH(QStringList, args);
    QFETCH(QString, display);
    QFETCH(int, code);
    QFETCH(QString, message);
    // The real program runs as a separate process, so its exit code and standard error can be
    // read.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", "/nonexistent"); // no browser may start from a test
    // For every row but "offscreen", the platform and display variables are cleared, so only the
    // row's DISPLAY, if it has one, decides which display is tried.
    if (display != "offscreen") {
        env.remove("QT_QPA_PLATFORM");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        if (!display.isEmpty())
            env.insert("DISPLAY", display);
    }
    p.setProcessEnvironment(env);
    p.start(QUORVANE_BINARY, args);
    // The process may run at most 10 seconds, so a program that hangs fails the row instead of
    // blocking the run.
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), code);
    // the last line: Qt may have warned before it
    const QString err = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    if (!message.isEmpty())
        QCOMPARE(err.split('\n').last(), message);
}

void TestStartup::loadingShowsCaptionsThenTheLargeWindow() {
    FakeServices fake;
    // The application starts for real, with FakeServices recording pauses, message boxes and
    // opened pages, so the splash can be followed until it hands over.
    Application app(shippedStartRows());
    app.start();
    QPointer<Splash> splash = app.splash();
    QVERIFY(splash->isVisible());
    QCOMPARE(splash->progressLabel->text(), QString("0%   Loading ..."));
    QCOMPARE(splash->versionLabel->text(), QString("Version 4.0"));
    // Recording starts here; the 0% caption was already checked, so the list is expected to begin
    // at 15%.
    PaintRecorder rec(splash->progressLabel);
    bool bigShownDuringPause = true;
    // On each pause this notes whether the large window was already visible at that moment.
    fake.onPause = [&] { bigShownDuringPause = app.largeWindow()->isVisible(); };
    QTRY_VERIFY(app.largeWindow() != nullptr); // built while the splash waits
    QVERIFY(app.compactWindow() != nullptr);
    QTRY_VERIFY(app.largeWindow() && app.largeWindow()->isVisible());
    QCOMPARE(rec.captions, (QStringList{"15%   Loading ...", "40%   Loading ...",
                                        "75%   Loading ...", "100%   Loading ..."}));
    // Exactly one pause of 1000 is taken, and the large window was hidden while it lasted.
    QCOMPARE(fake.pauses, QList<int>{1000});
    QVERIFY(!bigShownDuringPause);
    QVERIFY(!app.splash());
    // app.splash() is cleared first; the QPointer turns null only once the splash object itself is
    // deleted, after the large window shows.
    QTRY_VERIFY(!splash);                       // freed once the large window shows
    QVERIFY(!app.compactWindow()->isVisible()); // the large window is always the first one
    // Loading filled the English headword list with one Armenian meaning per headword.
    QVERIFY(app.dictionary().englishHeadwords.rowCount() > 0);
    QCOMPARE(app.dictionary().armenianMeanings.rowCount(),
             app.dictionary().englishHeadwords.rowCount());
    QVERIFY(fake.boxes.isEmpty());
}

void TestStartup::activatingTheLargeWindowHidesTheSplash() {
    FakeServices fake;
    Application app(shippedStartRows());
    app.start();
    QTRY_VERIFY(app.largeWindow() && app.largeWindow()->isVisible());
    // A plain splash-screen widget is handed to the large window and shown. Activating the window
    // must hide it, either at once or through splashTimer, within 20 seconds.
    QWidget splash(nullptr, Qt::SplashScreen); // as if a splash had come back
    app.largeWindow()->setSplash(&splash);
    splash.show();
    app.largeWindow()->activateWindow();
    QTRY_VERIFY(!splash.isVisible() || app.largeWindow()->splashTimer.isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!splash.isVisible(), 20000);
}

void TestStartup::closingTheLargeWindowEndsTheRun() {
    FakeServices fake;
    Application app(shippedStartRows());
    app.start();
    QTRY_VERIFY(app.largeWindow() && app.largeWindow()->isVisible());
    QSignalSpy shut(&app, &Application::shutDown);
    // Closing from a zero timer makes the close run inside the event loop that QTRY_VERIFY spins.
    QTimer::singleShot(0, app.largeWindow(), [&] { app.largeWindow()->close(); });
    QTRY_VERIFY(app.largeWindow() == nullptr);
    // shutDown fires once, and the splash and launcher pointers are null afterwards.
    QCOMPARE(shut.count(), 1);
    QVERIFY(app.splash() == nullptr);
    QVERIFY(app.launcher() == nullptr);
}

void TestStartup::theProgramEndsRightAfterTheSave() {
    QTemporaryDir config;
    // Settings are written under a temporary config folder, so the user's own files are never
    // touched.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    FakeServices fake;
    Application app(shippedStartRows());
    app.setEndAfterSave(true);
    app.start();
    QTRY_VERIFY(app.largeWindow() && app.largeWindow()->isVisible());
    const QString file = config.path() + "/quorvane/talvex_setting.xml";
    // The file written at start is removed, so its presence afterwards can only come from the save
    // on close.
    QFile::remove(file); // the defaults written at start
    QSignalSpy shut(&app, &Application::shutDown);
    int code = -1;
    try {
        // With end-after-save set, windowClosed saves, emits shutDown and throws ProcessEnded with
        // code 0, which is caught here. The windows still exist afterwards because nothing was
        // torn down.
        app.windowClosed(*app.largeWindow());
    } catch (const ProcessEnded& e) {
        code = e.code;
    }
    QCOMPARE(code, 0);
    QCOMPARE(shut.count(), 1);
    QVERIFY(QFile::exists(file));                      // saved first
    QVERIFY(app.largeWindow() && app.compactWindow()); // nothing torn down
}

void TestStartup::thePauseLetsEventsRun() {
    // the real pause: the splash repaints and answers pings while it lasts
    bool ran = false;
    // A zero timer can fire only if the pause processes events, so ran being true shows that it
    // did.
    QTimer::singleShot(0, [&] { ran = true; });
    services().process->pause(50);
    QVERIFY(ran);
}

void TestStartup::splashTextsFitTheirLabels() {
    // With the loading timer stopped, no loading step changes the texts while they are measured.
    Splash splash;
    splash.loadTimer.stop();
    // Each text's advance width in its label's font must not exceed the label's width; a failure
    // prints the label's name and text.
    for (QLabel* l : {splash.versionLabel, splash.noticeLabel, splash.progressLabel})
        QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(),
                 qPrintable(l->objectName() + ": " + l->text()));
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
