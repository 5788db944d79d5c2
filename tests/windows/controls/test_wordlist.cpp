// The headword list: its rows drawn as the general item drawing draws them,
// row text read once, and which key releases reach the window.
#include "core/data/WordStore.h"
#include "windows/controls/ArmSciiQt.h"
#include "windows/controls/WordListModel.h"
#include "windows/controls/WordListView.h"

#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QtTest>

using namespace quorvane;

namespace {

// Short and long English rows, an empty row and Armenian (ArmSCII-8) rows.
WordStore sampleStore() {
    WordStore s;
    // Rows cycle through five kinds by i % 5, giving 300 rows counted from 1. For example, i = 5
    // gives "word 5", i = 6 a long row and i = 7 "W(7)".
    for (int i = 1; i <= 300; ++i) {
        switch (i % 5) {
        case 0: s.append("word " + std::to_string(i)); break;
        case 1:
            s.append("a much longer headword that cannot fit the width of the list " +
                     std::to_string(i));
            break;
        // Only row 2 is empty; every other row of this kind carries its number.
        case 2: s.append(i == 2 ? "" : "W(" + std::to_string(i) + ")"); break;
        case 3: s.append("\xB2\xE1\xF1\xE5 " + std::to_string(i)); break;
        // Rows where i % 5 is 4 all hold the same bytes, so the store has many equal rows.
        default: s.append("\xB3\xE1\xEB\xE3\xF1\xDF\xE1\xED\xF6\xE1\xE3\xE1\xEB"); break;
        }
    }
    return s;
}

// The rectangle around every pixel where two images of one size differ.
QRect differences(const QImage& a, const QImage& b) {
    // Starts as a null rectangle and grows by each differing pixel, so identical images give a
    // null result. Both images must be the same size, which the caller checks first.
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

class TestWordList : public QObject {
    Q_OBJECT
private slots:
    void rowsLookAsTheGeneralDrawing_data();
    void rowsLookAsTheGeneralDrawing();
    void rowTextIsTheStoreRow();
    void onlyTheFinalReleaseIsReported_data();
    void onlyTheFinalReleaseIsReported();
};

// Rows are the store's, counted from 1. Found rows get a row icon, and each case is drawn by both
// delegates in the same state.
void TestWordList::rowsLookAsTheGeneralDrawing_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("family"); // empty: the application's
    QTest::addColumn<qreal>("points");
    QTest::addColumn<int>("top");      // row scrolled to the top
    QTest::addColumn<int>("selected"); // 0: none
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QList<int>>("found");
    QTest::newRow("application font")
        << 180 << QString() << 9.75 << 150 << 151 << true << QList<int>{150, 152};
    QTest::newRow("plain") << 180 << "DejaVu Sans" << 9.75 << 1 << 0 << false << QList<int>{};
    QTest::newRow("found and selected")
        << 180 << "DejaVu Sans" << 9.75 << 40 << 43 << false << QList<int>{41, 43};
    QTest::newRow("long row selected and found")
        << 180 << "DejaVu Sans" << 9.75 << 100 << 101 << false << QList<int>{101};
    QTest::newRow("focused, narrow")
        << 90 << "DejaVu Sans" << 9.75 << 200 << 205 << true << QList<int>{202};
    // The same rows at a spread of whole and fractional point sizes, so every row height these
    // sizes give is compared.
    for (qreal points : {7.0, 8.25, 9.0, 10.0, 11.0, 12.5, 13.0, 14.0, 15.5, 17.0, 20.0})
        QTest::addRow("sans %g points", points)
            << 160 << "DejaVu Sans" << points << 90 << 95 << false << QList<int>{93, 96};
    QTest::newRow("wide, large serif")
        << 400 << "DejaVu Serif" << 14.0 << 280 << 0 << false << QList<int>{290, 300};
}

void TestWordList::rowsLookAsTheGeneralDrawing() {
    QFETCH(int, width);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(int, top);
    QFETCH(int, selected);
    QFETCH(bool, focused);
    QFETCH(QList<int>, found);
    const WordStore store = sampleStore();
    WordListModel model(store);
    QWidget window;
    WordListView view(&model, &window);
    // An empty family keeps the application font and changes only its size.
    QFont font = family.isEmpty() ? QApplication::font() : QFont(family);
    font.setPointSizeF(points);
    view.setFont(font);
    view.setGeometry(0, 0, width, 200);
    window.resize(width, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int row : found)
        view.setRowIcon(row, 2);
    if (selected)
        view.selectRow(selected);
    view.scrollToRow(top);
    // Item views draw the selection with the active or inactive palette depending on whether the
    // window is active, so focused cases compare that look too.
    if (focused) {
        window.activateWindow();
        view.setFocus();
    }
    const QImage ours = view.grab().toImage();
    // A stock delegate parented to the view and freed with it, since the view does not take
    // ownership of a delegate it is given.
    auto* general = new QStyledItemDelegate(&view);
    QAbstractItemDelegate* own = view.itemDelegate();
    view.setItemDelegate(general);
    const QImage theirs = view.grab().toImage();
    // Puts the view's own delegate back.
    view.setItemDelegate(own);
    // differences() reads both images pixel by pixel and needs their sizes to agree.
    QCOMPARE(ours.size(), theirs.size());
    if (ours != theirs) {
        ours.save(QDir::temp().filePath("wordlist-ours.png"));
        theirs.save(QDir::temp().filePath("wordlist-general.png"));
        // The failure names the bounding box of all differing pixels.
        const QRect d = differences(ours, theirs);
        QFAIL(qPrintable(QStringLiteral("the rows differ from the general drawing at %1,%2 "
                                        "%3x%4 (both images are in the temp folder)")
                             .arg(d.x())
                             .arg(d.y())
                             .arg(d.width())
                             .arg(d.height())));
    }
}

void TestWordList::rowTextIsTheStoreRow() {
    WordStore store = sampleStore();
    WordListModel model(store);
    for (int pass = 0; pass < 2; ++pass) // the second pass reads what the first kept
        for (int row = 1; row <= store.rowCount(); ++row) {
            // rowText takes the store's row counted from 1, while model indexes count from 0, so
            // row 1 is index(0).
            QCOMPARE(model.rowText(row), fromArm(store.row(row)));
            QCOMPARE(model.data(model.index(row - 1), Qt::DisplayRole).toString(),
                     fromArm(store.row(row)));
        }
    // The empty row gives an empty but non-null string. Rows outside 1..rowCount, such as 0 and
    // 301, only need to be empty.
    QVERIFY(!model.rowText(2).isNull()); // the empty row
    QVERIFY(model.rowText(0).isEmpty());
    QVERIFY(model.rowText(store.rowCount() + 1).isEmpty());
    // a reload after the store was filled again shows the new rows
    store.clear();
    store.append("only");
    model.reload();
    // The row count follows the refilled store: one row.
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.rowText(1), QStringLiteral("only"));
}

void TestWordList::onlyTheFinalReleaseIsReported_data() {
    // Steps: pK press, rK release, aK release marked as a repeat, where K is
    // D (down), U (up) or S (shift); f the focus leaves; w a pause past the wait.
    // Reports are the selected row, counted from the start row, at each report.
    QTest::addColumn<int>("wait");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("atOnce");    // reported before the wait has passed
    QTest::addColumn<QString>("afterWait"); // all reports
    QTest::newRow("lone release, after the wait") << 30 << "pD rD"
                                                  << ""
                                                  << "1";
    // Each new press comes before the wait of the last release ends, so only the final release is
    // reported, four rows on: 4.
    QTest::newRow("held, repeats not marked") << 30 << "pD rD pD rD pD rD pD rD"
                                              << ""
                                              << "4";
    QTest::newRow("held, repeats marked") << 30 << "pD aD pD aD pD rD"
                                          << ""
                                          << "3";
    QTest::newRow("held, some marked") << 30 << "pD aD pD rD pD aD pD rD"
                                       << ""
                                       << "4";
    QTest::newRow("still held") << 30 << "pD aD pD rD pD"
                                << ""
                                << "";
    // The Up press ends the wait of the Down release, which is reported at once as 1. Up's own
    // release follows after its wait, back at 0.
    QTest::newRow("another key at once") << 30 << "pD rD pU rU"
                                         << "1"
                                         << "1,0";
    // The focus leaving reports the waiting release at once.
    QTest::newRow("the focus leaves") << 30 << "pD rD f"
                                      << "1"
                                      << "1";
    // Shift moves no row, but its release is still reported, as 0.
    QTest::newRow("a key that moves nothing") << 30 << "pS rS"
                                              << ""
                                              << "0";
    QTest::newRow("two presses apart") << 30 << "pD rD w pD rD"
                                       << "1"
                                       << "1,2";
    // With a wait of 0 each unmarked release is reported as it comes; marked repeats still are
    // not.
    QTest::newRow("no wait: every release") << 0 << "pD rD pD rD"
                                            << "1,2"
                                            << "1,2";
    QTest::newRow("no wait: marked repeats") << 0 << "pD aD pD rD"
                                             << "2"
                                             << "2";
}

void TestWordList::onlyTheFinalReleaseIsReported() {
    QFETCH(int, wait);
    QFETCH(QString, steps);
    QFETCH(QString, atOnce);
    QFETCH(QString, afterWait);
    const WordStore store = sampleStore();
    WordListModel model(store);
    WordListView view(&model);
    view.setReleaseWait(wait);
    view.resize(200, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Row 50 leaves room to move either way; reports are offsets from it.
    const int start = 50;
    view.selectRow(start);
    QStringList reports;
    connect(&view, &WordListView::keyReleased, &view,
            [&] { reports << QString::number(view.selectedRow() - start); });
    // Any letter other than D or U means Shift.
    const auto keyOf = [](QChar k) {
        return k == 'D' ? Qt::Key_Down : k == 'U' ? Qt::Key_Up : Qt::Key_Shift;
    };
    for (const QString& step : steps.split(' ')) {
        if (step == "w") { // the wait runs out
            QTRY_VERIFY_WITH_TIMEOUT(!view.releaseWaiting(), 20000);
        } else if (step == "f") {
            QFocusEvent out(QEvent::FocusOut);
            QApplication::sendEvent(&view, &out);
        } else {
            // 'r' and 'a' both send a release, but only 'a' sets the key event's autorepeat flag.
            const bool press = step[0] == 'p';
            QKeyEvent e(press ? QEvent::KeyPress : QEvent::KeyRelease, keyOf(step[1]),
                        Qt::NoModifier, QString(), step[0] == 'a');
            QApplication::sendEvent(&view, &e);
        }
    }
    // Events are sent directly and no event loop has run, so the list holds only reports made
    // during the sends.
    QCOMPARE(reports.join(','), atOnce);
    // Runs the event loop, for up to 20 seconds, until no release is waiting, so reports made when
    // a wait ends are counted.
    QTRY_VERIFY_WITH_TIMEOUT(!view.releaseWaiting(), 20000);
    QCOMPARE(reports.join(','), afterWait);
}

QTEST_MAIN(TestWordList)
#include "test_wordlist.moc"
