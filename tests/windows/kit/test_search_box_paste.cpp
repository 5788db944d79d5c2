// Paste in the search boxes of both windows, both directions, through the
// clipboard service's reader (a fake here): each gesture asks for the text,
// which goes in at the cursor when it comes; nothing asks Qt's clipboard
// while the window waits.
#include "FakeServices.h"
#include "RunningApp.h"
#include "TestWindows.h"
#include "WindowParts.h"
#include "windows/app/Application.h"
#include "windows/app/LargeWindow.h"
#include "windows/compact/CompactWindow.h"
#include "windows/kit/ClipboardCapture.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QtTest>

using namespace quorvane;

namespace {

// What Qt's clipboard holds while a test runs: counts each time anyone reads it.
class CountedClipboardText : public QMimeData {
public:
    // Stands in for what Qt's clipboard holds. Both formats() and retrieveData() bump a counter
    // owned by the test, so any query of Qt's clipboard shows up in cleanup's check.
    explicit CountedClipboardText(int* reads) : m_reads(reads) {
        setText(QStringLiteral("from Qt's clipboard"));
    }
    QStringList formats() const override {
        ++*m_reads;
        return QMimeData::formats();
    }

protected:
    // QMimeData's text() and data() go through retrieveData, so reading the text counts as well.
    QVariant retrieveData(const QString& type, QMetaType meta) const override {
        ++*m_reads;
        return QMimeData::retrieveData(type, meta);
    }

private:
    // Not owned: it points at the test's m_qtReads.
    int* m_reads;
};

// MenuThenText triggers the menu's Paste before the text has come; TextThenMenu answers first and
// triggers Paste after.
enum class Gesture { CtrlV, ShiftInsert, MiddleClick, MenuThenText, TextThenMenu };

// Finds the edit menu among the box's children by its object name, giving null when there is none.
QMenu* editMenu(QLineEdit* box) { return box->findChild<QMenu*>(QStringLiteral("qt_edit_menu")); }

QAction* pasteItem(QMenu* menu) {
    // Matched by prefix, so an entry whose text carries more after "&Paste" still matches; null if
    // the menu has no Paste.
    for (QAction* a : menu->actions())
        if (a->text().startsWith(QLineEdit::tr("&Paste")))
            return a;
    return nullptr;
}

void rightClick(QLineEdit* box) {
    // Sent synchronously, as from the mouse, at 5,5 inside the box. The gestures test expects the
    // paste read to begin as the menu opens.
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(box, &e);
}

} // namespace

Q_DECLARE_METATYPE(Gesture)

class TestSearchBoxPaste : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void gestures_data();
    void gestures();
    void theBoxChangedMeanwhile();
    void aNewerPasteWins();
    void noTextChangesNothing();
    void keepsTheBoxMaximum();
    void undoAsQtsOwnPaste();
    void menuAsQtsOwn();
    void readOnlyBoxesAreLeftToQt();

private:
    QLineEdit* box(bool compact, bool armenian);
    // Ctrl+V in a box, its text not yet come.
    void ctrlV(QLineEdit* box) { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); }
    FakeClipboard& clipboard() { return m_fake->clipboard; }

    std::unique_ptr<FakeServices> m_fake;
    std::unique_ptr<Application> m_app;
    ModalCloser m_modals;
    // Reads of Qt's clipboard since the counted content was installed.
    int m_qtReads = 0;
};

void TestSearchBoxPaste::init() {
    m_fake = std::make_unique<FakeServices>();
    m_app = startApplication();
    QVERIFY(QTest::qWaitForWindowExposed(m_app->largeWindow()));
    // The clipboard takes ownership of the mime data. The counter is zeroed after, so only reads
    // made during the test count.
    QGuiApplication::clipboard()->setMimeData(new CountedClipboardText(&m_qtReads));
    m_qtReads = 0;
}

void TestSearchBoxPaste::cleanup() {
    QCOMPARE(m_qtReads, 0); // nothing read Qt's clipboard, which would wait for its owner
    // The application is destroyed before the fake services, the reverse of the order they were
    // made in.
    m_app.reset();
    m_fake.reset();
}

// Switching to the compact window goes through the large window's toolbar, and the Armenian box
// needs its direction chosen first. The box gets focus so key clicks reach it.
QLineEdit* TestSearchBoxPaste::box(bool compact, bool armenian) {
    DictionaryWindow* w = m_app->largeWindow();
    if (compact) {
        m_app->largeWindow()->pressToolbar(Command::ChangeWindow);
        w = m_app->compactWindow();
    }
    if (armenian)
        w->chooseDirection(Direction::ArmenianToEnglish);
    QLineEdit* b = armenian ? partsOf(w).armenianSearchBox : partsOf(w).searchBox;
    b->setFocus();
    return b;
}

void TestSearchBoxPaste::gestures_data() {
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<bool>("armenian");
    const std::pair<Gesture, const char*> gestures[] = {
        {Gesture::CtrlV, "Ctrl+V"},
        {Gesture::ShiftInsert, "Shift+Insert"},
        {Gesture::MiddleClick, "middle click"},
        {Gesture::MenuThenText, "menu's Paste, then the text"},
        {Gesture::TextThenMenu, "the text, then the menu's Paste"},
    };
    // Five gestures by two windows by two directions: 20 rows.
    for (const auto& [gesture, name] : gestures)
        for (bool compact : {false, true})
            for (bool armenian : {false, true})
                QTest::addRow("%s, %s, %s", name, compact ? "compact" : "large",
                              armenian ? "Armenian" : "English")
                    << gesture << compact << armenian;
}

void TestSearchBoxPaste::gestures() {
    QFETCH(Gesture, gesture);
    QFETCH(bool, compact);
    QFETCH(bool, armenian);
    const QString word = armenian ? QStringLiteral("տուն") : QStringLiteral("water");
    QLineEdit* b = box(compact, armenian);
    DictionaryWindow* w = static_cast<DictionaryWindow*>(b->window());
    QPlainTextEdit* means = armenian ? partsOf(w).armenianMeaningBox : partsOf(w).meaningBox;
    // Clears earlier sounds so the check at the end sees only this paste's.
    m_fake->sounds.played.clear();

    switch (gesture) {
    case Gesture::CtrlV: ctrlV(b); break;
    case Gesture::ShiftInsert: QTest::keyClick(b, Qt::Key_Insert, Qt::ShiftModifier); break;
    case Gesture::MiddleClick: QTest::mouseClick(b, Qt::MiddleButton); break;
    case Gesture::MenuThenText:
    case Gesture::TextThenMenu: rightClick(b); break;
    }
    // The gesture asks for the text at once, and only once. A middle click asks for the primary
    // selection; every other gesture asks for the clipboard.
    QCOMPARE(clipboard().pasteReads.size(), 1);
    QCOMPARE(clipboard().pasteReads[0].first, gesture == Gesture::MiddleClick
                                                  ? Clipboard::Source::Primary
                                                  : Clipboard::Source::Clipboard);
    QVERIFY(b->text().isEmpty()); // nothing before the text comes

    if (gesture == Gesture::MenuThenText || gesture == Gesture::TextThenMenu) {
        QMenu* menu = editMenu(b);
        QVERIFY(menu);
        QAction* paste = pasteItem(menu);
        // Paste is offered while the text is still on its way.
        QVERIFY(paste && paste->isEnabled());
        if (gesture == Gesture::TextThenMenu)
            clipboard().answerPaste(word);
        QVERIFY(paste->isEnabled());
        // The menu's Paste takes the text from the read begun when the menu opened.
        paste->trigger();
        menu->close();
        // Triggered before the text came, so nothing goes in until it does.
        if (gesture == Gesture::MenuThenText)
            QVERIFY(b->text().isEmpty());
    }
    if (gesture != Gesture::TextThenMenu)
        clipboard().answerPaste(word);

    QCOMPARE(b->text(), word);
    QVERIFY(!means->toPlainText().isEmpty()); // the lookup ran
    // Still one read: the menu's Paste did not ask again.
    QCOMPARE(clipboard().pasteReads.size(), 1);
    // a paste is not capture: no capture, no sound
    QVERIFY(!w->capture().isOn());
    QVERIFY(!clipboard().watched());
    QVERIFY(m_fake->sounds.played.isEmpty());
}

void TestSearchBoxPaste::theBoxChangedMeanwhile() {
    QLineEdit* b = box(false, false);
    b->setText("abcdef");
    b->setCursorPosition(2);
    ctrlV(b);
    // The selection moves while the text is on its way, so the text goes in over "de", where the
    // box now is, not at the cursor of the Ctrl+V. That gives "abc" + "XY" + "f", with the cursor
    // after the insert at 5.
    b->setSelection(3, 2); // "de"
    clipboard().answerPaste("XY");
    QCOMPARE(b->text(), QString("abcXYf"));
    QCOMPARE(b->cursorPosition(), 5);
    QVERIFY(!b->hasSelectedText());

    // a middle click pastes where it clicked, not over the selection
    b->setText("one two");
    b->setSelection(0, 3);
    // The click lands near the right edge, past the text, so "!" goes at the end and the selected
    // "one" is left as it was.
    QTest::mouseClick(b, Qt::MiddleButton, {}, QPoint(b->width() - 2, b->height() / 2));
    clipboard().answerPaste("!");
    QCOMPARE(b->text(), QString("one two!"));
}

void TestSearchBoxPaste::aNewerPasteWins() {
    QLineEdit* english = box(false, false);
    ctrlV(english);
    ctrlV(english);
    // The second argument names the read being answered, counted over the test: 0 and 1 for these
    // two presses, 2 and 3 below.
    clipboard().answerPaste("first", 0); // given up for the newer one
    QVERIFY(english->text().isEmpty());
    clipboard().answerPaste("second", 1);
    QCOMPARE(english->text(), QString("second"));

    // also a newer paste in the other window's box
    english->clear();
    ctrlV(english);
    QLineEdit* armenian = box(true, true);
    ctrlV(armenian);
    clipboard().answerPaste("water", 2);
    clipboard().answerPaste("տուն", 3);
    // The English box's read was given up when the Armenian box in the compact window asked later.
    QVERIFY(english->text().isEmpty());
    QCOMPARE(armenian->text(), QString("տուն"));
}

void TestSearchBoxPaste::noTextChangesNothing() {
    // no text, too large a text, an owner that did not answer in time: all the empty text
    QLineEdit* b = box(false, false);
    b->setText("water");
    b->selectAll();
    // Three rounds on a fully selected box: Ctrl+V, a middle click and the edit menu. An empty
    // answer must leave "water" as it was.
    for (int i = 0; i < 3; ++i) {
        if (i == 0)
            ctrlV(b);
        else if (i == 1)
            QTest::mouseClick(b, Qt::MiddleButton);
        else {
            rightClick(b);
            QMenu* menu = editMenu(b);
            QVERIFY(menu);
            clipboard().answerPaste(QString());
            // An empty answer turns the menu's Paste off.
            QVERIFY(!pasteItem(menu)->isEnabled());
            menu->close();
            // Deleted so no later search of the box's children finds this menu.
            delete menu;
            continue;
        }
        clipboard().answerPaste(QString());
        QCOMPARE(b->text(), QString("water"));
    }
    QCOMPARE(b->text(), QString("water"));
}

void TestSearchBoxPaste::keepsTheBoxMaximum() {
    QLineEdit* b = box(false, false);
    // 32767 is QLineEdit's default maximum length.
    QCOMPARE(b->maxLength(), 32767);
    b->setText(QString(32760, QLatin1Char('a')));
    ctrlV(b);
    // 32760 'a's leave room for 7 of the 100000 'b's, so the box ends in seven 'b's at exactly
    // 32767 characters.
    clipboard().answerPaste(QString(100'000, QLatin1Char('b')));
    QCOMPARE(b->text().size(), 32767);
    QVERIFY(b->text().endsWith(QStringLiteral("aaabbbbbbb")));
}

void TestSearchBoxPaste::undoAsQtsOwnPaste() {
    // Qt's own paste, on a box of Qt's own, with the text in Qt's clipboard
    auto typeAndPaste = [](QLineEdit* b, const std::function<void()>& paste) {
        QTest::keyClicks(b, "ab");
        paste();
        QTest::keyClicks(b, "c");
        QStringList steps{b->text()};
        for (int i = 0; i < 3; ++i) {
            b->undo();
            steps << b->text();
        }
        return steps;
    };
    QLineEdit plain;
    // Qt's own paste reads Qt's clipboard. The counted content is put back and the counter zeroed
    // after, so these reads are not charged to the search box.
    QGuiApplication::clipboard()->setText("XY");
    const QStringList qts =
        typeAndPaste(&plain, [&] { QTest::keyClick(&plain, Qt::Key_V, Qt::ControlModifier); });
    QGuiApplication::clipboard()->setMimeData(new CountedClipboardText(&m_qtReads));
    m_qtReads = 0;

    QLineEdit* b = box(false, false);
    const QStringList ours = typeAndPaste(b, [&] {
        ctrlV(b);
        clipboard().answerPaste("XY");
    });
    QCOMPARE(ours, qts);
}

void TestSearchBoxPaste::menuAsQtsOwn() {
    QLineEdit* b = box(false, false);
    QTest::keyClicks(b, "water");
    b->setSelection(1, 2);
    // One entry per action: "---" for a separator, otherwise its text with on or off.
    auto entries = [](QMenu* menu) {
        QStringList out;
        for (QAction* a : menu->actions())
            out << (a->isSeparator() ? QStringLiteral("---")
                                     : a->text() + (a->isEnabled() ? " on" : " off"));
        return out;
    };
    rightClick(b);
    QMenu* ours = editMenu(b);
    QVERIFY(ours);
    const QStringList shown = entries(ours);
    ours->close();
    delete ours;
    std::unique_ptr<QMenu> qts(b->createStandardContextMenu()); // asks Qt's clipboard
    QCOMPARE(shown, entries(qts.get()));
    // Zeroed because building Qt's standard menu read Qt's clipboard, which cleanup would
    // otherwise count.
    m_qtReads = 0;
}

void TestSearchBoxPaste::readOnlyBoxesAreLeftToQt() {
    // the found-word and meaning boxes take no paste; their menus ask nothing
    // of the clipboard either
    const WindowParts c = partsOf(m_app->largeWindow());
    QVERIFY(c.foundWord->isReadOnly() && c.meaningBox->isReadOnly());
    // The meaning box is a plain text edit, whose mouse and menu events go to its viewport.
    for (QWidget* w : {static_cast<QWidget*>(c.foundWord), c.meaningBox->viewport()}) {
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(w, Qt::MiddleButton);
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(w, &e);
        // Waits for the menu to pop up, then closes it before the next box.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QApplication::activePopupWidget()->close();
    }
    // None of the keys, clicks or menus on the read-only boxes asked the clipboard service.
    QVERIFY(clipboard().pasteReads.isEmpty());
}

QTEST_MAIN(TestSearchBoxPaste)
#include "test_search_box_paste.moc"
