// The tables built into the program: they load, their start rows fit them, and
// every headword is found by typing it.
#include "core/armenian/Arm_Case.h"
#include "core/data/LoadDataFile.h"
#include "core/data/WordStore.h"
#include "core/data/WordTables.h"
#include "core/lookup/Lookup.h"
#include "core/lookup/StartRows.h"

#include <QStringList>
#include <QtTest>

#include <algorithm>
#include <set>

using namespace quorvane;

namespace {

std::vector<std::string> rowsOf(const WordStore& s) {
    std::vector<std::string> v;
    for (int n = 1; n <= s.rowCount(); ++n)
        v.emplace_back(s.row(n));
    return v;
}

} // namespace

class TestShippedTables : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tablesArePairedAndEndWithLf();
    void startRowsFitTheTables();
    void everyHeadwordIsFoundFromItsStartRow_data();
    void everyHeadwordIsFoundFromItsStartRow();
    void headwordsAreUniqueAndLowerCase();
    void viewedTablesMatchTheirCopies();

private:
    WordStore m_stores[4];
};

void TestShippedTables::initTestCase() {
    WordStores s;
    loadWordTables(s);
    for (const WordTableRecipe& t : kWordTables)
        m_stores[t.number - 1] = storeOf(s, t.number);
}

void TestShippedTables::tablesArePairedAndEndWithLf() {
    QVERIFY(m_stores[0].rowCount() > 0);
    QVERIFY(m_stores[2].rowCount() > 0);
    QCOMPARE(m_stores[0].rowCount(), m_stores[1].rowCount());
    QCOMPARE(m_stores[2].rowCount(), m_stores[3].rowCount());
    // built in without the CR bytes the loader drops: one LF a row, the last one too
    for (int t = 1; t <= 4; ++t) {
        const std::string_view bytes = embeddedTable(t);
        QVERIFY(bytes.ends_with('\n'));
        QCOMPARE(bytes.find('\r'), std::string_view::npos);
        QCOMPARE(int(std::count(bytes.begin(), bytes.end(), '\n')), m_stores[t - 1].rowCount());
    }
}

void TestShippedTables::startRowsFitTheTables() {
    const StartRowTable expected = computeStartRows(rowsOf(m_stores[0]), rowsOf(m_stores[2]));
    const StartRowTable& shipped = shippedStartRows();
    QVERIFY(shipped.english == expected.english);
    QVERIFY(shipped.armenian == expected.armenian);
    QCOMPARE(shipped.armenianOu, expected.armenianOu);
}

// Typing a headword, or browsing to it (which copies the row into the search
// box), must land on that row: no headword may hide behind an earlier one.
void TestShippedTables::everyHeadwordIsFoundFromItsStartRow_data() {
    QTest::addColumn<int>("side");
    QTest::newRow("English") << 0;
    QTest::newRow("Armenian") << 1;
}

void TestShippedTables::everyHeadwordIsFoundFromItsStartRow() {
    QFETCH(int, side);
    const StartRowTable& rows = shippedStartRows();
    const WordStore& heads = m_stores[side * 2];
    const WordStore& means = m_stores[side * 2 + 1];
    const Direction dir = side == 0 ? Direction::EnglishToArmenian : Direction::ArmenianToEnglish;
    QStringList lost;
    for (int n = 1; n <= heads.rowCount(); ++n) {
        const std::string text(heads.row(n));
        const LookupResult r = runLookup(dir, heads, means, {text, true}, rows);
        if (r.foundRow != n)
            lost << QString("row %1 \"%2\" lands on %3")
                        .arg(n)
                        .arg(QString::fromStdString(armToUtf8(text)))
                        .arg(r.foundRow);
    }
    QVERIFY2(lost.isEmpty(),
             qPrintable(QString::number(lost.size()) + " lost: " + lost.mid(0, 20).join("; ")));
}

// The tables hold no headword twice and none with a capital letter.
void TestShippedTables::headwordsAreUniqueAndLowerCase() {
    for (int t : {0, 2}) {
        std::set<std::string> seen;
        for (int n = 1; n <= m_stores[t].rowCount(); ++n) {
            const std::string text(m_stores[t].row(n));
            QVERIFY2(seen.insert(text).second,
                     qPrintable("twice: " + QString::fromStdString(armToUtf8(text))));
            QVERIFY2(armLowerCase(text) == text &&
                         std::none_of(text.begin(), text.end(),
                                      [](char c) { return c >= 'A' && c <= 'Z'; }),
                     qPrintable("capital: " + QString::fromStdString(armToUtf8(text))));
        }
    }
}

// The companion reads the tables in place, split as it goes: the same rows.
void TestShippedTables::viewedTablesMatchTheirCopies() {
    for (const WordTableRecipe& t : kWordTables) {
        WordStore viewed;
        viewTable(t.number, viewed);
        const WordStore& copied = m_stores[t.number - 1];
        QCOMPARE(viewed.row(7), copied.row(7)); // before the rest is split
        QCOMPARE(viewed.rowCount(), copied.rowCount());
        QVERIFY(rowsOf(viewed) == rowsOf(copied));
        QCOMPARE(viewed.longestRow(), copied.longestRow());
    }
    QCOMPARE(m_stores[0].rowCount() <= int(kHeadwordRowCap), true);
}

QTEST_GUILESS_MAIN(TestShippedTables)
#include "test_shipped_tables.moc"
