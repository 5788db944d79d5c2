// On a real X server: words copied in another process are looked up in both
// windows, Ctrl+E reaches the menu from a focused search box, and capture
// survives a clipboard owner that goes away.
#include "RunningApp.h"
#include "TestWindows.h"
#include "windows/app/Application.h"
#include "windows/app/frmBigSize.h"
#include "windows/compact/frmMiniSize.h"
#include "windows/kit/ClipboardCapture.h"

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
    void ctrlEFromTheSearchBoxExits();

private:
    // Another program owns the clipboard with `text` until it is ended.
    void copyElsewhere(const QString& text);
    std::unique_ptr<Application> m_app;
    std::vector<std::unique_ptr<QProcess>> m_owners;
    ModalCloser m_modals;
};

void TestX11Desktop::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    if (QStandardPaths::findExecutable("xclip").isEmpty())
        QSKIP("xclip is not installed");
}

void TestX11Desktop::init() {
    m_app = startApplication();
    QVERIFY(QTest::qWaitForWindowExposed(m_app->bigSize()));
}

void TestX11Desktop::cleanup() {
    m_app.reset();
    for (auto& p : m_owners) {
        p->kill();
        p->waitForFinished(2000);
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
    QTRY_COMPARE_WITH_TIMEOUT(box->text(), word, 3000);
    QVERIFY(!means->toPlainText().isEmpty());
}

void TestX11Desktop::ownerGoingAwayLeavesCaptureWorking() {
    frmBigSize* big = m_app->bigSize();
    big->switchCaptureOn(false);
    copyElsewhere("water");
    QTRY_COMPARE_WITH_TIMEOUT(big->controls().Txt_Words->text(), QString("water"), 3000);
    m_owners.back()->kill();
    m_owners.back()->waitForFinished(2000);
    QTest::qWait(50);
    copyElsewhere("book");
    QTRY_COMPARE_WITH_TIMEOUT(big->controls().Txt_Words->text(), QString("book"), 3000);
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
    QTRY_VERIFY_WITH_TIMEOUT(big->controls().Txt_Words->text().startsWith("wat"), 3000);
    QVERIFY(big->controls().Txt_Means->toPlainText().isEmpty()); // no headword matches it
    copyElsewhere("water");                                      // and capture goes on
    QTRY_COMPARE_WITH_TIMEOUT(big->controls().Txt_Words->text(), QString("water"), 3000);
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
