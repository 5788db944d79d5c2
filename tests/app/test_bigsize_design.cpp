// The large window's full design and its tabs, toolbar, on-screen keyboard
// and keyboard panel slide. Screenshots go to the build tree.
#include "FakeServices.h"
#include "app/BigSizeDesign.h"
#include "app/DesignCanvas.h"
#include "app/PictureImage.h"
#include "app/Twips.h"
#include "app/frmBigSize.h"
#include "armenian/KeyboardKeys.h"
#include "controls/PictureButton.h"
#include "ShippedTables.h"
#include "lookup/KeyboardSlide.h"
#include "lookup/StartRows.h"
#include "lookup/WordListView.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QtTest>

using namespace quorvane;

// init builds a new FakeServices and a new loaded, shown window for each test. cleanup destroys
// the window before the fake. The fake's opened list records each page the window asks to open.
class TestBigSizeDesign : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void visibleAtLoad();
    void everyDesignRowHasItsControl();
    void buttonsTakeTheirPicturesSize_data();
    void buttonsTakeTheirPicturesSize();
    void picturesAndNames();
    void menuBar();
    void tabsSwitchDirection();
    void tabClickEndsCapture();
    void keyboardKeys_data();
    void keyboardKeys();
    void keyAddsAtTheEndWhereverTheCaretIs();
    void keyLabelClickAnywhereInItsRectangle();
    void slideStepsAndEnds();
    void slideOpensAndFoldsExactly();
    void secondStartDuringSlideChangesNothing();
    void englishTabFoldsAnOpenPanel();
    void minimizedWindowEndsTheSlideAtOnce();
    void toolbarPagesAndLogo();
    void screenshots();

private:
    void finishSlide();
    std::unique_ptr<frmBigSize> m_big;
    std::unique_ptr<FakeServices> m_fake;
};

void TestBigSizeDesign::init() {
    m_fake = std::make_unique<FakeServices>();
    m_big = std::make_unique<frmBigSize>(shippedStartRows());
    loadShippedTables(*m_big);
    m_big->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_big.get()));
}

void TestBigSizeDesign::cleanup() {
    m_big.reset();
    m_fake.reset();
}

// Drives the keyboard slide by hand instead of waiting for Timer_Resize. The loop stops once the
// timer is no longer active. The cap of 100 ticks ends it even if the slide never does.
void TestBigSizeDesign::finishSlide() {
    for (int i = 0; i < 100 && m_big->Timer_Resize.isActive(); ++i)
        m_big->keyboardSlide()->tick();
}

// Collects the visible direct children of the client, leaving out the key labels, and compares the
// set exactly. The expected set is the three English controls, the unselected Armenian tab, the
// selected English tab image, toolbar buttons 0 to 5 and 7, and the capture image. Toolbar 6, the
// keyboard button, is missing from it.
void TestBigSizeDesign::visibleAtLoad() {
    QSet<QString> visible;
    for (QWidget* w : m_big->client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !w->objectName().startsWith("lbl_Key"))
            visible << w->objectName();
    const QSet<QString> expected = {"Txt_Words", "ListViewEnglish", "Txt_Means", "Cmd_Tab(1)",
                                    "Cmd_TabSelected(0)", "Cmd_Toolbar(0)", "Cmd_Toolbar(1)",
                                    "Cmd_Toolbar(2)", "Cmd_Toolbar(3)", "Cmd_Toolbar(4)",
                                    "Cmd_Toolbar(5)", "Cmd_Toolbar(7)", "IMG_ReadWord_Over"};
    QCOMPARE(visible, expected);
    // the capture image is covered by the Import Word button
    QCOMPARE(m_big->IMG_ReadWord_Over->geometry(), m_big->Cmd_Toolbar[2]->geometry());
    // childAt at the shared centre must return the button, so the button lies above the image.
    QVERIFY(m_big->client()->childAt(m_big->Cmd_Toolbar[2]->geometry().center()) == m_big->Cmd_Toolbar[2]);
    // the keyboard lies below the folded bottom edge
    QVERIFY(m_big->lbl_Key[0]->geometry().top() >= m_big->client()->height());
    QCOMPARE(m_big->client()->size(), QSize(534, 432));
    QVERIFY(!m_big->KeyboardShown);
    // true means the English tab is active.
    QVERIFY(m_big->englishToArmenian());
    QCOMPARE(m_big->focusWidget(), m_big->Txt_Words); // typing goes to the search box at once
}

void TestBigSizeDesign::everyDesignRowHasItsControl() {
    // applyDesign returns the names of design rows it could not place, so an empty list means each
    // row found its control.
    QCOMPARE(applyDesign(m_big->client(), bigSizeDesign()), QStringList());
}

void TestBigSizeDesign::buttonsTakeTheirPicturesSize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("tab") << "Cmd_Tab(1)" << QSize(122, 38);
    QTest::newRow("toolbar") << "Cmd_Toolbar(3)" << QSize(129, 47);
    QTest::newRow("keyboard button") << "Cmd_Toolbar(6)" << QSize(39, 33);
    QTest::newRow("logo") << "Cmd_Toolbar(7)" << QSize(70, 70);
    QTest::newRow("selected tab image") << "Cmd_TabSelected(0)" << QSize(122, 38);
}

void TestBigSizeDesign::buttonsTakeTheirPicturesSize() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    auto* w = m_big->client()->findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(w->size(), size);
    // Only picture buttons must return to their picture's size. The selected tab image is checked
    // at load only.
    w->resize(10, 10); // a host resize is undone by picture buttons
    if (qobject_cast<PictureButton*>(w))
        QCOMPARE(w->size(), size);
}

void TestBigSizeDesign::picturesAndNames() {
    for (PictureButton* b : m_big->Cmd_Toolbar) {
        QVERIFY(!b->picture().isNull());
        QVERIFY(!b->accessibleName().isEmpty());
        QVERIFY(!b->accessibleDescription().isEmpty());
    }
    QVERIFY(m_big->Cmd_Toolbar[0]->toolTip().isEmpty());
    QCOMPARE(m_big->Cmd_Toolbar[6]->toolTip(), QString("Armenian Keyboard"));
    // Only the keyboard button and the logo carry tooltips. Toolbar 0 has none.
    QCOMPARE(m_big->Cmd_Toolbar[7]->toolTip(), QStringLiteral(QUORVANE_HOME_PAGE));
    // tabs and the keyboard button: one picture for hover and pressed
    QCOMPARE(m_big->Cmd_Tab[0]->pictureHover().toImage(), m_big->Cmd_Tab[0]->pictureDown().toImage());
    QCOMPARE(m_big->Cmd_Toolbar[6]->pictureHover().toImage(), m_big->Cmd_Toolbar[6]->pictureDown().toImage());
    // Toolbar 0 has different hover and pressed pictures.
    QVERIFY(m_big->Cmd_Toolbar[0]->pictureHover().toImage() != m_big->Cmd_Toolbar[0]->pictureDown().toImage());
    // Key 22 types the letter named here, as the first keyboardKeys row shows. Key labels use a
    // bitmap cursor.
    QCOMPARE(m_big->lbl_Key[22]->accessibleName(), QString::fromUtf8("ա"));
    QCOMPARE(m_big->lbl_Key[22]->cursor().shape(), Qt::BitmapCursor);
}

// Compares the menu texts in order, writing separators as "-" and leaving out hidden help items.
// Help items 6, 7 and 5, then Donate, must open the home page twice, then the product and donate
// pages, in that order.
void TestBigSizeDesign::menuBar() {
    QStringList top;
    for (QAction* a : m_big->menuBar()->actions())
        top << a->text();
    QCOMPARE(top, (QStringList{"&Dictionary", "&Help", "&Donate"}));
    QStringList dic;
    for (QAction* a : m_big->mnuDics->actions())
        dic << (a->isSeparator() ? "-" : a->text());
    QCOMPARE(dic, (QStringList{"Small Dictionary", "-", "Export Word...", "Import Word...", "S&etting",
                               "-", "&Exit"}));
    QCOMPARE(m_big->mnuDic[7]->shortcut(), QKeySequence("Ctrl+E"));
    QVERIFY(m_big->mnuDic[4]->isCheckable() && !m_big->mnuDic[4]->isChecked());
    QStringList help;
    for (QAction* a : m_big->mnuHelps->actions())
        if (a->isVisible())
            help << (a->isSeparator() ? "-" : a->text());
    QCOMPARE(help, (QStringList{"&Check for Updates", "&Visit Homepage", "&Other Products...", "-", "About..."}));
    m_big->mnuHelp[6]->trigger();
    m_big->mnuHelp[7]->trigger();
    m_big->mnuHelp[5]->trigger();
    m_big->mnuDonate->trigger();
    QCOMPARE(m_fake->opened, (QStringList{QUORVANE_HOME_PAGE, QUORVANE_HOME_PAGE, QUORVANE_PRODUCT_PAGE,
                                          QUORVANE_DONATE_PAGE}));
}

// The Armenian tab swaps which tab button and which selected image show, and hides the English
// box, list and meaning. It shows the Armenian ones and the keyboard button, and narrows the
// search box shape from 4815 to 4215 twips. Focus moves to the Armenian box. The English tab
// undoes each of these.
void TestBigSizeDesign::tabsSwitchDirection() {
    m_big->Txt_Words->setText("hello");
    QTest::mouseClick(m_big->Cmd_Tab[1], Qt::LeftButton);
    QVERIFY(!m_big->englishToArmenian());
    QVERIFY(m_big->Cmd_Tab[1]->isHidden() && m_big->Cmd_Tab[0]->isVisible());
    QVERIFY(m_big->Cmd_TabSelected[1]->isVisible() && m_big->Cmd_TabSelected[0]->isHidden());
    QVERIFY(m_big->Txt_Words_Arm->isVisible() && m_big->ListView_Arm->isVisible() &&
            m_big->Txt_Means_Arm->isVisible());
    QVERIFY(m_big->Txt_Words->isHidden() && m_big->ListViewEnglish->isHidden() && m_big->Txt_Means->isHidden());
    QVERIFY(m_big->Cmd_Toolbar[6]->isVisible());
    QCOMPARE(m_big->client()->widthTwips("Shape_Txt_Words"), 4215);
    QCOMPARE(QApplication::focusWidget(), m_big->Txt_Words_Arm);
    QVERIFY(!m_big->KeyboardShown && !m_big->Timer_Resize.isActive()); // the panel is not opened

    QTest::mouseClick(m_big->Cmd_Tab[0], Qt::LeftButton);
    QVERIFY(m_big->englishToArmenian());
    QVERIFY(m_big->Cmd_Toolbar[6]->isHidden());
    QCOMPARE(m_big->client()->widthTwips("Shape_Txt_Words"), 4815);
    QCOMPARE(QApplication::focusWidget(), m_big->Txt_Words);
    QCOMPARE(m_big->Txt_Words->text(), QString("hello")); // boxes keep their contents
}

// Capture is set up by hand: Timer1 running, menu item 4 checked and the Import Word button
// hidden. Any tab click must end all three.
void TestBigSizeDesign::tabClickEndsCapture() {
    m_big->Timer1.start(); // capture on
    m_big->mnuDic[4]->setChecked(true);
    m_big->Cmd_Toolbar[2]->hide();
    m_big->Cmd_Tab_Click(1);
    QVERIFY(!m_big->Timer1.isActive());
    QVERIFY(!m_big->mnuDic[4]->isChecked());
    QVERIFY(m_big->Cmd_Toolbar[2]->isVisible());
}

// Each row gives the starting text, the key indexes clicked in order and the expected text. Key 40
// deletes: on an empty box it does nothing, and after an emoji it removes both UTF-16 halves, not
// just one.
void TestBigSizeDesign::keyboardKeys_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("after");
    QTest::newRow("ayb") << "" << QList<int>{22} << QString::fromUtf8("ա");
    QTest::newRow("vo yiwn") << "" << QList<int>{11, 12} << QString::fromUtf8("ու");
    QTest::newRow("ligature") << "" << QList<int>{2} << QString::fromUtf8("և");
    QTest::newRow("space") << QString::fromUtf8("ա") << QList<int>{39} << QString::fromUtf8("ա ");
    QTest::newRow("back on empty") << "" << QList<int>{40} << "";
    QTest::newRow("back on two") << QString::fromUtf8("աբ") << QList<int>{40} << QString::fromUtf8("ա");
    QTest::newRow("back removes a whole emoji") << QString::fromUtf8("ա\xF0\x9F\x98\x80") << QList<int>{40}
                                                << QString::fromUtf8("ա");
    QTest::newRow("feh and keh") << "" << QList<int>{0, 35} << QString::fromUtf8("ֆք");
}

void TestBigSizeDesign::keyboardKeys() {
    QFETCH(QString, before);
    QFETCH(QList<int>, keys);
    QFETCH(QString, after);
    // The keys write into the Armenian box, so the Armenian tab is opened first.
    m_big->Cmd_Tab_Click(1);
    m_big->Txt_Words_Arm->setText(before);
    for (int k : keys)
        lbl_Key_Click(m_big->Txt_Words_Arm, k);
    QCOMPARE(m_big->Txt_Words_Arm->text(), after);
}

// The caret is at the start and focus is in another box, yet a key still appends at the end. It
// moves focus to the Armenian box and puts the caret after the new letter, at position 3.
void TestBigSizeDesign::keyAddsAtTheEndWhereverTheCaretIs() {
    m_big->Cmd_Tab_Click(1);
    m_big->Txt_Words_Arm->setText(QString::fromUtf8("բա"));
    m_big->Txt_Words_Arm->setCursorPosition(0);
    m_big->Txt_Words->setFocus();
    lbl_Key_Click(m_big->Txt_Words_Arm, 22);
    QCOMPARE(m_big->Txt_Words_Arm->text(), QString::fromUtf8("բաա"));
    QCOMPARE(QApplication::focusWidget(), m_big->Txt_Words_Arm);
    QCOMPARE(m_big->Txt_Words_Arm->cursorPosition(), 3);
    // the lookup ran: the first headword beginning with ayb is selected
    lbl_Key_Click(m_big->Txt_Words_Arm, 40);
    lbl_Key_Click(m_big->Txt_Words_Arm, 40);
    lbl_Key_Click(m_big->Txt_Words_Arm, 40);
    lbl_Key_Click(m_big->Txt_Words_Arm, 22);
    QCOMPARE(m_big->ListView_Arm->selectedRow(), m_big->stores().ListView_Arm.findPrefix(1, "\xB3"));
}

// The space key's rectangle is given in twips. Clicks near its left edge, in its middle and near
// its right edge must each type one space.
void TestBigSizeDesign::keyLabelClickAnywhereInItsRectangle() {
    m_big->Cmd_Tab_Click(1);
    KeyLabel* space = m_big->lbl_Key[39];
    QCOMPARE(space->geometry(), twipsRect(2670, 8495, 3315, 495));
    for (int x : {1, space->width() / 2, space->width() - 2}) {
        m_big->Txt_Words_Arm->clear();
        QTest::mouseClick(space, Qt::LeftButton, {}, QPoint(x, space->height() / 2));
        QCOMPARE(m_big->Txt_Words_Arm->text(), QString(" "));
    }
    // a click on the picture between keys does nothing
    m_big->Txt_Words_Arm->clear();
    // A point two pixels inside the twips spot (0, 9300), on the keyboard picture but on no key
    // label.
    const QPoint gap = twipsRect(0, 9300, 10, 10).topLeft() + QPoint(2, 2);
    QTest::mouseClick(m_big->client(), Qt::LeftButton, {}, gap);
    QVERIFY(m_big->Txt_Words_Arm->text().isEmpty());
}

// slideStep takes the height in twips, whether the panel is open, and the folded and open heights
// 7260 and 9855. A step moves 100 twips toward the far height. A step that would pass it is
// clamped to it, ends the slide and flips shown. From 9760, opening gives 9855, not 9860. From
// 7300, folding gives 7260, not 7200.
void TestBigSizeDesign::slideStepsAndEnds() {
    struct Row { int h; bool shown; SlideStep want; };
    const Row rows[] = {
        {7260, false, {7360, false, false}},
        {9760, false, {9855, true, true}},   // last step clamped
        {9855, true, {9755, false, true}},
        {7360, true, {7260, true, false}},
        {7300, true, {7260, true, false}},   // from an odd height, still exact
    };
    for (const Row& r : rows) {
        const SlideStep s = slideStep(r.h, r.shown, 7260, 9855);
        QCOMPARE(s.height, r.want.height);
        QCOMPARE(s.ended, r.want.ended);
        QCOMPARE(s.shown, r.want.shown);
    }
}

// Records each height the slide emits. Each height before the last must lie on the 100-twip grid
// counted from 7260, and the last must be 9855. The 2595-twip rise shows as 173 more pixels,
// enough for the space key to fit. Folding must end at 7260 and 432 pixels.
void TestBigSizeDesign::slideOpensAndFoldsExactly() {
    m_big->Cmd_Tab_Click(1);
    QList<int> heights;
    connect(m_big->keyboardSlide(), &KeyboardSlide::heightChanged, this, [&](int h) { heights << h; });
    m_big->Cmd_Toolbar_Click(6);
    QVERIFY(m_big->Timer_Resize.isActive());
    finishSlide();
    QVERIFY(m_big->KeyboardShown);
    QCOMPARE(heights.last(), 9855);
    for (int i = 0; i + 1 < heights.size(); ++i)
        QCOMPARE((heights[i] - 7260) % 100, 0);
    QCOMPARE(m_big->client()->height(), 432 + 173);
    QVERIFY(m_big->lbl_Key[39]->geometry().bottom() < m_big->client()->height());
    heights.clear();
    m_big->Cmd_Toolbar_Click(6);
    finishSlide();
    QVERIFY(!m_big->KeyboardShown);
    QCOMPARE(heights.last(), 7260);
    QCOMPARE(m_big->client()->height(), 432);
}

// A second keyboard button click and an English tab click while the panel is opening must both be
// ignored, so the slide still ends open at 9855.
void TestBigSizeDesign::secondStartDuringSlideChangesNothing() {
    m_big->Cmd_Tab_Click(1);
    m_big->Cmd_Toolbar_Click(6);
    m_big->keyboardSlide()->tick();
    m_big->Cmd_Toolbar_Click(6); // still opening
    QTest::mouseClick(m_big->Cmd_Tab[0], Qt::LeftButton); // tab click during the slide
    finishSlide();
    QVERIFY(m_big->KeyboardShown); // the slide went on to its end
    QCOMPARE(m_big->keyboardSlide()->heightTwips(), 9855);
}

// With the panel open, the English tab starts a fold. Going back to Armenian leaves the panel
// folded and starts no slide.
void TestBigSizeDesign::englishTabFoldsAnOpenPanel() {
    m_big->Cmd_Tab_Click(1);
    m_big->Cmd_Toolbar_Click(6);
    finishSlide();
    QVERIFY(m_big->KeyboardShown);
    m_big->Cmd_Tab_Click(0);
    QVERIFY(m_big->Timer_Resize.isActive());
    finishSlide();
    QVERIFY(!m_big->KeyboardShown);
    QCOMPARE(m_big->client()->height(), 432);
    m_big->Cmd_Tab_Click(1); // leaves it folded
    QVERIFY(!m_big->Timer_Resize.isActive());
    QVERIFY(!m_big->KeyboardShown);
}

// One tick opens part of the way, then the window is minimized. The next tick must jump to the
// open height and stop the timer.
void TestBigSizeDesign::minimizedWindowEndsTheSlideAtOnce() {
    m_big->Cmd_Tab_Click(1);
    m_big->Cmd_Toolbar_Click(6);
    m_big->keyboardSlide()->tick();
    m_big->showMinimized();
    QTRY_VERIFY(m_big->isMinimized());
    m_big->keyboardSlide()->tick();
    QVERIFY(!m_big->Timer_Resize.isActive());
    QVERIFY(m_big->KeyboardShown);
    QCOMPARE(m_big->keyboardSlide()->heightTwips(), 9855);
}

void TestBigSizeDesign::toolbarPagesAndLogo() {
    // Toolbar 4 and the logo must open the product page and then the home page, as recorded by the
    // fake.
    m_big->Cmd_Toolbar_Click(4);
    m_big->Cmd_Toolbar_Click(7);
    QCOMPARE(m_fake->opened, (QStringList{QUORVANE_PRODUCT_PAGE, QUORVANE_HOME_PAGE}));
}

void TestBigSizeDesign::screenshots() {
    // SCREENSHOT_DIR is a path fixed at build time. mkpath creates it if missing, and each grab
    // saves the window as it looks: English, Armenian, then Armenian with the keyboard fully open.
    const QString dir = QStringLiteral(SCREENSHOT_DIR);
    QDir().mkpath(dir);
    m_big->Txt_Words->setText("hello");
    QVERIFY(m_big->grab().save(dir + "/large-english.png"));
    m_big->Cmd_Tab_Click(1);
    m_big->Txt_Words_Arm->setText(QString::fromUtf8("բարև"));
    QVERIFY(m_big->grab().save(dir + "/large-armenian.png"));
    m_big->Cmd_Toolbar_Click(6);
    finishSlide();
    QVERIFY(m_big->grab().save(dir + "/large-keyboard.png"));
}

QTEST_MAIN(TestBigSizeDesign)
#include "test_bigsize_design.moc"
