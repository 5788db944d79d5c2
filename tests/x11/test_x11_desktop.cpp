// On a real X server: words copied in another process are looked up in both
// windows, Ctrl+E reaches the menu from a focused search box, and capture
// survives a clipboard owner that goes away, or hangs, without the window
// ever waiting for it.
#include "RunningApp.h"
#include "TestWindows.h"
#include "platform/SelectionTransfer.h"
#include "platform/XcbClipboardReader.h"
#include "windows/app/Application.h"
#include "windows/app/frmBigSize.h"
#include "windows/compact/frmMiniSize.h"
#include "windows/kit/ClipboardCapture.h"

#include <chrono>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

using namespace quorvane;

class TestX11Desktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void copiedInAnotherProgram_data();
    void copiedInAnotherProgram();
    void ownerGoingAwayLeavesCaptureWorking();
    void brokenTextFromAnotherProgram();
    void misbehavingOwner_data();
    void misbehavingOwner();
    void ctrlEFromTheSearchBoxExits();

private:
    // Another program owns the clipboard with `text` until it is ended.
    void copyElsewhere(const QString& text);
    // A helper of tests/x11 (python3-xlib), running until the test ends.
    QProcess* script(const QString& name, const QStringList& arguments);
    // A clipboard owner that misbehaves (see bad_owner.py), once it owns the clipboard.
    void badOwner(const QString& mode);
    std::unique_ptr<Application> m_app;
    std::vector<std::unique_ptr<QProcess>> m_owners;
    ModalCloser m_modals;
};

void TestX11Desktop::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    if (QStandardPaths::findExecutable("xclip").isEmpty())
        QSKIP("xclip is not installed");
    if (QProcess::execute("/usr/bin/python3", {"-c", "import Xlib"}) != 0)
        QSKIP("python3-xlib is not installed");
}

void TestX11Desktop::init() {
    m_app = startApplication();
    QVERIFY(QTest::qWaitForWindowExposed(m_app->bigSize()));
}

void TestX11Desktop::cleanup() {
    XcbClipboardReader::setAnswerDeadline(SelectionTransfer::kDeadline);
    m_app.reset();
    for (auto& p : m_owners) {
        p->kill();
        p->waitForFinished(10000);
    }
    m_owners.clear();
}

void TestX11Desktop::copyElsewhere(const QString& text) {
    auto p = std::make_unique<QProcess>();
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    p->start("xclip", {"-selection", "clipboard", "-quiet"});
    QVERIFY(p->waitForStarted());
    p->write(text.toUtf8());
    p->closeWriteChannel();
    m_owners.push_back(std::move(p));
}

QProcess* TestX11Desktop::script(const QString& name, const QStringList& arguments) {
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start("/usr/bin/python3", QStringList{QUORVANE_X11_SCRIPTS "/" + name} + arguments);
    if (!p->waitForStarted())
        return nullptr;
    m_owners.push_back(std::move(p));
    return m_owners.back().get();
}

void TestX11Desktop::badOwner(const QString& mode) {
    QProcess* p = script("bad_owner.py", {mode});
    QVERIFY(p);
    QTRY_VERIFY_WITH_TIMEOUT(p->canReadLine() || p->state() == QProcess::NotRunning, 20000);
    QCOMPARE(p->readLine().trimmed(), QByteArray("ready"));
}

void TestX11Desktop::copiedInAnotherProgram_data() {
    QTest::addColumn<bool>("compact");
    QTest::addColumn<bool>("armenian");
    QTest::addColumn<QString>("word");
    QTest::newRow("large, English") << false << false << "water";
    QTest::newRow("large, Armenian") << false << true << "տուն";
    QTest::newRow("compact, English") << true << false << "book";
    QTest::newRow("compact, Armenian") << true << true << "գիրք";
}

void TestX11Desktop::copiedInAnotherProgram() {
    QFETCH(bool, compact);
    QFETCH(bool, armenian);
    QFETCH(QString, word);
    DictionaryWindow* w = m_app->bigSize();
    if (compact) {
        m_app->bigSize()->Cmd_Toolbar_Click(0);
        w = m_app->miniSize();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    if (armenian)
        w->Cmd_Tab_Click(1);
    w->switchCaptureOn(false);
    copyElsewhere(word);
    QLineEdit* box = armenian ? w->controls().Txt_Words_Arm : w->controls().Txt_Words;
    QPlainTextEdit* means = armenian ? w->controls().Txt_Means_Arm : w->controls().Txt_Means;
    QTRY_COMPARE_WITH_TIMEOUT(box->text(), word, 20000);
    QVERIFY(!means->toPlainText().isEmpty());
}

void TestX11Desktop::ownerGoingAwayLeavesCaptureWorking() {
    frmBigSize* big = m_app->bigSize();
    big->switchCaptureOn(false);
    copyElsewhere("water");
    QTRY_COMPARE_WITH_TIMEOUT(big->controls().Txt_Words->text(), QString("water"), 20000);
    m_owners.back()->kill();
    m_owners.back()->waitForFinished(10000);
    QTest::qWait(50);
    copyElsewhere("book");
    QTRY_COMPARE_WITH_TIMEOUT(big->controls().Txt_Words->text(), QString("book"), 20000);
}

void TestX11Desktop::brokenTextFromAnotherProgram() {
    frmBigSize* big = m_app->bigSize();
    big->switchCaptureOn(false);
    auto p = std::make_unique<QProcess>();
    p->setStandardOutputFile(QProcess::nullDevice());
    p->start("xclip", {"-selection", "clipboard", "-quiet", "-t", "UTF8_STRING"});
    QVERIFY(p->waitForStarted());
    p->write(QByteArray("wat\xff\xfe\xc3(er\x00x", 11)); // not UTF-8 at all
    p->closeWriteChannel();
    m_owners.push_back(std::move(p));
    QTRY_VERIFY_WITH_TIMEOUT(big->controls().Txt_Words->text().startsWith("wat"), 20000);
    QVERIFY(big->controls().Txt_Means->toPlainText().isEmpty()); // no headword matches it
    copyElsewhere("water");                                      // and capture goes on
    QTRY_COMPARE_WITH_TIMEOUT(big->controls().Txt_Words->text(), QString("water"), 20000);
}

void TestX11Desktop::misbehavingOwner_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("never answers") << "hung";
    QTest::newRow("stalls an INCR transfer") << "incr";
}

void TestX11Desktop::misbehavingOwner() {
    QFETCH(QString, mode);
    frmBigSize* big = m_app->bigSize();
    QLineEdit* box = big->controls().Txt_Words;
    big->switchCaptureOn(false);
    copyElsewhere("water");
    QTRY_COMPARE_WITH_TIMEOUT(box->text(), QString("water"), 20000);
    QProcess* pinger = script("ping_window.py", {QString::number(big->winId()), "4"});
    QVERIFY(pinger);

    // the read gives up after its deadline: no text
    badOwner(mode);
    QTRY_COMPARE_WITH_TIMEOUT(box->text(), QString(), 20000);
    // and a good owner is read at once
    copyElsewhere("book");
    QTRY_COMPARE_WITH_TIMEOUT(box->text(), QString("book"), 20000);

    // a newer copy drops the read still waiting for the bad owner: that read now waits
    // far longer than the test, so the newer text can only come by the drop
    XcbClipboardReader::setAnswerDeadline(std::chrono::minutes(10));
    badOwner(mode);
    QTest::qWait(100);
    copyElsewhere("house");
    QTRY_COMPARE_WITH_TIMEOUT(box->text(), QString("house"), 20000);

    // the window answered the window manager's pings all along (a window waiting for the
    // bad owner would answer after minutes; the ceiling only catches that)
    QTRY_VERIFY_WITH_TIMEOUT(pinger->state() == QProcess::NotRunning, 30000);
    const QString pings = QString::fromUtf8(pinger->readAll()).trimmed();
    const QStringList words = pings.split(' ');
    QVERIFY2(words.size() == 10 && words[1] == words[3], qPrintable(pings));
    QVERIFY2(words[8].toDouble() < 5000, qPrintable(pings));
}

void TestX11Desktop::ctrlEFromTheSearchBoxExits() {
    frmBigSize* big = m_app->bigSize();
    big->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(big));
    big->controls().Txt_Words->setFocus();
    big->controls().Txt_Words->setText("wat");
    big->controls().Txt_Words->setCursorPosition(0);
    QSignalSpy shutDown(m_app.get(), &Application::shutDown);
    QTest::keyClick(big->controls().Txt_Words, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(shutDown.count(), 1);
    QCOMPARE(big->controls().Txt_Words->cursorPosition(), 0); // the box did not take the key
}

QTEST_MAIN(TestX11Desktop)
#include "test_x11_desktop.moc"
