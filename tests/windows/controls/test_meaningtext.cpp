// Setting a meaning box's or a word box's text leaves it as setPlainText() or
// setText() leaves it, also when the text is the one it already shows.
#include "windows/controls/MeaningText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

using namespace quorvane;

namespace {

// Holds the text, the cursor's position and anchor, and both scroll bar values of a box. The
// defaulted == lets QCOMPARE compare two boxes in one step.
struct BoxState {
    QString text;
    int position, anchor, scrolled, scrolledAcross;
    bool operator==(const BoxState&) const = default;
};

BoxState stateOf(const QPlainTextEdit& box) {
    return {box.toPlainText(), box.textCursor().position(), box.textCursor().anchor(),
            box.verticalScrollBar()->value(), box.horizontalScrollBar()->value()};
}

// QTest uses this overload to print a BoxState when a comparison fails. It prints the text length
// instead of the whole text, and the anchor before the position, so a selection reads as "cursor
// 20-30".
char* toString(const BoxState& s) {
    return QTest::toString(QStringLiteral("%1 chars, cursor %2-%3, scrolled %4/%5")
                               .arg(s.text.size())
                               .arg(s.anchor)
                               .arg(s.position)
                               .arg(s.scrolled)
                               .arg(s.scrolledAcross));
}

// Twelve lines, more than a 120x80 box shows, so the vertical scroll bar has a range; the browsed
// check below confirms it. Position 20 lies in "second" and 30 lies in "third", so the browsed
// selection spans a line break.
const QString kLong = QStringLiteral("first alternative\nsecond\nthird\nfourth\nfifth\nsixth\n"
                                     "seventh\neighth\nninth\ntenth\neleventh\ntwelfth");

} // namespace

class TestMeaningText : public QObject {
    Q_OBJECT
private slots:
    void leavesTheBoxAsSetPlainText_data();
    void leavesTheBoxAsSetPlainText();
    void leavesTheWordBoxAsSetText_data();
    void leavesTheWordBoxAsSetText();
};

// The rows cover the same text with and without an earlier selection and scroll, a different text,
// emptying, empty to empty, a non-Latin line, and a no-break space. The last row matters for the
// raw-text check, because toPlainText() turns U+00A0 into an ordinary space while toRawText()
// keeps it.
void TestMeaningText::leavesTheBoxAsSetPlainText_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("browsed"); // scrolled down and a part selected before
    QTest::addColumn<QString>("next");
    QTest::newRow("same text") << kLong << false << kLong;
    QTest::newRow("same text, scrolled and selected") << kLong << true << kLong;
    QTest::newRow("another text, scrolled and selected") << kLong << true << "one\ntwo";
    QTest::newRow("emptied") << kLong << true << QString();
    QTest::newRow("empty again") << QString() << false << QString();
    QTest::newRow("Armenian, one line")
        << QStringLiteral("բարև") << false << QStringLiteral("բարև");
    QTest::newRow("no-break space kept")
        << QStringLiteral("a\u00A0b") << false << QStringLiteral("a\u00A0b");
}

void TestMeaningText::leavesTheBoxAsSetPlainText() {
    QFETCH(QString, shown);
    QFETCH(bool, browsed);
    QFETCH(QString, next);
    QWidget window;
    window.resize(400, 100);
    // Both boxes get the same setup. `plain` is the reference that goes through setPlainText();
    // `ours` goes through setMeaningText().
    QPlainTextEdit ours(&window), plain(&window);
    for (QPlainTextEdit* box : {&ours, &plain}) {
        box->setReadOnly(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setGeometry(box == &ours ? 0 : 200, 0, 120, 80);
    }
    // The window is shown before any text is set, so the scroll bars have ranges from real layout
    // and the browsed scroll to the maximum lands above 0.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (QPlainTextEdit* box : {&ours, &plain}) {
        box->setPlainText(shown);
        if (browsed) {
            QTextCursor c = box->textCursor();
            // The anchor is at 20 and the position at 30. BoxState records both, so a reversed or
            // collapsed selection would fail the comparison.
            c.setPosition(20);
            c.setPosition(30, QTextCursor::KeepAnchor);
            box->setTextCursor(c);
            box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
            box->horizontalScrollBar()->setValue(box->horizontalScrollBar()->maximum());
        }
    }
    if (browsed)
        QVERIFY(ours.verticalScrollBar()->value() > 0);
    setMeaningText(&ours, next);
    plain.setPlainText(next);
    // Any difference in text, cursor, selection or either scroll offset from what setPlainText()
    // produced fails here.
    QCOMPARE(stateOf(ours), stateOf(plain));
    QCOMPARE(ours.document()->toRawText(), plain.document()->toRawText());
}

void TestMeaningText::leavesTheWordBoxAsSetText_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("cursor"); // -1: at the end
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("next");
    QTest::newRow("same text") << "house" << -1 << false << "house";
    QTest::newRow("same text, cursor inside") << "house" << 2 << false << "house";
    QTest::newRow("same text, a part selected") << "house" << 1 << true << "house";
    QTest::newRow("another text") << "house" << -1 << false << "household";
    QTest::newRow("emptied") << "house" << -1 << false << QString();
    QTest::newRow("empty again") << QString() << -1 << false << QString();
}

// This is the line-edit counterpart. A cursor of -1 leaves the cursor at the end, where setText()
// puts it. `selected` extends the selection two characters from the cursor, for example "ou" from
// position 1 in "house".
void TestMeaningText::leavesTheWordBoxAsSetText() {
    QFETCH(QString, shown);
    QFETCH(int, cursor);
    QFETCH(bool, selected);
    QFETCH(QString, next);
    QLineEdit ours, plain;
    for (QLineEdit* box : {&ours, &plain}) {
        box->setReadOnly(true);
        box->setText(shown);
        if (cursor >= 0)
            box->setCursorPosition(cursor);
        if (selected)
            box->cursorForward(true, 2);
    }
    // Only `ours` is spied on. The count must be 0 when the text is unchanged and 1 when it
    // changes.
    QSignalSpy changed(&ours, &QLineEdit::textChanged);
    setWordText(&ours, next);
    plain.setText(next);
    QCOMPARE(ours.text(), plain.text());
    QCOMPARE(ours.cursorPosition(), plain.cursorPosition());
    QCOMPARE(ours.selectedText(), plain.selectedText());
    QCOMPARE(changed.size(), shown == next ? 0 : 1);
}

QTEST_MAIN(TestMeaningText)
#include "test_meaningtext.moc"
