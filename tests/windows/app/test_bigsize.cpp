// The large window: its controls at load, typing in both search boxes, and
// browsing the headword lists, on the tables built into the program.
#include "TestWindows.h"
#include "WindowParts.h"
#include "core/armenian/Arm_Case.h"
#include "core/lookup/StartRows.h"
#include "windows/app/LargeWindow.h"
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
    void theSameRowFoundAgainIsNotRepainted();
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
    std::unique_ptr<LargeWindow> m_large;
    WindowParts c() const { return partsOf(m_large); }
};

void TestBigSize::type(QWidget* w, const QString& text) {
    for (const QChar ch : text) // keyClicks cannot send non-ASCII text
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void TestBigSize::initTestCase() {
    loadShippedTables(m_dict);
    m_large = std::make_unique<LargeWindow>(m_dict, m_host);
    m_large->storesLoaded();
    const Dictionary& s = m_dict;
    QVERIFY(s.englishHeadwords.rowCount() > 100);
    QVERIFY(s.armenianHeadwords.rowCount() > 100);
}

void TestBigSize::init() {
    c().searchBox->clear();
    c().armenianSearchBox->clear();
}

void TestBigSize::stateAtLoad() {
    LargeWindow fresh(m_dict, m_host);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QCOMPARE(fresh.windowTitle(), QString("Quorvane"));
    QCOMPARE(partsOf(fresh).client->size(), QSize(534, 432));
    QVERIFY(partsOf(fresh).searchBox->isVisible());
    QVERIFY(partsOf(fresh).englishHeadwords->isVisible());
    QVERIFY(partsOf(fresh).meaningBox->isVisible());
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             partsOf(fresh).armenianSearchBox, partsOf(fresh).armenianHeadwords,
             partsOf(fresh).armenianMeaningBox, partsOf(fresh).foundWord,
             partsOf(fresh).armenianFoundWord})
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
    QCOMPARE(partsOf(fresh).searchBox->geometry(), QRect(197, 68, 311, 24));
    QCOMPARE(partsOf(fresh).englishHeadwords->geometry(), QRect(193, 109, 319, 205));
    QCOMPARE(partsOf(fresh).foundWord->text(), QString(" Word found "));
    QCOMPARE(fresh.lastFoundEnglish, qint16(0));
    QVERIFY(!fresh.keyboard().panelOpen);
    QVERIFY(!fresh.capture().isOn());
    QVERIFY(!fresh.keyboard().slideTimer.isActive());
}

void TestBigSize::typingEnglishLetterByLetter() {
    const WordStore& heads = m_dict.englishHeadwords;
    const QString word = "help";
    int previous = 0;
    for (int n = 1; n <= word.size(); ++n) {
        type(c().searchBox, word.mid(n - 1, 1));
        const std::string prefix = word.left(n).toStdString();
        const int expected = heads.findPrefix(englishStartRow(shippedStartRows(), prefix), prefix);
        QVERIFY(expected > 0);
        QCOMPARE(c().englishHeadwords->selectedRow(), expected);
        QCOMPARE(int(m_large->lastFoundEnglish), expected);
        QCOMPARE(c().englishHeadwords->wordModel()->rowIcon(expected), 2);
        if (previous && previous != expected)
            QCOMPARE(c().englishHeadwords->wordModel()->rowIcon(previous), 1);
        QCOMPARE(c().foundWord->text(), fromArm(heads.row(expected)));
        QVERIFY(
            c().englishHeadwords->visualRect(c().englishHeadwords->model()->index(expected - 1, 0))
                .intersects(c().englishHeadwords->viewport()->rect()));
        previous = expected;
    }
    QCOMPARE(c().foundWord->text(), QString("help"));
    QVERIFY(!c().meaningBox->toPlainText().isEmpty());
}

void TestBigSize::theSameRowFoundAgainIsNotRepainted() {
    type(c().searchBox, "dictiona");
    const int row = c().englishHeadwords->selectedRow();
    QCOMPARE(c().foundWord->text(), QString("dictionary"));
    QSignalSpy marks(c().englishHeadwords->wordModel(), &WordListModel::rowIconChanged);
    type(c().searchBox, "r"); // still "dictionary": its mark is neither taken off nor put back
    QCOMPARE(c().englishHeadwords->selectedRow(), row);
    QCOMPARE(c().englishHeadwords->wordModel()->rowIcon(row), 2);
    QCOMPARE(marks.count(), 0);
}

void TestBigSize::englishCapitalsMatchTheSame() {
    c().searchBox->setText("House");
    const int row = c().englishHeadwords->selectedRow();
    const QString meaning = c().meaningBox->toPlainText();
    c().searchBox->setText("house");
    QCOMPARE(c().englishHeadwords->selectedRow(), row);
    QCOMPARE(c().meaningBox->toPlainText(), meaning);
    QCOMPARE(c().searchBox->text(), QString("house")); // the box keeps what was typed
}

void TestBigSize::noMatchKeepsSelectionAndDropsIcon() {
    c().searchBox->setText("hous");
    const int row = c().englishHeadwords->selectedRow();
    QVERIFY(row > 0);
    c().searchBox->setText("housqq");
    QCOMPARE(c().englishHeadwords->selectedRow(), row);
    QCOMPARE(c().englishHeadwords->wordModel()->rowIcon(row), 1);
    QCOMPARE(int(m_large->lastFoundEnglish), row);
    QVERIFY(c().meaningBox->toPlainText().isEmpty());
    QCOMPARE(c().foundWord->text(), fromArm(m_dict.englishHeadwords.row(row)));
}

void TestBigSize::deletingTheTextEmptiesTheBoxes() {
    c().searchBox->setText("ha");
    const int row = c().englishHeadwords->selectedRow();
    c().searchBox->setText("");
    QVERIFY(c().meaningBox->toPlainText().isEmpty());
    QVERIFY(c().foundWord->text().isEmpty());
    QCOMPARE(c().englishHeadwords->wordModel()->rowIcon(row), 1);
    QCOMPARE(c().englishHeadwords->selectedRow(), row);
}

void TestBigSize::meaningShowsOneAlternativePerLine() {
    const Dictionary& s = m_dict;
    for (int n = 1; n <= s.englishHeadwords.rowCount(); ++n) {
        const std::string_view meaning = s.armenianMeanings.row(n);
        if (meaning.find(',') == std::string_view::npos)
            continue;
        c().searchBox->setText(fromArm(s.englishHeadwords.row(n)));
        if (c().englishHeadwords->selectedRow() != n)
            continue; // an earlier row begins with the same text
        const QStringList lines = c().meaningBox->toPlainText().split('\n');
        QCOMPARE(lines.size(), int(std::count(meaning.begin(), meaning.end(), ',')) + 1);
        QCOMPARE(lines.join(','), fromArm(meaning));
        return;
    }
    QFAIL("no meaning with alternatives");
}

void TestBigSize::typingArmenianThroughTheKeyboard() {
    const Dictionary& s = m_dict;
    int n = s.armenianHeadwords.rowCount() / 2;
    while (armLowerCase(s.armenianHeadwords.row(n)) != s.armenianHeadwords.row(n))
        ++n; // a headword with capitals cannot be typed
    const QString word = fromArm(s.armenianHeadwords.row(n));
    type(c().armenianSearchBox, word);
    const int row = c().armenianHeadwords->selectedRow();
    QVERIFY(row > 0);
    QVERIFY(fromArm(s.armenianHeadwords.row(row)).startsWith(word));
    QCOMPARE(c().armenianMeaningBox->toPlainText().split('\n').join(','),
             fromArm(s.englishMeanings.row(row)));
    QCOMPARE(int(m_large->lastFoundArmenian), row);
    QCOMPARE(c().armenianHeadwords->wordModel()->rowIcon(row), 2);
}

void TestBigSize::armenianCapitalsAndTheTwoLetterStart() {
    const WordStore& heads = m_dict.armenianHeadwords;
    c().armenianSearchBox->setText(QString::fromUtf8("Ա"));
    QCOMPARE(c().armenianHeadwords->selectedRow(), heads.findPrefix(1, "\xB3"));
    QCOMPARE(c().armenianSearchBox->text(), QString::fromUtf8("Ա"));
    const StartRowTable& t = shippedStartRows();
    c().armenianSearchBox->setText(QString::fromUtf8("ՈՒ"));
    QCOMPARE(c().armenianHeadwords->selectedRow(), t.armenianOu);
    c().armenianSearchBox->setText(QString::fromUtf8("ո"));
    QCOMPARE(c().armenianHeadwords->selectedRow(), t.armenian[0xE1]);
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
    c().searchBox->setText("a");
    const int row = c().englishHeadwords->selectedRow();
    c().searchBox->setText(text);
    QCOMPARE(c().englishHeadwords->selectedRow(), row);
    QVERIFY(c().meaningBox->toPlainText().isEmpty());
    c().armenianSearchBox->setText(QString::fromUtf8("ա") + text);
    QVERIFY(c().armenianMeaningBox->toPlainText().isEmpty());
}

// no wall clock here: a paste that hangs meets the test function timeout
void TestBigSize::hugePasteReturnsAtOnce() {
    c().searchBox->setText(QString(1 << 20, 'a'));
    c().armenianSearchBox->setText(QString(1 << 20, QChar(0x561)));
    QVERIFY(c().meaningBox->toPlainText().isEmpty());
}

void TestBigSize::clickingARowLooksItUp() {
    m_large->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_large.get()));
    c().searchBox->setText("hou");
    const int row = c().englishHeadwords->selectedRow() + 1;
    const QRect r =
        c().englishHeadwords->visualRect(c().englishHeadwords->model()->index(row - 1, 0));
    QTest::mouseClick(c().englishHeadwords->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(c().searchBox->text(), fromArm(m_dict.englishHeadwords.row(row)));
    QCOMPARE(c().englishHeadwords->selectedRow(), row);
    QCOMPARE(c().englishHeadwords->wordModel()->rowIcon(row), 2);
    QCOMPARE(c().meaningBox->toPlainText().split('\n').join(','),
             fromArm(m_dict.armenianMeanings.row(row)));
}

void TestBigSize::arrowKeyReleaseLooksUpTheNextRow() {
    c().searchBox->setText("hou");
    const int row = c().englishHeadwords->selectedRow();
    c().englishHeadwords->setFocus();
    QTest::keyClick(c().englishHeadwords, Qt::Key_Down);
    QCOMPARE(c().englishHeadwords->selectedRow(), row + 1);
    QCOMPARE(c().searchBox->text(), fromArm(m_dict.englishHeadwords.row(row + 1)));
    QTest::keyClick(c().englishHeadwords, Qt::Key_Shift); // moves nothing, copies again
    QCOMPARE(c().englishHeadwords->selectedRow(), row + 1);
}

void TestBigSize::heldKeyRepeatsDoNotLookUp() {
    c().searchBox->setText("hou");
    const QString before = c().searchBox->text();
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, QString(), true);
    c().englishHeadwords->selectRow(c().englishHeadwords->selectedRow() + 3);
    QApplication::sendEvent(c().englishHeadwords, &repeat);
    QCOMPARE(c().searchBox->text(), before);
}

QTEST_MAIN(TestBigSize)
#include "test_bigsize.moc"
