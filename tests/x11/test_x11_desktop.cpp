// On a real X server: words copied in another process are looked up in both
// windows, Ctrl+E reaches the menu from a focused search box, and capture
// survives a clipboard owner that goes away, or hangs, without the window
// ever waiting for it; so does paste in a search box, from the clipboard or
// the primary selection.
#include "RunningApp.h"
#include "TestWindows.h"
#include "WindowParts.h"
#include "platform/SelectionTransfer.h"
#include "platform/XcbClipboardReader.h"
#include "windows/app/Application.h"
#include "windows/app/LargeWindow.h"
#include "windows/compact/CompactWindow.h"
#include "windows/kit/ClipboardCapture.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <chrono>

#include <QLineEdit>
#include <QMenu>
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
    void pasteFromAMisbehavingOwner_data();
    void pasteFromAMisbehavingOwner();
    void pasteOurOwnText();
    void ctrlEFromTheSearchBoxExits();

private:
    // Another program owns the clipboard (or `selection`) with `text` until it is ended.
    void copyElsewhere(const QString& text, const QString& selection = "clipboard");
    // A helper of tests/x11 (python3-xlib), running until the test ends.
    QProcess* script(const QString& name, const QStringList& arguments);
    // A clipboard owner that misbehaves (see bad_owner.py), once it owns the
    // clipboard (or `selection`).
    void badOwner(const QString& mode, const QString& selection = "CLIPBOARD");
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
    QVERIFY(QTest::qWaitForWindowExposed(m_app->largeWindow()));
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

void TestX11Desktop::copyElsewhere(const QString& text, const QString& selection) {
    auto p = std::make_unique<QProcess>();
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    p->start("xclip", {"-selection", selection, "-quiet"});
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

void TestX11Desktop::badOwner(const QString& mode, const QString& selection) {
    QProcess* p = script("bad_owner.py", {mode, selection});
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
    DictionaryWindow* w = m_app->largeWindow();
    if (compact) {
        m_app->largeWindow()->pressToolbar(Command::ChangeWindow);
        w = m_app->compactWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    if (armenian)
        w->chooseDirection(Direction::ArmenianToEnglish);
    w->switchCaptureOn(false);
    copyElsewhere(word);
    QLineEdit* box = armenian ? partsOf(w).armenianSearchBox : partsOf(w).searchBox;
    QPlainTextEdit* means = armenian ? partsOf(w).armenianMeaningBox : partsOf(w).meaningBox;
    QTRY_COMPARE_WITH_TIMEOUT(box->text(), word, 20000);
    QVERIFY(!means->toPlainText().isEmpty());
}

void TestX11Desktop::ownerGoingAwayLeavesCaptureWorking() {
    LargeWindow* big = m_app->largeWindow();
    big->switchCaptureOn(false);
    copyElsewhere("water");
    QTRY_COMPARE_WITH_TIMEOUT(partsOf(big).searchBox->text(), QString("water"), 20000);
    m_owners.back()->kill();
    m_owners.back()->waitForFinished(10000);
    QTest::qWait(50);
    copyElsewhere("book");
    QTRY_COMPARE_WITH_TIMEOUT(partsOf(big).searchBox->text(), QString("book"), 20000);
}

void TestX11Desktop::brokenTextFromAnotherProgram() {
    LargeWindow* big = m_app->largeWindow();
    big->switchCaptureOn(false);
    auto p = std::make_unique<QProcess>();
    p->setStandardOutputFile(QProcess::nullDevice());
    p->start("xclip", {"-selection", "clipboard", "-quiet", "-t", "UTF8_STRING"});
    QVERIFY(p->waitForStarted());
    p->write(QByteArray("wat\xff\xfe\xc3(er\x00x", 11)); // not UTF-8 at all
    p->closeWriteChannel();
    m_owners.push_back(std::move(p));
    QTRY_VERIFY_WITH_TIMEOUT(partsOf(big).searchBox->text().startsWith("wat"), 20000);
    QVERIFY(partsOf(big).meaningBox->toPlainText().isEmpty()); // no headword matches it
    copyElsewhere("water");                                    // and capture goes on
    QTRY_COMPARE_WITH_TIMEOUT(partsOf(big).searchBox->text(), QString("water"), 20000);
}

void TestX11Desktop::misbehavingOwner_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("never answers") << "hung";
    QTest::newRow("stalls an INCR transfer") << "incr";
}

void TestX11Desktop::misbehavingOwner() {
    QFETCH(QString, mode);
    LargeWindow* big = m_app->largeWindow();
    QLineEdit* box = partsOf(big).searchBox;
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

void TestX11Desktop::pasteFromAMisbehavingOwner_data() {
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("mode");
    QTest::newRow("Ctrl+V, never answers") << "Ctrl+V"
                                           << "hung";
    QTest::newRow("Ctrl+V, stalls an INCR transfer") << "Ctrl+V"
                                                     << "incr";
    QTest::newRow("Shift+Insert, never answers") << "Shift+Insert"
                                                 << "hung";
    QTest::newRow("the menu's Paste, never answers") << "menu"
                                                     << "hung";
    QTest::newRow("middle click, never answers") << "middle click"
                                                 << "hung";
}

void TestX11Desktop::pasteFromAMisbehavingOwner() {
    QFETCH(QString, gesture);
    QFETCH(QString, mode);
    const bool primary = gesture == "middle click";
    CompactWindow* mini = m_app->compactWindow();
    m_app->largeWindow()->pressToolbar(Command::ChangeWindow);
    QVERIFY(QTest::qWaitForWindowExposed(mini));
    QLineEdit* box = partsOf(mini).searchBox;
    box->setFocus();
    auto paste = [&] {
        if (gesture == "Ctrl+V") {
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else if (gesture == "Shift+Insert") {
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (primary) {
            QTest::mouseClick(box, Qt::MiddleButton);
        } else {
            QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5),
                                box->mapToGlobal(QPoint(5, 5)));
            QCoreApplication::sendEvent(box, &e);
            QMenu* menu = box->findChild<QMenu*>("qt_edit_menu");
            QVERIFY(menu);
            for (QAction* a : menu->actions())
                if (a->text().startsWith(QLineEdit::tr("&Paste")))
                    a->trigger();
            menu->close();
        }
    };
    QProcess* pinger = script("ping_window.py", {QString::number(mini->winId()), "4"});
    QVERIFY(pinger);

    // the read waits far longer than the test: a window that waited for it could not answer
    XcbClipboardReader::setAnswerDeadline(std::chrono::minutes(10));
    badOwner(mode, primary ? "PRIMARY" : "CLIPBOARD");
    paste();
    QTest::qWait(100);
    QVERIFY(box->text().isEmpty());
    // a good owner is read; xclip takes the selection a moment after it starts
    copyElsewhere("water", primary ? "primary" : "clipboard");
    for (int tries = 0; box->text().isEmpty() && tries < 10; ++tries) {
        paste();
        (void)QTest::qWaitFor([box] { return !box->text().isEmpty(); }, 300);
    }
    QCOMPARE(box->text(), QString("water"));
    QVERIFY(!partsOf(mini).meaningBox->toPlainText().isEmpty());
    QVERIFY(!mini->capture().isOn());

    // the window answered the window manager's pings all along (the ceiling only catches a
    // window that waited for the bad owner)
    QTRY_VERIFY_WITH_TIMEOUT(pinger->state() == QProcess::NotRunning, 20000);
    const QString pings = QString::fromUtf8(pinger->readAll()).trimmed();
    const QStringList words = pings.split(' ');
    QVERIFY2(words.size() == 10 && words[1] == words[3], qPrintable(pings));
    QVERIFY2(words[8].toDouble() < 5000, qPrintable(pings));
}

void TestX11Desktop::pasteOurOwnText() {
    // the reader asks this program's own connection, which answers from the event loop
    QLineEdit* box = partsOf(m_app->largeWindow()).searchBox;
    box->setFocus();
    box->setText("water");
    box->selectAll();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    box->end(false);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(box->text(), QString("waterwater"), 3000);
    QGuiApplication::clipboard()->setText("book", QClipboard::Selection);
    QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(box->width() - 2, box->height() / 2));
    QTRY_COMPARE_WITH_TIMEOUT(box->text(), QString("waterwaterbook"), 3000);
}

void TestX11Desktop::ctrlEFromTheSearchBoxExits() {
    LargeWindow* big = m_app->largeWindow();
    big->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(big));
    partsOf(big).searchBox->setFocus();
    partsOf(big).searchBox->setText("wat");
    partsOf(big).searchBox->setCursorPosition(0);
    QSignalSpy shutDown(m_app.get(), &Application::shutDown);
    QTest::keyClick(partsOf(big).searchBox, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(shutDown.count(), 1);
    QCOMPARE(partsOf(big).searchBox->cursorPosition(), 0); // the box did not take the key
}

QTEST_MAIN(TestX11Desktop)
#include "test_x11_desktop.moc"
