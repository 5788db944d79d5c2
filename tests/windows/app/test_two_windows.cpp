// The two dictionary windows together: changing between them, the compact
// window's lookups on the large window's lists, clipboard capture with every
// way of switching it on and off, and the menu's capture item.
#include "FakeServices.h"
#include "RunningApp.h"
#include "TestWindows.h"
#include "core/settings/SettingsKeys.h"
#include "windows/app/Application.h"
#include "windows/app/LargeWindow.h"
#include "windows/compact/CompactWindow.h"
#include "windows/controls/PictureButton.h"
#include "windows/controls/PictureImage.h"
#include "windows/controls/WordListModel.h"
#include "windows/controls/WordListView.h"
#include "windows/kit/ClipboardCapture.h"
#include "windows/kit/DesignCanvas.h"
#include "windows/kit/KeyboardPanel.h"
#include "windows/settings/PlaySound.h"
#include "windows/settings/Values.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace quorvane;

// Registered so CaptureOff can be a column type in captureOff_data.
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
    void captureSwitchedOnAgain();
    void captureGoesToTheCurrentDirection();
    void captureRestoresOnlyTheLargeWindow();
    void captureOff_data();
    void captureOff();
    void menuItemTogglesByItsCheckMark();
    void nonTextClipboardIsTheEmptyText();
    void hugeClipboardText();
    void screenshots();
    void eventSounds_data();
    void eventSounds();
    void exportFromTheVisibleWindow_data();
    void exportFromTheVisibleWindow();
    void settingsSavedOnClose();
    void settingsRoundTrip();
    void commandsOpenTheirDialogs_data();
    void commandsOpenTheirDialogs();

private:
    // Picks one of the two windows from a data column; the tests drive both through the
    // DictionaryWindow interface.
    DictionaryWindow* window(bool compact) const {
        return compact ? static_cast<DictionaryWindow*>(m_app->compactWindow())
                       : m_app->largeWindow();
    }
    std::unique_ptr<FakeServices> m_fake;
    std::unique_ptr<Application> m_app;
    // The modal closer records in closed the object name of each modal dialog it closes; tests
    // read its last entry and its size.
    ModalCloser m_modals;
};

void TestTwoWindows::init() {
    m_fake = std::make_unique<FakeServices>(); // before the windows: capture listens to it
    // startApplication gives a started application, and the test then waits until its large window
    // is exposed.
    m_app = startApplication();
    QVERIFY(QTest::qWaitForWindowExposed(m_app->largeWindow()));
}

void TestTwoWindows::cleanup() {
    m_app.reset();
    m_fake.reset();
}

void TestTwoWindows::compactWindowAtLoad() {
    // The compact window is built at start but stays hidden.
    CompactWindow* mini = m_app->compactWindow();
    QVERIFY(!mini->isVisible());
    QCOMPARE(mini->windowTitle(), QString(" Quorvane"));
    const DictionaryControls& c = mini->controls();
    QCOMPARE(c.client->size(), QSize(320, 202));
    // The compact window has no headword lists and no menu items; its lookups use the large
    // window's lists, as the next test shows.
    QVERIFY(!c.englishHeadwords && !c.armenianHeadwords && c.menuItems.isEmpty());
    // Toolbar slots may be null: the compact window has a keyboard button but no logo, so the loop
    // below skips null entries.
    QVERIFY(c.toolbarButtons[6] && !c.toolbarButtons[7]); // no logo button
    for (PictureButton* b : c.toolbarButtons)
        if (b)
            QVERIFY2(b->toolTip().isEmpty(), qPrintable(b->objectName()));
    QCOMPARE(c.toolbarButtons[3]->size(), QSize(77, 28));
    QCOMPARE(c.tabs[1]->size(), QSize(73, 23));
    QVERIFY(mini->englishToArmenian());
    // The compact window has no minimize button.
    QVERIFY(!mini->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!mini->keyboard().panelOpen && !mini->capture().isOn());
    mini->chooseDirection(Direction::ArmenianToEnglish);
    // The compact search box shape is 2535 twips wide in the Armenian direction and 2895 in the
    // English one, 360 twips less.
    QCOMPARE(c.client->widthTwips("Shape_Txt_Words"), 2535);
    mini->chooseDirection(Direction::EnglishToArmenian);
    QCOMPARE(c.client->widthTwips("Shape_Txt_Words"), 2895);
}

void TestTwoWindows::compactLookupMovesTheLargeListWithoutIcons() {
    LargeWindow* big = m_app->largeWindow();
    const DictionaryControls& bc = big->controls();
    // A lookup in the large window selects a row and marks it with icon 2.
    bc.searchBox->setText("water");
    const int found = bc.englishHeadwords->selectedRow();
    QVERIFY(found > 0);
    QCOMPARE(bc.englishHeadwords->wordModel()->rowIcon(found), 2);

    // The compact window's lookup selects a row in the large window's English list and marks it
    // with icon 1. It leaves the large window's icon 2 on its own row and does not change
    // lastFoundEnglish.
    m_app->compactWindow()->controls().searchBox->setText("book");
    const int compactRow = bc.englishHeadwords->selectedRow();
    QCOMPARE(bc.englishHeadwords->rowText(compactRow), QString("book"));
    QCOMPARE(bc.englishHeadwords->wordModel()->rowIcon(compactRow), 1);
    QCOMPARE(bc.englishHeadwords->wordModel()->rowIcon(found), 2); // the large window's mark stays
    QCOMPARE(big->lastFoundEnglish, qint16(found));
    // The found word and its meaning appear in the compact window itself.
    QCOMPARE(m_app->compactWindow()->controls().foundWord->text(), QString("book"));
    QVERIFY(!m_app->compactWindow()->controls().meaningBox->toPlainText().isEmpty());
}

void TestTwoWindows::toolbarChangeEmptiesTheOtherWindow() {
    LargeWindow* big = m_app->largeWindow();
    CompactWindow* mini = m_app->compactWindow();
    // Old text left in the hidden compact window must be gone once it is shown.
    mini->controls().searchBox->setText("stale");
    big->controls().searchBox->setText("water");
    // The toolbar change shows the other window, hides this one, and empties the shown window's
    // search and meaning boxes.
    big->pressToolbar(Command::ChangeWindow);
    QVERIFY(mini->isVisible() && !big->isVisible());
    QVERIFY(mini->controls().searchBox->text().isEmpty());
    QVERIFY(mini->controls().meaningBox->toPlainText().isEmpty());

    mini->chooseDirection(Direction::ArmenianToEnglish); // each window keeps its own direction
    mini->pressToolbar(Command::ChangeWindow);
    QVERIFY(big->isVisible() && !mini->isVisible());
    QVERIFY(big->controls().searchBox->text().isEmpty());
    QVERIFY(big->englishToArmenian());
    // The last change shows the compact window again, still in the Armenian direction it chose.
    big->pressToolbar(Command::ChangeWindow);
    QVERIFY(!mini->englishToArmenian());
}

void TestTwoWindows::smallDictionaryMenuIsTheShortChange() {
    LargeWindow* big = m_app->largeWindow();
    CompactWindow* mini = m_app->compactWindow();
    // Unlike the toolbar change, the menu's Small Dictionary item keeps the compact window's text,
    // leaves the large window's capture on and does not fold its opening keyboard.
    mini->controls().searchBox->setText("kept");
    // The direction change below switches capture off, as the tab rows of captureOff show, so
    // capture is switched on again before the menu item is triggered.
    big->switchCaptureOn(false);
    big->chooseDirection(Direction::ArmenianToEnglish);
    big->pressToolbar(Command::Keyboard); // the keyboard starts to open
    big->switchCaptureOn(false);
    big->controls().menuItem("mnuDic", 1)->trigger();
    QVERIFY(mini->isVisible() && !big->isVisible());
    QCOMPARE(mini->controls().searchBox->text(), QString("kept"));
    QVERIFY(big->capture().isOn()); // the hidden window keeps taking copied words
    // A copy made while the large window is hidden still lands in its Armenian box, the box of its
    // current direction.
    m_fake->clipboard.copyElsewhere("աշխարհ");
    QCOMPARE(big->controls().armenianSearchBox->text(), QString("աշխարհ"));
    // Ticks the large window's slide to its end, capped at 100 ticks.
    for (int i = 0; i < 100 && big->keyboard().slideTimer.isActive(); ++i)
        big->keyboard().tick();
    QVERIFY(big->keyboard().panelOpen); // not folded on the way out
}

void TestTwoWindows::leavingFoldsAnOpenKeyboard() {
    LargeWindow* big = m_app->largeWindow();
    big->chooseDirection(Direction::ArmenianToEnglish);
    big->pressToolbar(Command::Keyboard);
    for (int i = 0; i < 100 && big->keyboard().slideTimer.isActive(); ++i)
        big->keyboard().tick();
    QVERIFY(big->keyboard().panelOpen);
    // The toolbar change hides the large window and starts folding its open keyboard.
    big->pressToolbar(Command::ChangeWindow);
    QVERIFY(big->keyboard().slideTimer.isActive()); // folds while hidden
    for (int i = 0; i < 100 && big->keyboard().slideTimer.isActive(); ++i)
        big->keyboard().tick();
    QVERIFY(!big->keyboard().panelOpen);
}

void TestTwoWindows::closingEitherWindowShutsDown_data() {
    QTest::addColumn<bool>("compact");
    QTest::newRow("large") << false;
    QTest::newRow("compact") << true;
}

void TestTwoWindows::closingEitherWindowShutsDown() {
    QFETCH(bool, compact);
    // shutDown is emitted once during close itself, while the windows are freed only later, hence
    // the QTRY.
    QSignalSpy shutDown(m_app.get(), &Application::shutDown);
    if (compact)
        m_app->largeWindow()->pressToolbar(Command::ChangeWindow);
    window(compact)->close();
    QCOMPARE(shutDown.count(), 1);
    QTRY_VERIFY(!m_app->largeWindow() && !m_app->compactWindow());
}

void TestTwoWindows::captureOnFromTheToolbar_data() {
    QTest::addColumn<bool>("compact");
    QTest::newRow("large") << false;
    QTest::newRow("compact") << true;
}

void TestTwoWindows::captureOnFromTheToolbar() {
    QFETCH(bool, compact);
    DictionaryWindow* w = window(compact);
    // This text is on the clipboard before capture starts.
    m_fake->clipboard.content = "copied before";
    // Switching on empties the clipboard, hides the Import Word button and checks the menu item
    // where the window has one. It also shows the frmWord notice, which the modal closer
    // dismisses.
    w->pressToolbar(Command::CaptureOn);
    QVERIFY(w->capture().isOn());
    QVERIFY(m_fake->clipboard.content.isEmpty()); // what was copied before is not taken
    QVERIFY(w->controls().toolbarButtons[2]->isHidden());
    if (QAction* item = w->controls().menuItem("mnuDic", 4))
        QVERIFY(item->isChecked());
    QCOMPARE(m_modals.closed.last(), QString("frmWord")); // the notice, every time
    // Each window has its own capture, so switching one on leaves the other off.
    QVERIFY(window(!compact)->capture().isOn() == false); // the windows' captures are apart
}

void TestTwoWindows::captureImportsNewTextOnly() {
    LargeWindow* big = m_app->largeWindow();
    // With capture off, a copy is ignored.
    m_fake->clipboard.copyElsewhere("ignored"); // capture is off
    QVERIFY(big->controls().searchBox->text().isEmpty());
    big->switchCaptureOn(false);
    m_fake->clipboard.copyElsewhere("water");
    QCOMPARE(big->controls().searchBox->text(), QString("water"));
    // lastClipText holds the last text taken, and each later copy is compared with it.
    QCOMPARE(big->capture().lastClipText, QString("water"));
    QVERIFY(!big->controls().meaningBox->toPlainText().isEmpty()); // looked up at once
    // Typing in the box does not reset lastClipText, so the same clipboard text is still not
    // taken.
    big->controls().searchBox->setText("typed");
    m_fake->clipboard.copyElsewhere("water"); // the same text again is not taken
    QCOMPARE(big->controls().searchBox->text(), QString("typed"));
    // A multi-line text also becomes lastClipText, so the next "water" counts as new and is taken.
    m_fake->clipboard.copyElsewhere("a phrase\nover two lines");
    QCOMPARE(big->capture().lastClipText, QString("a phrase\nover two lines"));
    m_fake->clipboard.copyElsewhere("water"); // after another text it is taken again
    QCOMPARE(big->controls().searchBox->text(), QString("water"));
}

void TestTwoWindows::captureSwitchedOnAgain() {
    // The import sound is switched on, so played counts each text that capture takes.
    Settings s = defaultSettings();
    s.Sound_WordImported = true;
    m_app->setSoundFlags(s);
    LargeWindow* big = m_app->largeWindow();
    QLineEdit* box = big->controls().searchBox;
    QStringList& played = m_fake->sounds.played;
    big->switchCaptureOn(false); // the notice runs the event loop
    QVERIFY(played.isEmpty());   // the first time, the cleared clipboard equals the empty text
    m_fake->clipboard.copyElsewhere("water");
    QCOMPARE(box->text(), QString("water"));
    QCOMPARE(played.size(), 1);

    // again: the cleared clipboard is a new text, taken once
    big->switchCaptureOff(CaptureOff::Indicator);
    played.clear();
    // After the switch-off, lastClipText is still "water". The clipboard emptied by switching on
    // therefore differs from it and is taken once: the box empties and one sound plays.
    big->switchCaptureOn(false);
    QCoreApplication::processEvents();
    QVERIFY(box->text().isEmpty());
    QCOMPARE(played.size(), 1);
    QCOMPARE(m_fake->clipboard.reads, 1); // the clipboard was read once, for "water"

    // a copy arriving before the cleared clipboard is taken is the newer text
    m_fake->clipboard.copyElsewhere("book");
    big->switchCaptureOff(CaptureOff::Indicator);
    // Capture is switched on directly through capture(). Once "house" is copied and events run,
    // the box must hold "house", not the empty text or "book".
    big->capture().switchOn();
    m_fake->clipboard.copyElsewhere("house");
    QCoreApplication::processEvents();
    QCOMPARE(box->text(), QString("house"));
}

void TestTwoWindows::captureGoesToTheCurrentDirection() {
    CompactWindow* mini = m_app->compactWindow();
    // The compact window is shown and set to Armenian. A copy then goes to its Armenian box and is
    // looked up there, while its English box stays empty.
    m_app->largeWindow()->pressToolbar(Command::ChangeWindow);
    mini->chooseDirection(Direction::ArmenianToEnglish);
    mini->switchCaptureOn(false);
    m_fake->clipboard.copyElsewhere("տուն");
    QCOMPARE(mini->controls().armenianSearchBox->text(), QString("տուն"));
    QVERIFY(mini->controls().searchBox->text().isEmpty());
    QVERIFY(!mini->controls().armenianMeaningBox->toPlainText().isEmpty());
}

void TestTwoWindows::captureRestoresOnlyTheLargeWindow() {
    LargeWindow* big = m_app->largeWindow();
    big->switchCaptureOn(false);
    // A copy restores the minimized large window; QTRY is needed because restoring happens
    // asynchronously.
    big->showMinimized();
    QTRY_VERIFY(big->isMinimized());
    m_fake->clipboard.copyElsewhere("water");
    QTRY_VERIFY(!big->isMinimized());

    CompactWindow* mini = m_app->compactWindow();
    big->pressToolbar(Command::ChangeWindow);
    mini->switchCaptureOn(false);
    // The minimized compact window still takes the copy into its box but stays minimized.
    mini->showMinimized();
    QTRY_VERIFY(mini->isMinimized());
    m_fake->clipboard.copyElsewhere("book");
    QCOMPARE(mini->controls().searchBox->text(), QString("book"));
    QVERIFY(mini->isMinimized());
}

void TestTwoWindows::captureOff_data() {
    QTest::addColumn<bool>("compact");
    // Each row gives the window, the path that ends capture, whether the Import Word button is
    // shown afterwards, and whether the clipboard is emptied.
    QTest::addColumn<CaptureOff>("path");
    QTest::addColumn<bool>("buttonShown");
    QTest::addColumn<bool>("clipboardCleared");
    // Only the menu item empties the clipboard. Leaving the compact window and exporting both
    // leave the button hidden.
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
    w->switchCaptureOn(false);
    // Clears are counted from after the switch-on, which itself empties the clipboard.
    const int clears = m_fake->clipboard.clears;
    switch (path) { // reach each path the way the user does
    case CaptureOff::MenuItem: w->controls().menuItem("mnuDic", 4)->trigger(); break;
    case CaptureOff::Indicator:
        QTest::mousePress(w->controls().captureImage, Qt::LeftButton);
        break;
    case CaptureOff::DirectionTab: w->chooseDirection(Direction::ArmenianToEnglish); break;
    case CaptureOff::LeavingWindow: w->pressToolbar(Command::ChangeWindow); break;
    case CaptureOff::Export: w->switchCaptureOff(path); break;
    }
    QVERIFY(!w->capture().isOn());
    if (QAction* item = w->controls().menuItem("mnuDic", 4))
        QVERIFY(!item->isChecked());
    // isVisible alone is false once the window itself is hidden, as after leaving it, so !isHidden
    // checks the button's own state instead.
    QCOMPARE(w->controls().toolbarButtons[2]->isVisible() ||
                 !w->controls().toolbarButtons[2]->isHidden(),
             buttonShown);
    QCOMPARE(m_fake->clipboard.clears > clears, clipboardCleared);
    // paths taken only while capture runs change nothing when it is off
    if (path != CaptureOff::MenuItem && path != CaptureOff::Indicator) {
        // With capture already off, the button is hidden by hand. A second switch-off on the same
        // path must leave it hidden, which shows that the call changes nothing.
        w->controls().toolbarButtons[2]->hide();
        w->switchCaptureOff(path);
        QVERIFY(w->controls().toolbarButtons[2]->isHidden());
    }
}

void TestTwoWindows::menuItemTogglesByItsCheckMark() {
    LargeWindow* big = m_app->largeWindow();
    // Item 4 is the capture item, and each trigger toggles capture by its check mark.
    QAction* item = big->controls().menuItem("mnuDic", 4);
    item->trigger();
    QVERIFY(big->capture().isOn() && item->isChecked());
    QVERIFY(big->controls().toolbarButtons[2]->isHidden());
    item->trigger();
    QVERIFY(!big->capture().isOn() && !item->isChecked());
    QVERIFY(!big->controls().toolbarButtons[2]->isHidden());
    // Capture is switched on from the toolbar and then off again by a direction change.
    big->pressToolbar(Command::CaptureOn);
    big->chooseDirection(
        Direction::ArmenianToEnglish); // the tab switches capture off and clears the mark
    QVERIFY(!item->isChecked());
    // With the mark cleared, the next trigger switches capture on rather than off.
    item->trigger();
    QVERIFY(big->capture().isOn() && item->isChecked());
}

void TestTwoWindows::nonTextClipboardIsTheEmptyText() {
    LargeWindow* big = m_app->largeWindow();
    big->switchCaptureOn(false);
    m_fake->clipboard.copyElsewhere("water");
    m_fake->clipboard.copyElsewhere(QString()); // a picture: no text
    // Non-text content counts as the empty text, so both the box and the meaning are emptied.
    QVERIFY(big->controls().searchBox->text().isEmpty());
    QVERIFY(big->controls().meaningBox->toPlainText().isEmpty());
}

void TestTwoWindows::hugeClipboardText() {
    LargeWindow* big = m_app->largeWindow();
    big->switchCaptureOn(false);
    // The copied text is 10 million characters long; capture must stay on and the lookup must find
    // nothing.
    m_fake->clipboard.copyElsewhere(QString(10'000'000, QChar('w')));
    QVERIFY(big->capture().isOn());
    QVERIFY(big->controls().meaningBox->toPlainText().isEmpty()); // no headword is that long
    m_fake->clipboard.copyElsewhere("water");                     // and capture goes on working
    QCOMPARE(big->controls().searchBox->text(), QString("water"));
}

void TestTwoWindows::screenshots() {
    CompactWindow* mini = m_app->compactWindow();
    m_app->largeWindow()->pressToolbar(Command::ChangeWindow);
    QVERIFY(QTest::qWaitForWindowExposed(mini));
    QDir().mkpath(SCREENSHOT_DIR);
    mini->controls().searchBox->setText("water");
    QVERIFY(mini->grab().save(SCREENSHOT_DIR "/compact-english.png"));
    mini->chooseDirection(Direction::ArmenianToEnglish);
    mini->controls().armenianSearchBox->setText("տուն");
    QVERIFY(mini->grab().save(SCREENSHOT_DIR "/compact-armenian.png"));
    mini->pressToolbar(Command::Keyboard);
    for (int i = 0; i < 100 && mini->keyboard().slideTimer.isActive(); ++i)
        mini->keyboard().tick();
    // The compact window's panel opens to 4920 twips.
    QCOMPARE(mini->keyboard().heightTwips(), 4920);
    QVERIFY(mini->grab().save(SCREENSHOT_DIR "/compact-keyboard.png"));
}

void TestTwoWindows::eventSounds_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("switchOff"); // the one switch turned off, -1 none
    QTest::addColumn<QString>("file");  // empty: silence
    // Sound numbers 1 to 5 play these files, and numbers 0 and 6 play nothing.
    QTest::newRow("import") << 1 << -1 << "Tab.wav";
    QTest::newRow("button") << 2 << -1 << "Start.wav";
    QTest::newRow("tab") << 3 << -1 << "Tab.wav";
    QTest::newRow("to compact") << 4 << -1 << "Min.wav";
    QTest::newRow("to large") << 5 << -1 << "Max.wav";
    // Switch 2 (Sound_Tabs) silences event 3 but not event 1, although both play Tab.wav: switches
    // follow the event, not the file.
    QTest::newRow("tab switched off, same file as import") << 3 << 2 << "";
    QTest::newRow("import on while tabs off") << 1 << 2 << "Tab.wav";
    QTest::newRow("button switched off") << 2 << 1 << "";
    QTest::newRow("number 0") << 0 << -1 << "";
    QTest::newRow("number 6") << 6 << -1 << "";
}

void TestTwoWindows::eventSounds() {
    QFETCH(int, number);
    QFETCH(int, switchOff);
    QFETCH(QString, file);
    // the switches are the application's, as the settings dialog leaves them
    Settings s = defaultSettings();
    // switchOff indexes this array, so 1 is Sound_Button and 2 is Sound_Tabs.
    bool* switches[] = {&s.Sound_WordImported, &s.Sound_Button, &s.Sound_Tabs,
                        &s.Sound_SmallSizeDic, &s.Sound_LargeSizeDic};
    if (switchOff >= 0)
        *switches[switchOff] = false;
    m_app->setSoundFlags(s);
    // A played sound is recorded as its file's path under Sound in the application's folder.
    m_app->playSound(Sound(number));
    if (file.isEmpty()) {
        QVERIFY(m_fake->sounds.played.isEmpty());
    } else {
        QCOMPARE(m_fake->sounds.played.size(), 1);
        QCOMPARE(m_fake->sounds.played.first(),
                 QCoreApplication::applicationDirPath() + "/Sound/" + file);
    }
}

void TestTwoWindows::exportFromTheVisibleWindow_data() {
    QTest::addColumn<bool>("compact");
    QTest::addColumn<bool>("armenian");
    QTest::newRow("large, English") << false << false;
    QTest::newRow("compact, Armenian") << true << true;
}

void TestTwoWindows::exportFromTheVisibleWindow() {
    QFETCH(bool, compact);
    QFETCH(bool, armenian);
    if (compact)
        m_app->largeWindow()->pressToolbar(Command::ChangeWindow);
    DictionaryWindow* w = window(compact);
    if (armenian)
        w->chooseDirection(Direction::ArmenianToEnglish);
    (armenian ? w->controls().armenianSearchBox : w->controls().searchBox)
        ->setText(armenian ? "տուն" : "water");
    // visibleEntries gives one entry from the shown window's current direction: the headword in
    // its search box and the text of its meaning box.
    m_app->largeWindow()->switchCaptureOn(false);
    const QList<ExportEntry> entries = m_app->visibleEntries();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].headword, armenian ? QString("տուն") : QString("water"));
    QCOMPARE(
        entries[0].meaning,
        (armenian ? w->controls().armenianMeaningBox : w->controls().meaningBox)->toPlainText());
    // stopCaptures switches off both windows' captures and unchecks the menu item, but leaves the
    // Import Word button hidden, as the Export rows of captureOff also expect.
    m_app->stopCaptures();
    QVERIFY(!m_app->largeWindow()->capture().isOn() && !m_app->compactWindow()->capture().isOn());
    QVERIFY(!m_app->largeWindow()->controls().menuItem("mnuDic", 4)->isChecked());
    QVERIFY(m_app->largeWindow()->controls().toolbarButtons[2]->isHidden()); // the red image stays
}

void TestTwoWindows::settingsSavedOnClose() {
    // the settings go to the config folder; the export file stays in the cache folder
    QTemporaryDir cache, disposable;
    // The folder named cache receives XDG_CONFIG_HOME, and disposable receives XDG_CACHE_HOME.
    qputenv("XDG_CONFIG_HOME", cache.path().toUtf8());
    qputenv("XDG_CACHE_HOME", disposable.path().toUtf8());
    // The export folder is created under the cache folder.
    QCOMPARE(m_app->exportFolder(), disposable.path() + "/quorvane/");
    QVERIFY(QFileInfo(m_app->exportFolder()).isDir());
    m_app->largeWindow()->close();
    QTRY_VERIFY(!m_app->largeWindow());
    QFile f(cache.path() + "/quorvane/talvex_setting.xml");
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    QCOMPARE(lines.size(), 16); // 15 lines, each ended by CR LF
    QCOMPARE(lines[0], QByteArray("<Setting>\r"));
    QVERIFY(lines[10].startsWith("\t<Font_Color value="));
    QVERIFY(m_fake->boxes.isEmpty());
    // The settings file must not appear in the cache folder.
    QVERIFY(!QFileInfo::exists(disposable.path() + "/quorvane/talvex_setting.xml"));
}

void TestTwoWindows::settingsRoundTrip() {
    QTemporaryDir cache;
    qputenv("XDG_CONFIG_HOME", cache.path().toUtf8());
    // The running application is freed first, so the next start finds no settings file.
    m_app.reset(); // a first start: no file yet
    // Each start loads the settings and builds the windows, without a splash or table loading.
    auto start = [this] {
        m_app = std::make_unique<Application>(shippedStartRows());
        m_app->loadSettings();
        m_app->createWindows();
    };
    start();
    QVERIFY(QFile::exists(cache.path() + "/quorvane/talvex_setting.xml")); // defaults written
    const Settings defaults = m_app->settings();
    QVERIFY(defaults.Sound_Tabs);
    const DictionaryControls& c = m_app->largeWindow()->controls();
    // Both windows start with the default meaning background (255, 238, 0) and a 10-point search
    // font.
    QCOMPARE(c.meaningBox->palette().color(QPalette::Base), QColor(255, 238, 0));
    QCOMPARE(m_app->compactWindow()->controls().meaningBox->palette().color(QPalette::Base),
             QColor(255, 238, 0));
    QCOMPARE(c.searchBox->font().pointSize(), 10);

    // changed as the settings dialog changes them, then closed
    Settings quiet = m_app->currentSettings();
    quiet.Sound_Tabs = false;
    m_app->setSoundFlags(quiet);
    // The same call is applied to the large window and then the compact one.
    AppearanceCall call{kLargeWindow, 0x00FF00, 0x0000FF, 0, 657930, 12, 3};
    m_app->applyAppearance(call);
    call.window = kCompactWindow;
    m_app->applyAppearance(call);
    const Settings changed = m_app->currentSettings();
    QCOMPARE(changed.Color_SearchBox, 0x00FF00);
    QCOMPARE(changed.Color_Meaning, defaults.Color_Meaning); // 0 leaves it as it is
    QCOMPARE(changed.Font_Style, 3);
    m_app->largeWindow()->close();
    QTRY_VERIFY(!m_app->largeWindow());

    start(); // the next start reads them back
    // The reloaded settings equal the changed ones, and the windows show them: green search boxes,
    // red headword lists, 12-point text, and Font_Style 3 read as bold italic.
    QCOMPARE(m_app->settings(), changed);
    QVERIFY(!m_app->settings().Sound_Tabs && m_app->settings().Sound_Button);
    const DictionaryControls& d = m_app->largeWindow()->controls();
    QCOMPARE(d.searchBox->palette().color(QPalette::Base), QColor(0, 255, 0));
    QCOMPARE(d.englishHeadwords->palette().color(QPalette::Base), QColor(255, 0, 0));
    QCOMPARE(d.searchBox->font().pointSize(), 12);
    QVERIFY(d.armenianMeaningBox->font().bold() && d.armenianMeaningBox->font().italic());
    const DictionaryControls& m = m_app->compactWindow()->controls();
    QCOMPARE(m.armenianSearchBox->palette().color(QPalette::Base), QColor(0, 255, 0));
    QVERIFY(m.meaningBox->font().italic());
}

void TestTwoWindows::commandsOpenTheirDialogs_data() {
    QTest::addColumn<bool>("compact");
    QTest::addColumn<QString>("menuItem"); // empty: the toolbar button
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("dialog");
    // Each command is run from the toolbar in both windows, with addRow formatting the row names.
    for (const bool compact : {false, true}) {
        const char* w = compact ? "compact" : "large";
        QTest::addRow("%s toolbar 1", w)
            << compact << QString() << int(Command::Export) << "frmExport";
        QTest::addRow("%s toolbar 2", w)
            << compact << QString() << int(Command::CaptureOn) << "frmWord";
        QTest::addRow("%s toolbar 3", w)
            << compact << QString() << int(Command::Settings) << "frmSetting";
        QTest::addRow("%s toolbar 5", w)
            << compact << QString() << int(Command::About) << "frmAbout";
    }
    // Menu rows use the large window only, since the compact one has no menus; here index is the
    // item's index, not a Command.
    QTest::newRow("Export Word...") << false << "mnuDic" << 3 << "frmExport";
    QTest::newRow("Import Word...") << false << "mnuDic" << 4 << "frmWord";
    QTest::newRow("S&etting") << false << "mnuDic" << 5 << "frmSetting";
    QTest::newRow("About...") << false << "mnuHelp" << 9 << "frmAbout";
}

void TestTwoWindows::commandsOpenTheirDialogs() {
    QFETCH(bool, compact);
    QFETCH(QString, menuItem);
    QFETCH(int, index);
    QFETCH(QString, dialog);
    if (compact)
        m_app->largeWindow()->pressToolbar(Command::ChangeWindow);
    DictionaryWindow* w = window(compact);
    const int before = m_modals.closed.size();
    // An empty menuItem means index holds a Command value for the toolbar.
    if (menuItem.isEmpty())
        w->pressToolbar(Command(index));
    else
        w->controls().menuItem(qPrintable(menuItem), index)->trigger();
    // Exactly one modal dialog opened, and its object name matches the row's dialog.
    QCOMPARE(m_modals.closed.size(), before + 1);
    QCOMPARE(m_modals.closed.last(), dialog);
}

QTEST_MAIN(TestTwoWindows)
#include "test_two_windows.moc"
