// The two dictionary windows together: changing between them, the compact
// window's lookups on the large window's lists, clipboard capture with every
// way of switching it on and off, and the menu's capture item.
#include "FakeServices.h"
#include "TestWindows.h"
#include "windows/app/Application.h"
#include "windows/app/frmBigSize.h"
#include "windows/compact/frmMiniSize.h"
#include "windows/controls/PictureButton.h"
#include "windows/controls/PictureImage.h"
#include "windows/controls/WordListModel.h"
#include "windows/controls/WordListView.h"
#include "windows/kit/ClipboardCapture.h"
#include "windows/kit/DesignCanvas.h"
#include "windows/kit/KeyboardPanel.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace quorvane;

Q_DECLARE_METATYPE(quorvane::CaptureOff)

class TestTwoWindows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void compactWindowAtLoad();
    void compactLookupMovesTheLargeListWithoutIcons();
    void toolbarChangeEmptiesTheOtherWindow();
    void smallDictionaryMenuIsTheShortChange();
    void leavingFoldsAnOpenKeyboard();
    void closingEitherWindowShutsDown_data();
    void closingEitherWindowShutsDown();
    void captureOnFromTheToolbar_data();
    void captureOnFromTheToolbar();
    void captureImportsNewTextOnly();
    void captureGoesToTheCurrentDirection();
    void captureRestoresOnlyTheLargeWindow();
    void captureOff_data();
    void captureOff();
    void menuItemTogglesByItsCheckMark();
    void nonTextClipboardIsTheEmptyText();
    void hugeClipboardText();
    void screenshots();

private:
    DictionaryWindow* window(bool compact) const {
        return compact ? static_cast<DictionaryWindow*>(m_app->miniSize()) : m_app->bigSize();
    }
    std::unique_ptr<FakeServices> m_fake;
    std::unique_ptr<Application> m_app;
};

void TestTwoWindows::init() {
    m_fake = std::make_unique<FakeServices>(); // before the windows: capture listens to it
    m_app = std::make_unique<Application>(shippedStartRows());
    loadShippedTables(m_app->dictionary());
    m_app->createWindows();
    m_app->bigSize()->storesLoaded();
    m_app->bigSize()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_app->bigSize()));
}

void TestTwoWindows::cleanup() {
    m_app.reset();
    m_fake.reset();
}

void TestTwoWindows::compactWindowAtLoad() {
    frmMiniSize* mini = m_app->miniSize();
    QVERIFY(!mini->isVisible());
    QCOMPARE(mini->windowTitle(), QString(" Quorvane"));
    const DictionaryControls& c = mini->controls();
    QCOMPARE(c.client->size(), QSize(320, 202));
    QVERIFY(!c.ListViewEnglish && !c.ListView_Arm && c.menuItems.isEmpty());
    QVERIFY(c.Cmd_Toolbar[6] && !c.Cmd_Toolbar[7]); // no logo button
    for (PictureButton* b : c.Cmd_Toolbar)
        if (b)
            QVERIFY2(b->toolTip().isEmpty(), qPrintable(b->objectName()));
    QCOMPARE(c.Cmd_Toolbar[3]->size(), QSize(77, 28));
    QCOMPARE(c.Cmd_Tab[1]->size(), QSize(73, 23));
    QVERIFY(mini->englishToArmenian());
    QVERIFY(!mini->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!mini->keyboard().KeyboardShown && !mini->capture().isOn());
    mini->Cmd_Tab_Click(1);
    QCOMPARE(c.client->widthTwips("Shape_Txt_Words"), 2535);
    mini->Cmd_Tab_Click(0);
    QCOMPARE(c.client->widthTwips("Shape_Txt_Words"), 2895);
}

void TestTwoWindows::compactLookupMovesTheLargeListWithoutIcons() {
    frmBigSize* big = m_app->bigSize();
    const DictionaryControls& bc = big->controls();
    bc.Txt_Words->setText("water");
    const int found = bc.ListViewEnglish->selectedRow();
    QVERIFY(found > 0);
    QCOMPARE(bc.ListViewEnglish->wordModel()->rowIcon(found), 2);

    m_app->miniSize()->controls().Txt_Words->setText("book");
    const int compactRow = bc.ListViewEnglish->selectedRow();
    QCOMPARE(bc.ListViewEnglish->rowText(compactRow), QString("book"));
    QCOMPARE(bc.ListViewEnglish->wordModel()->rowIcon(compactRow), 1);
    QCOMPARE(bc.ListViewEnglish->wordModel()->rowIcon(found), 2); // the large window's mark stays
    QCOMPARE(big->LastFoundEnglish, qint16(found));
    QCOMPARE(m_app->miniSize()->controls().Txt_WordData->text(), QString("book"));
    QVERIFY(!m_app->miniSize()->controls().Txt_Means->toPlainText().isEmpty());
}

void TestTwoWindows::toolbarChangeEmptiesTheOtherWindow() {
    frmBigSize* big = m_app->bigSize();
    frmMiniSize* mini = m_app->miniSize();
    mini->controls().Txt_Words->setText("stale");
    big->controls().Txt_Words->setText("water");
    big->Cmd_Toolbar_Click(0);
    QVERIFY(mini->isVisible() && !big->isVisible());
    QVERIFY(mini->controls().Txt_Words->text().isEmpty());
    QVERIFY(mini->controls().Txt_Means->toPlainText().isEmpty());

    mini->Cmd_Tab_Click(1); // each window keeps its own direction
    mini->Cmd_Toolbar_Click(0);
    QVERIFY(big->isVisible() && !mini->isVisible());
    QVERIFY(big->controls().Txt_Words->text().isEmpty());
    QVERIFY(big->englishToArmenian());
    big->Cmd_Toolbar_Click(0);
    QVERIFY(!mini->englishToArmenian());
}

void TestTwoWindows::smallDictionaryMenuIsTheShortChange() {
    frmBigSize* big = m_app->bigSize();
    frmMiniSize* mini = m_app->miniSize();
    mini->controls().Txt_Words->setText("kept");
    big->capture().switchOn(false);
    big->Cmd_Tab_Click(1);
    big->Cmd_Toolbar_Click(6); // the keyboard starts to open
    big->capture().switchOn(false);
    big->controls().menuItem("mnuDic", 1)->trigger();
    QVERIFY(mini->isVisible() && !big->isVisible());
    QCOMPARE(mini->controls().Txt_Words->text(), QString("kept"));
    QVERIFY(big->capture().isOn()); // the hidden window keeps taking copied words
    m_fake->clipboard.copyElsewhere("աշխարհ");
    QCOMPARE(big->controls().Txt_Words_Arm->text(), QString("աշխարհ"));
    for (int i = 0; i < 100 && big->keyboard().Timer_Resize.isActive(); ++i)
        big->keyboard().tick();
    QVERIFY(big->keyboard().KeyboardShown); // not folded on the way out
}

void TestTwoWindows::leavingFoldsAnOpenKeyboard() {
    frmBigSize* big = m_app->bigSize();
    big->Cmd_Tab_Click(1);
    big->Cmd_Toolbar_Click(6);
    for (int i = 0; i < 100 && big->keyboard().Timer_Resize.isActive(); ++i)
        big->keyboard().tick();
    QVERIFY(big->keyboard().KeyboardShown);
    big->Cmd_Toolbar_Click(0);
    QVERIFY(big->keyboard().Timer_Resize.isActive()); // folds while hidden
    for (int i = 0; i < 100 && big->keyboard().Timer_Resize.isActive(); ++i)
        big->keyboard().tick();
    QVERIFY(!big->keyboard().KeyboardShown);
}

void TestTwoWindows::closingEitherWindowShutsDown_data() {
    QTest::addColumn<bool>("compact");
    QTest::newRow("large") << false;
    QTest::newRow("compact") << true;
}

void TestTwoWindows::closingEitherWindowShutsDown() {
    QFETCH(bool, compact);
    QSignalSpy shutDown(m_app.get(), &Application::shutDown);
    if (compact)
        m_app->bigSize()->Cmd_Toolbar_Click(0);
    window(compact)->close();
    QCOMPARE(shutDown.count(), 1);
    QTRY_VERIFY(!m_app->bigSize() && !m_app->miniSize());
}

void TestTwoWindows::captureOnFromTheToolbar_data() {
    QTest::addColumn<bool>("compact");
    QTest::newRow("large") << false;
    QTest::newRow("compact") << true;
}

void TestTwoWindows::captureOnFromTheToolbar() {
    QFETCH(bool, compact);
    DictionaryWindow* w = window(compact);
    m_fake->clipboard.content = "copied before";
    w->Cmd_Toolbar_Click(2);
    QVERIFY(w->capture().isOn());
    QVERIFY(m_fake->clipboard.content.isEmpty()); // what was copied before is not taken
    QVERIFY(w->controls().Cmd_Toolbar[2]->isHidden());
    if (QAction* item = w->controls().menuItem("mnuDic", 4))
        QVERIFY(item->isChecked());
    QVERIFY(window(!compact)->capture().isOn() == false); // the windows' captures are apart
}

void TestTwoWindows::captureImportsNewTextOnly() {
    frmBigSize* big = m_app->bigSize();
    m_fake->clipboard.copyElsewhere("ignored"); // capture is off
    QVERIFY(big->controls().Txt_Words->text().isEmpty());
    big->capture().switchOn(false);
    m_fake->clipboard.copyElsewhere("water");
    QCOMPARE(big->controls().Txt_Words->text(), QString("water"));
    QCOMPARE(big->capture().LastClipText, QString("water"));
    QVERIFY(!big->controls().Txt_Means->toPlainText().isEmpty()); // looked up at once
    big->controls().Txt_Words->setText("typed");
    m_fake->clipboard.copyElsewhere("water"); // the same text again is not taken
    QCOMPARE(big->controls().Txt_Words->text(), QString("typed"));
    m_fake->clipboard.copyElsewhere("a phrase\nover two lines");
    QCOMPARE(big->capture().LastClipText, QString("a phrase\nover two lines"));
    m_fake->clipboard.copyElsewhere("water"); // after another text it is taken again
    QCOMPARE(big->controls().Txt_Words->text(), QString("water"));
}

void TestTwoWindows::captureGoesToTheCurrentDirection() {
    frmMiniSize* mini = m_app->miniSize();
    m_app->bigSize()->Cmd_Toolbar_Click(0);
    mini->Cmd_Tab_Click(1);
    mini->capture().switchOn(false);
    m_fake->clipboard.copyElsewhere("տուն");
    QCOMPARE(mini->controls().Txt_Words_Arm->text(), QString("տուն"));
    QVERIFY(mini->controls().Txt_Words->text().isEmpty());
    QVERIFY(!mini->controls().Txt_Means_Arm->toPlainText().isEmpty());
}

void TestTwoWindows::captureRestoresOnlyTheLargeWindow() {
    frmBigSize* big = m_app->bigSize();
    big->capture().switchOn(false);
    big->showMinimized();
    QTRY_VERIFY(big->isMinimized());
    m_fake->clipboard.copyElsewhere("water");
    QTRY_VERIFY(!big->isMinimized());

    frmMiniSize* mini = m_app->miniSize();
    big->Cmd_Toolbar_Click(0);
    mini->capture().switchOn(false);
    mini->showMinimized();
    QTRY_VERIFY(mini->isMinimized());
    m_fake->clipboard.copyElsewhere("book");
    QCOMPARE(mini->controls().Txt_Words->text(), QString("book"));
    QVERIFY(mini->isMinimized());
}

void TestTwoWindows::captureOff_data() {
    QTest::addColumn<bool>("compact");
    QTest::addColumn<CaptureOff>("path");
    QTest::addColumn<bool>("buttonShown");
    QTest::addColumn<bool>("clipboardCleared");
    QTest::newRow("menu item") << false << CaptureOff::MenuItem << true << true;
    QTest::newRow("indicator, large") << false << CaptureOff::Indicator << true << false;
    QTest::newRow("indicator, compact") << true << CaptureOff::Indicator << true << false;
    QTest::newRow("tab, large") << false << CaptureOff::DirectionTab << true << false;
    QTest::newRow("tab, compact") << true << CaptureOff::DirectionTab << true << false;
    QTest::newRow("leaving the large") << false << CaptureOff::LeavingWindow << true << false;
    QTest::newRow("leaving the compact") << true << CaptureOff::LeavingWindow << false << false;
    QTest::newRow("export, large") << false << CaptureOff::Export << false << false;
    QTest::newRow("export, compact") << true << CaptureOff::Export << false << false;
}

void TestTwoWindows::captureOff() {
    QFETCH(bool, compact);
    QFETCH(CaptureOff, path);
    QFETCH(bool, buttonShown);
    QFETCH(bool, clipboardCleared);
    DictionaryWindow* w = window(compact);
    w->capture().switchOn(false);
    const int clears = m_fake->clipboard.clears;
    switch (path) { // reach each path the way the user does
    case CaptureOff::MenuItem: w->controls().menuItem("mnuDic", 4)->trigger(); break;
    case CaptureOff::Indicator:
        QTest::mousePress(w->controls().captureImage, Qt::LeftButton);
        break;
    case CaptureOff::DirectionTab: w->Cmd_Tab_Click(1); break;
    case CaptureOff::LeavingWindow: w->Cmd_Toolbar_Click(0); break;
    case CaptureOff::Export: w->capture().switchOff(path); break;
    }
    QVERIFY(!w->capture().isOn());
    if (QAction* item = w->controls().menuItem("mnuDic", 4))
        QVERIFY(!item->isChecked());
    QCOMPARE(w->controls().Cmd_Toolbar[2]->isVisible() || !w->controls().Cmd_Toolbar[2]->isHidden(),
             buttonShown);
    QCOMPARE(m_fake->clipboard.clears > clears, clipboardCleared);
    // paths taken only while capture runs change nothing when it is off
    if (path != CaptureOff::MenuItem && path != CaptureOff::Indicator) {
        w->controls().Cmd_Toolbar[2]->hide();
        w->capture().switchOff(path);
        QVERIFY(w->controls().Cmd_Toolbar[2]->isHidden());
    }
}

void TestTwoWindows::menuItemTogglesByItsCheckMark() {
    frmBigSize* big = m_app->bigSize();
    QAction* item = big->controls().menuItem("mnuDic", 4);
    item->trigger();
    QVERIFY(big->capture().isOn() && item->isChecked());
    QVERIFY(big->controls().Cmd_Toolbar[2]->isHidden());
    item->trigger();
    QVERIFY(!big->capture().isOn() && !item->isChecked());
    QVERIFY(!big->controls().Cmd_Toolbar[2]->isHidden());
    big->Cmd_Toolbar_Click(2);
    big->Cmd_Tab_Click(1); // the tab switches capture off and clears the mark
    QVERIFY(!item->isChecked());
    item->trigger();
    QVERIFY(big->capture().isOn() && item->isChecked());
}

void TestTwoWindows::nonTextClipboardIsTheEmptyText() {
    frmBigSize* big = m_app->bigSize();
    big->capture().switchOn(false);
    m_fake->clipboard.copyElsewhere("water");
    m_fake->clipboard.copyElsewhere(QString()); // a picture: no text
    QVERIFY(big->controls().Txt_Words->text().isEmpty());
    QVERIFY(big->controls().Txt_Means->toPlainText().isEmpty());
}

void TestTwoWindows::hugeClipboardText() {
    frmBigSize* big = m_app->bigSize();
    big->capture().switchOn(false);
    m_fake->clipboard.copyElsewhere(QString(10'000'000, QChar('w')));
    QVERIFY(big->capture().isOn());
    QVERIFY(big->controls().Txt_Means->toPlainText().isEmpty()); // no headword is that long
    m_fake->clipboard.copyElsewhere("water");                    // and capture goes on working
    QCOMPARE(big->controls().Txt_Words->text(), QString("water"));
}

void TestTwoWindows::screenshots() {
    frmMiniSize* mini = m_app->miniSize();
    m_app->bigSize()->Cmd_Toolbar_Click(0);
    QVERIFY(QTest::qWaitForWindowExposed(mini));
    QDir().mkpath(SCREENSHOT_DIR);
    mini->controls().Txt_Words->setText("water");
    QVERIFY(mini->grab().save(SCREENSHOT_DIR "/compact-english.png"));
    mini->Cmd_Tab_Click(1);
    mini->controls().Txt_Words_Arm->setText("տուն");
    QVERIFY(mini->grab().save(SCREENSHOT_DIR "/compact-armenian.png"));
    mini->Cmd_Toolbar_Click(6);
    for (int i = 0; i < 100 && mini->keyboard().Timer_Resize.isActive(); ++i)
        mini->keyboard().tick();
    QCOMPARE(mini->keyboard().heightTwips(), 4920);
    QVERIFY(mini->grab().save(SCREENSHOT_DIR "/compact-keyboard.png"));
}

QTEST_MAIN(TestTwoWindows)
#include "test_two_windows.moc"
