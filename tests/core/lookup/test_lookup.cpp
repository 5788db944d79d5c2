// The lookup outcome for English and Armenian search texts on small tables.
#include "core/data/WordStore.h"
#include "core/lookup/Lookup.h"
#include "core/lookup/StartRows.h"

#include <QtTest>

using namespace quorvane;

namespace {

struct Fixture {
    WordStore engHeads, engMeans, armHeads, armMeans;
    StartRowTable rows;
    Fixture() {
        const std::vector<std::string> eh = {"a",    "aback",      "abb",   "b", "bank",
                                             "well", "well being", "zebra", ""};
        const std::vector<std::string> em = {
            "\xB4",     "\xB5", "x,y,z", "\xB5\xB3", "\xB5\xB3\xDD\xCF,\xB3\xF3",
            "\xC1\xE1", "",     "\xBD"};
        // ayb, ben, vo, vo+yiwn, tiwn, ech-yiwn; the last row has no meaning row
        const std::vector<std::string> ah = {"\xB3\xB9",     "\xB5\xB3",     "\xE1\xF2\xE1\xF5",
                                             "\xE1\xF5\xE9", "\xEF\xF5\xDD", "\xA2",
                                             "\xFD"};
        const std::vector<std::string> am = {"father,dad", "ba", "uncle", "where", "house", "and"};
        for (auto& s : eh)
            engHeads.append(s);
        for (auto& s : em)
            engMeans.append(s);
        for (auto& s : ah)
            armHeads.append(s);
        for (auto& s : am)
            armMeans.append(s);
        rows = computeStartRows(eh, ah);
    }
    LookupResult eng(const std::string& t, bool exact = true) {
        return runLookup(Direction::EnglishToArmenian, engHeads, engMeans, {t, exact}, rows);
    }
    LookupResult arm(const std::string& t, bool exact = true) {
        return runLookup(Direction::ArmenianToEnglish, armHeads, armMeans, {t, exact}, rows);
    }
};

} // namespace

class TestLookup : public QObject {
    Q_OBJECT
private slots:
    void startRows();
    void english_data();
    void english();
    void armenian_data();
    void armenian();
    void textThatCannotBeHeldNeverMatches();
    void hugeTextReturnsNoMatch();
    void commaRule();
};

void TestLookup::startRows() {
    Fixture f;
    QCOMPARE(englishStartRow(f.rows, "b"), 4);
    QCOMPARE(englishStartRow(f.rows, "W"), 6);
    QCOMPARE(englishStartRow(f.rows, "c"), 6); // no c: starts where c would be filed
    QCOMPARE(englishStartRow(f.rows, "1"), 1);
    QCOMPARE(englishStartRow(f.rows, ""), 1);
    QCOMPARE(armenianStartRow(f.rows, "\xE1"), 3);     // vo
    QCOMPARE(armenianStartRow(f.rows, "\xE1\xF5"), 4); // vo-yiwn overrides vo
    QCOMPARE(armenianStartRow(f.rows, "\xE0\xF4"), 4); // the same in capitals
    QCOMPARE(armenianStartRow(f.rows, "\xF5"), 1);     // yiwn alone
    QCOMPARE(armenianStartRow(f.rows, "\xA2"), 6);     // ech-yiwn
    QCOMPARE(armenianStartRow(f.rows, "A"), 1);
}

void TestLookup::english_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("found");
    QTest::addColumn<QByteArray>("meaning");
    QTest::newRow("a") << QByteArray("a") << 1 << QByteArray("\xB4");
    QTest::newRow("ab") << QByteArray("ab") << 2 << QByteArray("\xB5");
    QTest::newRow("abb, meaning split") << QByteArray("abb") << 3 << QByteArray("x\r\ny\r\nz");
    QTest::newRow("capitals") << QByteArray("ABB") << 3 << QByteArray("x\r\ny\r\nz");
    QTest::newRow("no match") << QByteArray("qq") << 0 << QByteArray();
    QTest::newRow("trailing blank") << QByteArray("well ") << 7 << QByteArray();
    QTest::newRow("missing meaning row") << QByteArray("zeb") << 8 << QByteArray("\xBD");
    QTest::newRow("digit starts at row 1") << QByteArray("1") << 0 << QByteArray();
}

void TestLookup::english() {
    QFETCH(QByteArray, text);
    QFETCH(int, found);
    QFETCH(QByteArray, meaning);
    Fixture f;
    const LookupResult r = f.eng(text.toStdString());
    QVERIFY(!r.emptyText);
    QCOMPARE(r.foundRow, found);
    QCOMPARE(QByteArray::fromStdString(r.meaning), meaning);
}

void TestLookup::armenian_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("found");
    QTest::addColumn<QByteArray>("meaning");
    QTest::newRow("lower ayb") << QByteArray("\xB3") << 1 << QByteArray("father\r\ndad");
    QTest::newRow("upper ayb folds") << QByteArray("\xB2") << 1 << QByteArray("father\r\ndad");
    QTest::newRow("vo finds the vo block") << QByteArray("\xE1") << 3 << QByteArray("uncle");
    QTest::newRow("vo-yiwn finds the u block")
        << QByteArray("\xE0\xF4") << 4 << QByteArray("where");
    QTest::newRow("ech-yiwn") << QByteArray("\xA2") << 6 << QByteArray("and");
    QTest::newRow("row without a meaning row") << QByteArray("\xFD") << 7 << QByteArray();
    QTest::newRow("no match") << QByteArray("\xB3\xB3\xB3") << 0 << QByteArray();
}

void TestLookup::armenian() {
    QFETCH(QByteArray, text);
    QFETCH(int, found);
    QFETCH(QByteArray, meaning);
    Fixture f;
    const LookupResult r = f.arm(text.toStdString());
    QCOMPARE(r.foundRow, found);
    QCOMPARE(QByteArray::fromStdString(r.meaning), meaning);
}

void TestLookup::textThatCannotBeHeldNeverMatches() {
    Fixture f;
    // "a" followed by a dropped character: the bytes alone would match row 1
    const LookupResult r = f.eng("a", false);
    QCOMPARE(r.foundRow, 0);
    QVERIFY(!r.emptyText);
    QVERIFY(r.meaning.empty());
    const LookupResult empty = f.arm("", false);
    QVERIFY(!empty.emptyText);
    QCOMPARE(empty.foundRow, 0);
    QVERIFY(f.eng("").emptyText);
}

void TestLookup::hugeTextReturnsNoMatch() {
    Fixture f;
    const std::string huge(1 << 20, 'a');
    QCOMPARE(f.eng(huge).foundRow, 0);
    QCOMPARE(f.arm(std::string(1 << 20, '\xB3')).foundRow, 0);
}

void TestLookup::commaRule() {
    QCOMPARE(commasToLineBreaks(",a,,b,"), std::string("\r\na\r\n\r\nb\r\n"));
    QCOMPARE(commasToLineBreaks("one"), std::string("one"));
}

QTEST_APPLESS_MAIN(TestLookup)
#include "test_lookup.moc"
