// The large window's full design and its tabs, toolbar, on-screen keyboard
// and keyboard panel slide. Screenshots go to the build tree.
#include "FakeServices.h"
#include "TestWindows.h"
#include "core/design/Twips.h"
#include "core/design/WindowDesign.h"
#include "core/lookup/SlideStep.h"
#include "core/lookup/StartRows.h"
#include "windows/app/LargeWindow.h"
#include "windows/controls/PictureButton.h"
#include "windows/controls/PictureImage.h"
#include "windows/controls/WordListView.h"
#include "windows/kit/ClipboardCapture.h"
#include "windows/kit/DesignBuilder.h"
#include "windows/kit/DesignCanvas.h"
#include "windows/kit/KeyboardKeys.h"
#include "windows/kit/KeyboardPanel.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QtTest>

using namespace quorvane;

// Every slot runs against a freshly built and shown large window. QtTest calls init before each
// test function and before each data row, and cleanup frees the window afterwards, so a resize, a
// slide or typed text in one test never reaches the next.
class TestBigSizeDesign : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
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
    // The dictionary is built once for the whole test object from the shipped start rows.
    // initTestCase fills its tables before any window exists, and each window made in init works
    // on this same object.
    Dictionary m_dict{shippedStartRows()};
    TestHost m_host;
    std::unique_ptr<LargeWindow> m_large;
    // This shorthand for the current window's controls is only usable between init and cleanup,
    // while m_large holds a window.
    const DictionaryControls& c() const { return m_large->controls(); }
    // The fake services record opened pages, message boxes and pauses. init creates them before
    // the window, and cleanup frees the window first, so the window is never left using freed
    // fakes.
    std::unique_ptr<FakeServices> m_fake;
};

void TestBigSizeDesign::initTestCase() { loadShippedTables(m_dict); }

void TestBigSizeDesign::init() {
    m_fake = std::make_unique<FakeServices>();
    m_large = std::make_unique<LargeWindow>(m_dict, m_host);
    m_large->storesLoaded();
    m_large->show();
    // Waiting for exposure means the visibility, geometry and focus checks below see a mapped
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(m_large.get()));
}

void TestBigSizeDesign::cleanup() {
    m_large.reset();
    m_fake.reset();
}

// Drives the keyboard panel's slide by calling tick directly instead of waiting on the timer, and
// stops as soon as the timer goes inactive. A full opening from 7260 to 9855 twips at 100 per step
// takes 26 ticks, so the 100-tick cap is ample. The cap also keeps a slide that never ends from
// hanging the test.
void TestBigSizeDesign::finishSlide() {
    for (int i = 0; i < 100 && m_large->keyboard().slideTimer.isActive(); ++i)
        m_large->keyboard().tick();
}

void TestBigSizeDesign::visibleAtLoad() {
    // Only direct children of the client are collected. Key labels, named lbl_Key..., are skipped
    // because the keyboard lies below the folded edge and is checked separately further down.
    QSet<QString> visible;
    for (QWidget* w : c().client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !w->objectName().startsWith("lbl_Key"))
            visible << w->objectName();
    // Tab 0 is missing because its selected image, Cmd_TabSelected(0), shows in its place. Toolbar
    // button 6 is also absent, since tabsSwitchDirection shows it only in the Armenian direction.
    const QSet<QString> expected = {"Txt_Words",        "ListViewEnglish",    "Txt_Means",
                                    "Cmd_Tab(1)",       "Cmd_TabSelected(0)", "Cmd_Toolbar(0)",
                                    "Cmd_Toolbar(1)",   "Cmd_Toolbar(2)",     "Cmd_Toolbar(3)",
                                    "Cmd_Toolbar(4)",   "Cmd_Toolbar(5)",     "Cmd_Toolbar(7)",
                                    "IMG_ReadWord_Over"};
    QCOMPARE(visible, expected);
    // the capture image is covered by the Import Word button
    QCOMPARE(c().captureImage->geometry(), c().toolbarButtons[2]->geometry());
    // childAt at the button's centre confirms that the Import Word button, not the capture image
    // with the same geometry, is the topmost widget there.
    QVERIFY(c().client->childAt(c().toolbarButtons[2]->geometry().center()) ==
            c().toolbarButtons[2]);
    // the keyboard lies below the folded bottom edge
    QVERIFY(c().keyLabels[0]->geometry().top() >= c().client->height());
    // This is the client size with the keyboard folded; slideOpensAndFoldsExactly grows the window
    // from this height and expects to return to it.
    QCOMPARE(c().client->size(), QSize(534, 432));
    QVERIFY(!m_large->keyboard().panelOpen);
    QVERIFY(m_large->englishToArmenian());
    QCOMPARE(m_large->focusWidget(), c().searchBox); // typing goes to the search box at once
}

void TestBigSizeDesign::everyDesignRowHasItsControl() {
    // Each design row's widget is looked up by the name controlName builds from its name and
    // index; QVERIFY2 prints that name when no such child exists.
    for (const ControlDesign& d : largeWindowDesign().controls) {
        const QString name = controlName(d.name, d.index);
        auto* w = c().client->findChild<QWidget*>(name);
        QVERIFY2(w, qPrintable(name));
        // picture buttons and images take their picture's size
        QCOMPARE(w->pos(), twipsRect(d.left, d.top, d.width, d.height).topLeft());
    }
    // Key labels take no picture size, so their whole rectangle, size included, must match the
    // design's twips.
    for (const KeyRect& k : largeWindowDesign().keys)
        QCOMPARE(c().keyLabels[k.index]->geometry(), twipsRect(k.left, k.top, k.width, k.height));
}

// Each row names a control and the pixel size its picture gives it.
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
    auto* w = c().client->findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(w->size(), size);
    w->resize(10, 10); // a host resize is undone by picture buttons
    // Only picture buttons are checked again after the resize; other pictured widgets, such as the
    // selected-tab image, are checked only at their starting size. Because init rebuilds the
    // window for each row, the 10×10 resize never leaks into another row.
    if (qobject_cast<PictureButton*>(w))
        QCOMPARE(w->size(), size);
}

void TestBigSizeDesign::picturesAndNames() {
    // Every toolbar button needs a picture and both accessible texts, including those that carry
    // no tooltip.
    for (PictureButton* b : c().toolbarButtons) {
        QVERIFY(!b->picture().isNull());
        QVERIFY(!b->accessibleName().isEmpty());
        QVERIFY(!b->accessibleDescription().isEmpty());
    }
    // Tooltips differ per button: button 0 has none, the keyboard button names the keyboard, and
    // the logo shows the home page.
    QVERIFY(c().toolbarButtons[0]->toolTip().isEmpty());
    QCOMPARE(c().toolbarButtons[6]->toolTip(), QString("Armenian Keyboard"));
    QCOMPARE(c().toolbarButtons[7]->toolTip(), QStringLiteral(QUORVANE_HOME_PAGE));
    // tabs and the keyboard button: one picture for hover and pressed
    QCOMPARE(c().tabs[0]->pictureHover().toImage(), c().tabs[0]->pictureDown().toImage());
    QCOMPARE(c().toolbarButtons[6]->pictureHover().toImage(),
             c().toolbarButtons[6]->pictureDown().toImage());
    // By contrast, button 0 keeps distinct hover and pressed pictures.
    QVERIFY(c().toolbarButtons[0]->pictureHover().toImage() !=
            c().toolbarButtons[0]->pictureDown().toImage());
    // Key 22's accessible name is the letter it types, matching the "ayb" row of
    // keyboardKeys_data, and keys use a bitmap cursor rather than a standard shape.
    QCOMPARE(c().keyLabels[22]->accessibleName(), QString::fromUtf8("ա"));
    QCOMPARE(c().keyLabels[22]->cursor().shape(), Qt::BitmapCursor);
}

void TestBigSizeDesign::menuBar() {
    QStringList top;
    for (QAction* a : m_large->menuBar()->actions())
        top << a->text();
    QCOMPARE(top, (QStringList{"&Dictionary", "&Help", "&Donate"}));
    QStringList dic;
    // Separators are written as "-" so the expected list shows exactly where they fall.
    for (QAction* a : c().menus.value("mnuDics")->actions())
        dic << (a->isSeparator() ? "-" : a->text());
    QCOMPARE(dic, (QStringList{"Small Dictionary", "-", "Export Word...", "Import Word...",
                               "S&etting", "-", "&Exit"}));
    // menuItem finds items by menu name and index, and these indexes are not positions in the
    // action lists above. Index 4 is the checkable capture item, and it starts unchecked.
    QCOMPARE(c().menuItem("mnuDic", 7)->shortcut(), QKeySequence("Ctrl+E"));
    QVERIFY(c().menuItem("mnuDic", 4)->isCheckable() && !c().menuItem("mnuDic", 4)->isChecked());
    QStringList help;
    // Only visible actions are listed, so hidden help items stay out of the comparison.
    for (QAction* a : c().menus.value("mnuHelps")->actions())
        if (a->isVisible())
            help << (a->isSeparator() ? "-" : a->text());
    QCOMPARE(help, (QStringList{"&Check for Updates", "&Visit Homepage", "&Other Products...", "-",
                                "About..."}));
    // Triggered in this order, the recorded pages read home, home, product, donate. Help items 6
    // and 7 both open the home page, and item 5 opens the product page.
    c().menuItem("mnuHelp", 6)->trigger();
    c().menuItem("mnuHelp", 7)->trigger();
    c().menuItem("mnuHelp", 5)->trigger();
    c().menuItem("mnuDonate")->trigger();
    QCOMPARE(m_fake->opened, (QStringList{QUORVANE_HOME_PAGE, QUORVANE_HOME_PAGE,
                                          QUORVANE_PRODUCT_PAGE, QUORVANE_DONATE_PAGE}));
}

void TestBigSizeDesign::tabsSwitchDirection() {
    // The English box gets text first, so the end of the test can check that two direction changes
    // leave it intact.
    c().searchBox->setText("hello");
    // Clicking tab 1 switches to Armenian-to-English.
    QTest::mouseClick(c().tabs[1], Qt::LeftButton);
    QVERIFY(!m_large->englishToArmenian());
    // Each direction has a clickable tab and a selected image. The clicked tab hides and its
    // selected image shows, while the other direction's pair does the reverse.
    QVERIFY(c().tabs[1]->isHidden() && c().tabs[0]->isVisible());
    QVERIFY(c().selectedTabs[1]->isVisible() && c().selectedTabs[0]->isHidden());
    QVERIFY(c().armenianSearchBox->isVisible() && c().armenianHeadwords->isVisible() &&
            c().armenianMeaningBox->isVisible());
    QVERIFY(c().searchBox->isHidden() && c().englishHeadwords->isHidden() &&
            c().meaningBox->isHidden());
    QVERIFY(c().toolbarButtons[6]->isVisible());
    // The search box shape is 4215 twips wide in the Armenian direction and 4815 in the English
    // one. It is 600 twips narrower while the keyboard button is shown.
    QCOMPARE(c().client->widthTwips("Shape_Txt_Words"), 4215);
    QCOMPARE(QApplication::focusWidget(), c().armenianSearchBox);
    QVERIFY(!m_large->keyboard().panelOpen &&
            !m_large->keyboard().slideTimer.isActive()); // the panel is not opened

    // Back in English, the keyboard button hides, the shape widens again and focus returns to the
    // English search box.
    QTest::mouseClick(c().tabs[0], Qt::LeftButton);
    QVERIFY(m_large->englishToArmenian());
    QVERIFY(c().toolbarButtons[6]->isHidden());
    QCOMPARE(c().client->widthTwips("Shape_Txt_Words"), 4815);
    QCOMPARE(QApplication::focusWidget(), c().searchBox);
    QCOMPARE(c().searchBox->text(), QString("hello")); // boxes keep their contents
}

void TestBigSizeDesign::tabClickEndsCapture() {
    // The three parts of the capture-on state are set by hand, without going through the notice
    // dialog: capture running, the menu mark, and the Import Word button hidden. A direction
    // change must undo all three.
    m_large->capture().switchOn();
    c().menuItem("mnuDic", 4)->setChecked(true);
    c().toolbarButtons[2]->hide();
    m_large->chooseDirection(Direction::ArmenianToEnglish);
    QVERIFY(!m_large->capture().isOn());
    QVERIFY(!c().menuItem("mnuDic", 4)->isChecked());
    QVERIFY(c().toolbarButtons[2]->isVisible());
}

void TestBigSizeDesign::keyboardKeys_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("after");
    // Each row starts the Armenian box at a text, clicks the listed key indexes in order, and
    // expects the final text. Key 39 is the space and key 40 is back; a back on an empty box
    // leaves it empty.
    QTest::newRow("ayb") << "" << QList<int>{22} << QString::fromUtf8("ա");
    QTest::newRow("vo yiwn") << "" << QList<int>{11, 12} << QString::fromUtf8("ու");
    QTest::newRow("ligature") << "" << QList<int>{2} << QString::fromUtf8("և");
    QTest::newRow("space") << QString::fromUtf8("ա") << QList<int>{39} << QString::fromUtf8("ա ");
    QTest::newRow("back on empty") << "" << QList<int>{40} << "";
    QTest::newRow("back on two") << QString::fromUtf8("աբ") << QList<int>{40}
                                 << QString::fromUtf8("ա");
    // The emoji is a four-byte UTF-8 sequence, one code point that QString stores as two UTF-16
    // units. A single back must remove both units.
    QTest::newRow("back removes a whole emoji")
        << QString::fromUtf8("ա\xF0\x9F\x98\x80") << QList<int>{40} << QString::fromUtf8("ա");
    QTest::newRow("feh and keh") << "" << QList<int>{0, 35} << QString::fromUtf8("ֆք");
}

void TestBigSizeDesign::keyboardKeys() {
    QFETCH(QString, before);
    QFETCH(QList<int>, keys);
    QFETCH(QString, after);
    // The keys type into the Armenian box, so that direction is chosen first.
    m_large->chooseDirection(Direction::ArmenianToEnglish);
    c().armenianSearchBox->setText(before);
    for (int k : keys)
        keyClicked(c().armenianSearchBox, k);
    QCOMPARE(c().armenianSearchBox->text(), after);
}

void TestBigSizeDesign::keyAddsAtTheEndWhereverTheCaretIs() {
    m_large->chooseDirection(Direction::ArmenianToEnglish);
    c().armenianSearchBox->setText(QString::fromUtf8("բա"));
    // The caret is put at the start and focus on the English box, to show that neither decides
    // where the key's letter goes.
    c().armenianSearchBox->setCursorPosition(0);
    c().searchBox->setFocus();
    keyClicked(c().armenianSearchBox, 22);
    QCOMPARE(c().armenianSearchBox->text(), QString::fromUtf8("բաա"));
    QCOMPARE(QApplication::focusWidget(), c().armenianSearchBox);
    QCOMPARE(c().armenianSearchBox->cursorPosition(), 3);
    // the lookup ran: the first headword beginning with ayb is selected
    keyClicked(c().armenianSearchBox, 40);
    // Three backs empty the three-letter box, so the following key 22 leaves a lone letter. The
    // selected row must then equal what the dictionary's own findPrefix returns for that text.
    keyClicked(c().armenianSearchBox, 40);
    keyClicked(c().armenianSearchBox, 40);
    keyClicked(c().armenianSearchBox, 22);
    QCOMPARE(c().armenianHeadwords->selectedRow(), m_dict.armenianHeadwords.findPrefix(1, "\xB3"));
}

void TestBigSizeDesign::keyLabelClickAnywhereInItsRectangle() {
    m_large->chooseDirection(Direction::ArmenianToEnglish);
    KeyLabel* space = c().keyLabels[39];
    // This is the space key's rectangle in twips. Clicks at its left edge, its middle and its
    // right edge must each type exactly one space, and the box is cleared before each click.
    QCOMPARE(space->geometry(), twipsRect(2670, 8495, 3315, 495));
    for (int x : {1, space->width() / 2, space->width() - 2}) {
        c().armenianSearchBox->clear();
        QTest::mouseClick(space, Qt::LeftButton, {}, QPoint(x, space->height() / 2));
        QCOMPARE(c().armenianSearchBox->text(), QString(" "));
    }
    // a click on the picture between keys does nothing
    c().armenianSearchBox->clear();
    // This point lies 2 pixels inside the twip position (0, 9300), on the client's picture between
    // keys rather than on a key label.
    const QPoint gap = twipsRect(0, 9300, 10, 10).topLeft() + QPoint(2, 2);
    QTest::mouseClick(c().client, Qt::LeftButton, {}, gap);
    QVERIFY(c().armenianSearchBox->text().isEmpty());
}

void TestBigSizeDesign::slideStepsAndEnds() {
    // Each row gives a height, whether the panel counts as shown, and the step expected from
    // slideStep for the range 7260 to 9855.
    struct Row {
        int h;
        bool shown;
        SlideStep want;
    };
    // A folded panel rises 100 twips per step and a shown one falls 100, clamped to the range. For
    // example, 9760 + 100 = 9860 is clamped to 9855 and ends the slide shown, while 7300 − 100 =
    // 7200 is clamped to 7260 and ends it folded. Steps that stop short of the range's end keep
    // the shown flag as it was.
    const Row rows[] = {
        {7260, false, {7360, false, false}}, {9760, false, {9855, true, true}}, // last step clamped
        {9855, true, {9755, false, true}},   {7360, true, {7260, true, false}},
        {7300, true, {7260, true, false}}, // from an odd height, still exact
    };
    for (const Row& r : rows) {
        const SlideStep s = slideStep(r.h, r.shown, 7260, 9855);
        QCOMPARE(s.height, r.want.height);
        QCOMPARE(s.ended, r.want.ended);
        QCOMPARE(s.shown, r.want.shown);
    }
}

void TestBigSizeDesign::slideOpensAndFoldsExactly() {
    m_large->chooseDirection(Direction::ArmenianToEnglish);
    QList<int> heights;
    // Every height the panel reports during the slide is recorded, so the test can check each step
    // against the 100-twip grid.
    connect(&m_large->keyboard(), &KeyboardPanel::heightChanged, this,
            [&](int h) { heights << h; });
    // In the Armenian direction the keyboard command starts the slide at once, and finishSlide
    // ticks it to its end.
    m_large->pressToolbar(Command::Keyboard);
    QVERIFY(m_large->keyboard().slideTimer.isActive());
    finishSlide();
    QVERIFY(m_large->keyboard().panelOpen);
    QCOMPARE(heights.last(), 9855);
    // Every height but the last lies on a 100-twip step from 7260. Only the final 9855 is off that
    // grid, because 2595 is not a multiple of 100 and the last step is clamped.
    for (int i = 0; i + 1 < heights.size(); ++i)
        QCOMPARE((heights[i] - 7260) % 100, 0);
    // The client grows by 173 pixels while the panel grows 2595 twips (9855 − 7260), which brings
    // the space key's bottom edge inside the client.
    QCOMPARE(c().client->height(), 432 + 173);
    QVERIFY(c().keyLabels[39]->geometry().bottom() < c().client->height());
    heights.clear();
    // A second press folds the panel back to exactly 7260 twips and the original client height.
    m_large->pressToolbar(Command::Keyboard);
    finishSlide();
    QVERIFY(!m_large->keyboard().panelOpen);
    QCOMPARE(heights.last(), 7260);
    QCOMPARE(c().client->height(), 432);
}

void TestBigSizeDesign::secondStartDuringSlideChangesNothing() {
    m_large->chooseDirection(Direction::ArmenianToEnglish);
    m_large->pressToolbar(Command::Keyboard);
    // One tick puts the slide midway. Neither the second press nor the tab click that follows may
    // reverse or stop it.
    m_large->keyboard().tick();
    m_large->pressToolbar(Command::Keyboard);       // still opening
    QTest::mouseClick(c().tabs[0], Qt::LeftButton); // tab click during the slide
    finishSlide();
    QVERIFY(m_large->keyboard().panelOpen); // the slide went on to its end
    QCOMPARE(m_large->keyboard().heightTwips(), 9855);
}

void TestBigSizeDesign::englishTabFoldsAnOpenPanel() {
    m_large->chooseDirection(Direction::ArmenianToEnglish);
    m_large->pressToolbar(Command::Keyboard);
    finishSlide();
    QVERIFY(m_large->keyboard().panelOpen);
    // Choosing English while the panel is open folds it through the timer, not at once.
    m_large->chooseDirection(Direction::EnglishToArmenian);
    QVERIFY(m_large->keyboard().slideTimer.isActive());
    finishSlide();
    QVERIFY(!m_large->keyboard().panelOpen);
    QCOMPARE(c().client->height(), 432);
    m_large->chooseDirection(Direction::ArmenianToEnglish); // leaves it folded
    QVERIFY(!m_large->keyboard().slideTimer.isActive());
    QVERIFY(!m_large->keyboard().panelOpen);
}

void TestBigSizeDesign::minimizedWindowEndsTheSlideAtOnce() {
    m_large->chooseDirection(Direction::ArmenianToEnglish);
    m_large->pressToolbar(Command::Keyboard);
    // After one tick the window is minimized. The next tick finds it minimized, stops the timer
    // and leaves the panel at its full 9855 twips.
    m_large->keyboard().tick();
    m_large->showMinimized();
    QTRY_VERIFY(m_large->isMinimized());
    m_large->keyboard().tick();
    QVERIFY(!m_large->keyboard().slideTimer.isActive());
    QVERIFY(m_large->keyboard().panelOpen);
    QCOMPARE(m_large->keyboard().heightTwips(), 9855);
}

void TestBigSizeDesign::toolbarPagesAndLogo() {
    // The help-page command opens the product page and the home-page command opens the home page;
    // the fake services record both in order.
    m_large->pressToolbar(Command::HelpPage);
    m_large->pressToolbar(Command::HomePage);
    QCOMPARE(m_fake->opened, (QStringList{QUORVANE_PRODUCT_PAGE, QUORVANE_HOME_PAGE}));
}

void TestBigSizeDesign::screenshots() {
    // SCREENSHOT_DIR is given at build time, and mkpath creates it if missing. Each grab must
    // save, so an unwritable folder fails the test.
    const QString dir = QStringLiteral(SCREENSHOT_DIR);
    QDir().mkpath(dir);
    c().searchBox->setText("hello");
    QVERIFY(m_large->grab().save(dir + "/large-english.png"));
    m_large->chooseDirection(Direction::ArmenianToEnglish);
    c().armenianSearchBox->setText(QString::fromUtf8("բարև"));
    QVERIFY(m_large->grab().save(dir + "/large-armenian.png"));
    m_large->pressToolbar(Command::Keyboard);
    finishSlide();
    QVERIFY(m_large->grab().save(dir + "/large-keyboard.png"));
}

QTEST_MAIN(TestBigSizeDesign)
#include "test_bigsize_design.moc"
