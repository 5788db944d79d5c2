// The large window: its controls at load, typing in both search boxes, and
// browsing the headword lists, on the tables built into the program.
#include "TestWindows.h"
#include "core/armenian/Arm_Case.h"
#include "core/lookup/StartRows.h"
#include "windows/app/frmBigSize.h"
#include "windows/controls/ArmSciiQt.h"
#include "windows/controls/WordListModel.h"
#include "windows/controls/WordListView.h"
#include "windows/kit/ClipboardCapture.h"
#include "windows/kit/DesignCanvas.h"
#include "windows/kit/KeyboardPanel.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using namespace quorvane;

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
    Dictionary m_dict{shippedStartRows()};
    TestHost m_host;
    std::unique_ptr<frmBigSize> m_big;
    const DictionaryControls& c() const { return m_big->controls(); }
};

void TestBigSize::type(QWidget* w, const QString& text) {
    for (const QChar ch : text) // keyClicks cannot send non-ASCII text
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void TestBigSize::initTestCase() {
    loadShippedTables(m_dict);
    m_big = std::make_unique<frmBigSize>(m_dict, m_host);
    m_big->storesLoaded();
    const Dictionary& s = m_dict;
    QVERIFY(s.ListViewEnglish.rowCount() > 100);
    QVERIFY(s.ListView_Arm.rowCount() > 100);
}

void TestBigSize::init() {
    c().Txt_Words->clear();
    c().Txt_Words_Arm->clear();
}

void TestBigSize::stateAtLoad() {
    frmBigSize fresh(m_dict, m_host);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QCOMPARE(fresh.windowTitle(), QString("Quorvane"));
    QCOMPARE(fresh.controls().client->size(), QSize(534, 432));
    QVERIFY(fresh.controls().Txt_Words->isVisible());
    QVERIFY(fresh.controls().ListViewEnglish->isVisible());
    QVERIFY(fresh.controls().Txt_Means->isVisible());
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             fresh.controls().Txt_Words_Arm, fresh.controls().ListView_Arm,
             fresh.controls().Txt_Means_Arm, fresh.controls().Txt_WordData,
             fresh.controls().Txt_WordData_Arm})
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
    QCOMPARE(fresh.controls().Txt_Words->geometry(), QRect(197, 68, 311, 24));
    QCOMPARE(fresh.controls().ListViewEnglish->geometry(), QRect(193, 109, 319, 205));
    QCOMPARE(fresh.controls().Txt_WordData->text(), QString(" Word found "));
    QCOMPARE(fresh.LastFoundEnglish, qint16(0));
    QVERIFY(!fresh.keyboard().KeyboardShown);
    QVERIFY(!fresh.capture().isOn());
    QVERIFY(!fresh.keyboard().Timer_Resize.isActive());
}

void TestBigSize::typingEnglishLetterByLetter() {
    const WordStore& heads = m_dict.ListViewEnglish;
    const QString word = "help";
    int previous = 0;
    for (int n = 1; n <= word.size(); ++n) {
        type(c().Txt_Words, word.mid(n - 1, 1));
        const std::string prefix = word.left(n).toStdString();
        const int expected = heads.findPrefix(EnglishStartRow(shippedStartRows(), prefix), prefix);
        QVERIFY(expected > 0);
        QCOMPARE(c().ListViewEnglish->selectedRow(), expected);
        QCOMPARE(int(m_big->LastFoundEnglish), expected);
        QCOMPARE(c().ListViewEnglish->wordModel()->rowIcon(expected), 2);
        if (previous && previous != expected)
            QCOMPARE(c().ListViewEnglish->wordModel()->rowIcon(previous), 1);
        QCOMPARE(c().Txt_WordData->text(), fromArm(heads.row(expected)));
        QVERIFY(
            c().ListViewEnglish->visualRect(c().ListViewEnglish->model()->index(expected - 1, 0))
                .intersects(c().ListViewEnglish->viewport()->rect()));
        previous = expected;
    }
    QCOMPARE(c().Txt_WordData->text(), QString("help"));
    QVERIFY(!c().Txt_Means->toPlainText().isEmpty());
}

void TestBigSize::englishCapitalsMatchTheSame() {
    c().Txt_Words->setText("House");
    const int row = c().ListViewEnglish->selectedRow();
    const QString meaning = c().Txt_Means->toPlainText();
    c().Txt_Words->setText("house");
    QCOMPARE(c().ListViewEnglish->selectedRow(), row);
    QCOMPARE(c().Txt_Means->toPlainText(), meaning);
    QCOMPARE(c().Txt_Words->text(), QString("house")); // the box keeps what was typed
}

void TestBigSize::noMatchKeepsSelectionAndDropsIcon() {
    c().Txt_Words->setText("hous");
    const int row = c().ListViewEnglish->selectedRow();
    QVERIFY(row > 0);
    c().Txt_Words->setText("housqq");
    QCOMPARE(c().ListViewEnglish->selectedRow(), row);
    QCOMPARE(c().ListViewEnglish->wordModel()->rowIcon(row), 1);
    QCOMPARE(int(m_big->LastFoundEnglish), row);
    QVERIFY(c().Txt_Means->toPlainText().isEmpty());
    QCOMPARE(c().Txt_WordData->text(), fromArm(m_dict.ListViewEnglish.row(row)));
}

void TestBigSize::deletingTheTextEmptiesTheBoxes() {
    c().Txt_Words->setText("ha");
    const int row = c().ListViewEnglish->selectedRow();
    c().Txt_Words->setText("");
    QVERIFY(c().Txt_Means->toPlainText().isEmpty());
    QVERIFY(c().Txt_WordData->text().isEmpty());
    QCOMPARE(c().ListViewEnglish->wordModel()->rowIcon(row), 1);
    QCOMPARE(c().ListViewEnglish->selectedRow(), row);
}

void TestBigSize::meaningShowsOneAlternativePerLine() {
    const Dictionary& s = m_dict;
    for (int n = 1; n <= s.ListViewEnglish.rowCount(); ++n) {
        const std::string_view meaning = s.ListView_ArmMean.row(n);
        if (meaning.find(',') == std::string_view::npos)
            continue;
        c().Txt_Words->setText(fromArm(s.ListViewEnglish.row(n)));
        if (c().ListViewEnglish->selectedRow() != n)
            continue; // an earlier row begins with the same text
        const QStringList lines = c().Txt_Means->toPlainText().split('\n');
        QCOMPARE(lines.size(), int(std::count(meaning.begin(), meaning.end(), ',')) + 1);
        QCOMPARE(lines.join(','), fromArm(meaning));
        return;
    }
    QFAIL("no meaning with alternatives");
}

void TestBigSize::typingArmenianThroughTheKeyboard() {
    const Dictionary& s = m_dict;
    int n = s.ListView_Arm.rowCount() / 2;
    while (ArmLowerCase(s.ListView_Arm.row(n)) != s.ListView_Arm.row(n))
        ++n; // a headword with capitals cannot be typed
    const QString word = fromArm(s.ListView_Arm.row(n));
    type(c().Txt_Words_Arm, word);
    const int row = c().ListView_Arm->selectedRow();
    QVERIFY(row > 0);
    QVERIFY(fromArm(s.ListView_Arm.row(row)).startsWith(word));
    QCOMPARE(c().Txt_Means_Arm->toPlainText().split('\n').join(','),
             fromArm(s.ListView_EngMean.row(row)));
    QCOMPARE(int(m_big->LastFoundArmenian), row);
    QCOMPARE(c().ListView_Arm->wordModel()->rowIcon(row), 2);
}

void TestBigSize::armenianCapitalsAndTheTwoLetterStart() {
    const WordStore& heads = m_dict.ListView_Arm;
    c().Txt_Words_Arm->setText(QString::fromUtf8("Ա"));
    QCOMPARE(c().ListView_Arm->selectedRow(), heads.findPrefix(1, "\xB3"));
    QCOMPARE(c().Txt_Words_Arm->text(), QString::fromUtf8("Ա"));
    const StartRowTable& t = shippedStartRows();
    c().Txt_Words_Arm->setText(QString::fromUtf8("ՈՒ"));
    QCOMPARE(c().ListView_Arm->selectedRow(), t.armenianOu);
    c().Txt_Words_Arm->setText(QString::fromUtf8("ո"));
    QCOMPARE(c().ListView_Arm->selectedRow(), t.armenian[0xE1]);
}

void TestBigSize::charactersOutsideArmScii_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("Cyrillic") << QString::fromUtf8("\xD0\xB0");
    QTest::newRow("emoji after a letter") << QString::fromUtf8("a\xF0\x9F\x98\x80");
    QTest::newRow("e acute") << QString::fromUtf8("\xC3\xA9");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800));
}

void TestBigSize::charactersOutsideArmScii() {
    QFETCH(QString, text);
    c().Txt_Words->setText("a");
    const int row = c().ListViewEnglish->selectedRow();
    c().Txt_Words->setText(text);
    QCOMPARE(c().ListViewEnglish->selectedRow(), row);
    QVERIFY(c().Txt_Means->toPlainText().isEmpty());
    c().Txt_Words_Arm->setText(QString::fromUtf8("ա") + text);
    QVERIFY(c().Txt_Means_Arm->toPlainText().isEmpty());
}

// no wall clock here: a paste that hangs meets the test function timeout
void TestBigSize::hugePasteReturnsAtOnce() {
    c().Txt_Words->setText(QString(1 << 20, 'a'));
    c().Txt_Words_Arm->setText(QString(1 << 20, QChar(0x561)));
    QVERIFY(c().Txt_Means->toPlainText().isEmpty());
}

void TestBigSize::clickingARowLooksItUp() {
    m_big->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_big.get()));
    c().Txt_Words->setText("hou");
    const int row = c().ListViewEnglish->selectedRow() + 1;
    const QRect r =
        c().ListViewEnglish->visualRect(c().ListViewEnglish->model()->index(row - 1, 0));
    QTest::mouseClick(c().ListViewEnglish->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(c().Txt_Words->text(), fromArm(m_dict.ListViewEnglish.row(row)));
    QCOMPARE(c().ListViewEnglish->selectedRow(), row);
    QCOMPARE(c().ListViewEnglish->wordModel()->rowIcon(row), 2);
    QCOMPARE(c().Txt_Means->toPlainText().split('\n').join(','),
             fromArm(m_dict.ListView_ArmMean.row(row)));
}

void TestBigSize::arrowKeyReleaseLooksUpTheNextRow() {
    c().Txt_Words->setText("hou");
    const int row = c().ListViewEnglish->selectedRow();
    c().ListViewEnglish->setFocus();
    QTest::keyClick(c().ListViewEnglish, Qt::Key_Down);
    QCOMPARE(c().ListViewEnglish->selectedRow(), row + 1);
    QCOMPARE(c().Txt_Words->text(), fromArm(m_dict.ListViewEnglish.row(row + 1)));
    QTest::keyClick(c().ListViewEnglish, Qt::Key_Shift); // moves nothing, copies again
    QCOMPARE(c().ListViewEnglish->selectedRow(), row + 1);
}

void TestBigSize::heldKeyRepeatsDoNotLookUp() {
    c().Txt_Words->setText("hou");
    const QString before = c().Txt_Words->text();
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, QString(), true);
    c().ListViewEnglish->selectRow(c().ListViewEnglish->selectedRow() + 3);
    QApplication::sendEvent(c().ListViewEnglish, &repeat);
    QCOMPARE(c().Txt_Words->text(), before);
}

QTEST_MAIN(TestBigSize)
#include "test_bigsize.moc"
