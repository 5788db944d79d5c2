// The large window: its controls at load, typing in both search boxes, and
// browsing the headword lists, on the tables built into the program.
#include "app/DesignCanvas.h"
#include "app/frmBigSize.h"
#include "armenian/ArmSciiQt.h"
#include "armenian/Arm_Case.h"
#include "ShippedTables.h"
#include "lookup/StartRows.h"
#include "lookup/WordListModel.h"
#include "lookup/WordListView.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using namespace quorvane;

// The tests share one window, built in initTestCase. init empties only the two search boxes, so
// selected rows, icons and the LastFound values carry over from the test before. Each test that
// compares against a selection first types its own text.
class TestBigSize : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void stateAtLoad();
    void typingEnglishLetterByLetter();
    void englishCapitalsMatchTheSame();
    void noMatchKeepsSelectionAndDropsIcon();
    void deletingTheTextEmptiesTheBoxes();
    void meaningShowsOneAlternativePerLine();
    void typingArmenianThroughTheKeyboard();
    void armenianCapitalsAndTheTwoLetterStart();
    void charactersOutsideArmScii_data();
    void charactersOutsideArmScii();
    void hugePasteReturnsAtOnce();
    void clickingARowLooksItUp();
    void arrowKeyReleaseLooksUpTheNextRow();
    void heldKeyRepeatsDoNotLookUp();

private:
    void type(QWidget* w, const QString& text);
    std::unique_ptr<frmBigSize> m_big;
};

// Sends each character as its own key click with Key_unknown and the character as text. The box
// then gets one edit, and one lookup, per character, as with real typing.
void TestBigSize::type(QWidget* w, const QString& text) {
    for (const QChar ch : text) // keyClicks cannot send non-ASCII text
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void TestBigSize::initTestCase() {
    // Built once for the whole run. loadShippedTables fills the word stores. The row count checks
    // keep the later tests from passing on near-empty lists.
    m_big = std::make_unique<frmBigSize>(shippedStartRows());
    loadShippedTables(*m_big);
    const WordStores& s = m_big->stores();
    QVERIFY(s.ListViewEnglish.rowCount() > 100);
    QVERIFY(s.ListView_Arm.rowCount() > 100);
}

void TestBigSize::init() {
    m_big->Txt_Words->clear();
    m_big->Txt_Words_Arm->clear();
}

// Uses a separate window that has no tables loaded and was never typed into, so the values checked
// come from construction alone.
void TestBigSize::stateAtLoad() {
    frmBigSize fresh(shippedStartRows());
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QCOMPARE(fresh.windowTitle(), QString("Quorvane"));
    QCOMPARE(fresh.client()->size(), QSize(534, 432));
    QVERIFY(fresh.Txt_Words->isVisible());
    QVERIFY(fresh.ListViewEnglish->isVisible());
    QVERIFY(fresh.Txt_Means->isVisible());
    for (QWidget* hidden : std::initializer_list<QWidget*>{fresh.Txt_Words_Arm, fresh.ListView_Arm, fresh.Txt_Means_Arm,
                                                           fresh.Txt_WordData, fresh.Txt_WordData_Arm})
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
    QCOMPARE(fresh.Txt_Words->geometry(), QRect(197, 68, 311, 24));
    QCOMPARE(fresh.ListViewEnglish->geometry(), QRect(193, 109, 319, 205));
    QCOMPARE(fresh.Txt_WordData->text(), QString(" Word found "));
    // Rows are counted from 1, so 0 here means no English word has been found yet.
    QCOMPARE(fresh.LastFoundEnglish, qint16(0));
    QVERIFY(!fresh.KeyboardShown);
    QVERIFY(!fresh.Timer1.isActive());
    QVERIFY(!fresh.Timer_Resize.isActive());
}

// Each prefix "h", "he", "hel" and "help" gets an expected row worked out apart from the window.
// EnglishStartRow gives the row where the search starts, and findPrefix gives the first row from
// there that begins with the prefix. The window must select that row, record it in
// LastFoundEnglish and give it icon 2. The previous match goes back to icon 1.
void TestBigSize::typingEnglishLetterByLetter() {
    const WordStore& heads = m_big->stores().ListViewEnglish;
    const QString word = "help";
    int previous = 0;
    for (int n = 1; n <= word.size(); ++n) {
        type(m_big->Txt_Words, word.mid(n - 1, 1));
        const std::string prefix = word.left(n).toStdString();
        const int expected = heads.findPrefix(EnglishStartRow(shippedStartRows(), prefix), prefix);
        QVERIFY(expected > 0);
        QCOMPARE(m_big->ListViewEnglish->selectedRow(), expected);
        QCOMPARE(int(m_big->LastFoundEnglish), expected);
        QCOMPARE(m_big->ListViewEnglish->wordModel()->rowIcon(expected), 2);
        // previous is 0 after the first letter. The check is also skipped when two prefixes land
        // on the same row, since that row keeps icon 2.
        if (previous && previous != expected)
            QCOMPARE(m_big->ListViewEnglish->wordModel()->rowIcon(previous), 1);
        QCOMPARE(m_big->Txt_WordData->text(), fromArm(heads.row(expected)));
        // Rows are 1-based but model indexes are 0-based, hence expected - 1. The match must lie
        // inside the visible part of the list.
        QVERIFY(m_big->ListViewEnglish->visualRect(m_big->ListViewEnglish->model()->index(expected - 1, 0))
                    .intersects(m_big->ListViewEnglish->viewport()->rect()));
        previous = expected;
    }
    QCOMPARE(m_big->Txt_WordData->text(), QString("help"));
    QVERIFY(!m_big->Txt_Means->toPlainText().isEmpty());
}

// English lookup ignores case: "House" and "house" select the same row and show the same meaning.
void TestBigSize::englishCapitalsMatchTheSame() {
    m_big->Txt_Words->setText("House");
    const int row = m_big->ListViewEnglish->selectedRow();
    const QString meaning = m_big->Txt_Means->toPlainText();
    m_big->Txt_Words->setText("house");
    QCOMPARE(m_big->ListViewEnglish->selectedRow(), row);
    QCOMPARE(m_big->Txt_Means->toPlainText(), meaning);
    QCOMPARE(m_big->Txt_Words->text(), QString("house")); // the box keeps what was typed
}

// "hous" finds a row, and "housqq" finds none. The selection and LastFoundEnglish stay on the last
// match and its icon drops back to 1. The meaning empties, while the found-word label still shows
// the last headword.
void TestBigSize::noMatchKeepsSelectionAndDropsIcon() {
    m_big->Txt_Words->setText("hous");
    const int row = m_big->ListViewEnglish->selectedRow();
    QVERIFY(row > 0);
    m_big->Txt_Words->setText("housqq");
    QCOMPARE(m_big->ListViewEnglish->selectedRow(), row);
    QCOMPARE(m_big->ListViewEnglish->wordModel()->rowIcon(row), 1);
    QCOMPARE(int(m_big->LastFoundEnglish), row);
    QVERIFY(m_big->Txt_Means->toPlainText().isEmpty());
    QCOMPARE(m_big->Txt_WordData->text(), fromArm(m_big->stores().ListViewEnglish.row(row)));
}

// Emptying the box clears the meaning and the found-word label. The row last found stays selected
// with the plain icon.
void TestBigSize::deletingTheTextEmptiesTheBoxes() {
    m_big->Txt_Words->setText("ha");
    const int row = m_big->ListViewEnglish->selectedRow();
    m_big->Txt_Words->setText("");
    QVERIFY(m_big->Txt_Means->toPlainText().isEmpty());
    QVERIFY(m_big->Txt_WordData->text().isEmpty());
    QCOMPARE(m_big->ListViewEnglish->wordModel()->rowIcon(row), 1);
    QCOMPARE(m_big->ListViewEnglish->selectedRow(), row);
}

// Walks the headwords for the first one whose Armenian meaning holds a comma, then types that
// headword. A meaning "a,b,c" has two commas, so the box must show three lines, and joining them
// with commas must give back the stored text.
void TestBigSize::meaningShowsOneAlternativePerLine() {
    const WordStores& s = m_big->stores();
    for (int n = 1; n <= s.ListViewEnglish.rowCount(); ++n) {
        const std::string_view meaning = s.ListView_ArmMean.row(n);
        if (meaning.find(',') == std::string_view::npos)
            continue;
        m_big->Txt_Words->setText(fromArm(s.ListViewEnglish.row(n)));
        if (m_big->ListViewEnglish->selectedRow() != n)
            continue; // an earlier row begins with the same text
        const QStringList lines = m_big->Txt_Means->toPlainText().split('\n');
        QCOMPARE(lines.size(), int(std::count(meaning.begin(), meaning.end(), ',')) + 1);
        QCOMPARE(lines.join(','), fromArm(meaning));
        // One such row is enough. If the loop ends without one, the test fails.
        return;
    }
    QFAIL("no meaning with alternatives");
}

// Starts halfway down the Armenian list and walks forward to a headword that ArmLowerCase leaves
// unchanged, then types it key by key. The selected row must begin with the typed text, its
// English meaning must show one alternative per line, and LastFoundArmenian and the icon must
// follow.
void TestBigSize::typingArmenianThroughTheKeyboard() {
    const WordStores& s = m_big->stores();
    int n = s.ListView_Arm.rowCount() / 2;
    while (ArmLowerCase(s.ListView_Arm.row(n)) != s.ListView_Arm.row(n))
        ++n; // a headword with capitals cannot be typed
    const QString word = fromArm(s.ListView_Arm.row(n));
    type(m_big->Txt_Words_Arm, word);
    const int row = m_big->ListView_Arm->selectedRow();
    QVERIFY(row > 0);
    QVERIFY(fromArm(s.ListView_Arm.row(row)).startsWith(word));
    QCOMPARE(m_big->Txt_Means_Arm->toPlainText().split('\n').join(','), fromArm(s.ListView_EngMean.row(row)));
    QCOMPARE(int(m_big->LastFoundArmenian), row);
    QCOMPARE(m_big->ListView_Arm->wordModel()->rowIcon(row), 2);
}

// A capital letter selects the same row that findPrefix gives from row 1 for the given byte, and
// the box keeps the capital. The two-letter capital start selects the table's armenianOu row. The
// lone lowercase letter is checked against an entry of the table's armenian array.
void TestBigSize::armenianCapitalsAndTheTwoLetterStart() {
    const WordStore& heads = m_big->stores().ListView_Arm;
    m_big->Txt_Words_Arm->setText(QString::fromUtf8("Ա"));
    QCOMPARE(m_big->ListView_Arm->selectedRow(), heads.findPrefix(1, "\xB3"));
    QCOMPARE(m_big->Txt_Words_Arm->text(), QString::fromUtf8("Ա"));
    const StartRowTable& t = shippedStartRows();
    m_big->Txt_Words_Arm->setText(QString::fromUtf8("ՈՒ"));
    QCOMPARE(m_big->ListView_Arm->selectedRow(), t.armenianOu);
    m_big->Txt_Words_Arm->setText(QString::fromUtf8("ո"));
    QCOMPARE(m_big->ListView_Arm->selectedRow(), t.armenian[0xE1]);
}

void TestBigSize::charactersOutsideArmScii_data() {
    // Each row holds text with no ArmSCII form: a Cyrillic letter, a Latin letter followed by an
    // emoji, an accented Latin letter, and a lone high surrogate.
    QTest::addColumn<QString>("text");
    QTest::newRow("Cyrillic") << QString::fromUtf8("\xD0\xB0");
    QTest::newRow("emoji after a letter") << QString::fromUtf8("a\xF0\x9F\x98\x80");
    QTest::newRow("e acute") << QString::fromUtf8("\xC3\xA9");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800));
}

// Once "a" has selected a row, text that cannot be converted must leave that selection alone and
// show no meaning. On the Armenian side, the same text after a valid letter also gives an empty
// meaning.
void TestBigSize::charactersOutsideArmScii() {
    QFETCH(QString, text);
    m_big->Txt_Words->setText("a");
    const int row = m_big->ListViewEnglish->selectedRow();
    m_big->Txt_Words->setText(text);
    QCOMPARE(m_big->ListViewEnglish->selectedRow(), row);
    QVERIFY(m_big->Txt_Means->toPlainText().isEmpty());
    m_big->Txt_Words_Arm->setText(QString::fromUtf8("ա") + text);
    QVERIFY(m_big->Txt_Means_Arm->toPlainText().isEmpty());
}

void TestBigSize::hugePasteReturnsAtOnce() {
    QElapsedTimer t;
    t.start();
    // 1 << 20 is 1,048,576 characters in each box. Both lookups together must end within five
    // seconds and give no English meaning.
    m_big->Txt_Words->setText(QString(1 << 20, 'a'));
    m_big->Txt_Words_Arm->setText(QString(1 << 20, QChar(0x561)));
    QVERIFY(m_big->Txt_Means->toPlainText().isEmpty());
    QVERIFY(t.elapsed() < 5000);
}

// The window must be shown so that visualRect gives real coordinates. The click on the row below
// the current match must copy that headword into the search box, select it with icon 2 and show
// its meaning.
void TestBigSize::clickingARowLooksItUp() {
    m_big->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_big.get()));
    m_big->Txt_Words->setText("hou");
    // selectedRow is 1-based, so + 1 is the next row, and the model index below takes row - 1.
    const int row = m_big->ListViewEnglish->selectedRow() + 1;
    const QRect r = m_big->ListViewEnglish->visualRect(m_big->ListViewEnglish->model()->index(row - 1, 0));
    QTest::mouseClick(m_big->ListViewEnglish->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(m_big->Txt_Words->text(), fromArm(m_big->stores().ListViewEnglish.row(row)));
    QCOMPARE(m_big->ListViewEnglish->selectedRow(), row);
    QCOMPARE(m_big->ListViewEnglish->wordModel()->rowIcon(row), 2);
    QCOMPARE(m_big->Txt_Means->toPlainText().split('\n').join(','),
             fromArm(m_big->stores().ListView_ArmMean.row(row)));
}

// Down moves the selection one row, and the key release copies the new headword into the search
// box.
void TestBigSize::arrowKeyReleaseLooksUpTheNextRow() {
    m_big->Txt_Words->setText("hou");
    const int row = m_big->ListViewEnglish->selectedRow();
    m_big->ListViewEnglish->setFocus();
    QTest::keyClick(m_big->ListViewEnglish, Qt::Key_Down);
    QCOMPARE(m_big->ListViewEnglish->selectedRow(), row + 1);
    QCOMPARE(m_big->Txt_Words->text(), fromArm(m_big->stores().ListViewEnglish.row(row + 1)));
    QTest::keyClick(m_big->ListViewEnglish, Qt::Key_Shift); // moves nothing, copies again
    QCOMPARE(m_big->ListViewEnglish->selectedRow(), row + 1);
}

void TestBigSize::heldKeyRepeatsDoNotLookUp() {
    m_big->Txt_Words->setText("hou");
    const QString before = m_big->Txt_Words->text();
    // The last constructor argument marks the release as an autorepeat, as a held key sends. After
    // the selection is moved three rows directly, such a release must not copy any headword into
    // the box.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, QString(), true);
    m_big->ListViewEnglish->selectRow(m_big->ListViewEnglish->selectedRow() + 3);
    QApplication::sendEvent(m_big->ListViewEnglish, &repeat);
    QCOMPARE(m_big->Txt_Words->text(), before);
}

QTEST_MAIN(TestBigSize)
#include "test_bigsize.moc"
