// The tables built into the program: they load, their start rows fit them, and
// every headword is found by typing it.
#include "core/armenian/Arm_Case.h"
#include "core/data/LoadDataFile.h"
#include "core/data/WordStore.h"
#include "core/lookup/Lookup.h"
#include "core/lookup/StartRows.h"

#include <QFile>
#include <QtTest>

using namespace quorvane;

namespace {

WordStore load(int table, std::uint32_t cap) {
    QFile f(QString::fromStdString(tableResourcePath(table)));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    WordStore s;
    appendTableRows(std::string_view(bytes.constData(), size_t(bytes.size())), s, cap);
    return s;
}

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
    void tablesArePairedAndEndWithCrLf();
    void startRowsFitTheTables();
    void everyHeadwordIsFoundFromItsStartRow();

private:
    WordStore m_stores[4];
};

void TestShippedTables::initTestCase() {
    for (int t = 1; t <= 4; ++t) {
        QVERIFY2(QFile::exists(QString::fromStdString(tableResourcePath(t))), "resource missing");
        m_stores[t - 1] = load(t, (t == 1 || t == 3) ? 18000 : 0);
    }
}

void TestShippedTables::tablesArePairedAndEndWithCrLf() {
    QVERIFY(m_stores[0].rowCount() > 0);
    QVERIFY(m_stores[2].rowCount() > 0);
    QCOMPARE(m_stores[0].rowCount(), m_stores[1].rowCount());
    QCOMPARE(m_stores[2].rowCount(), m_stores[3].rowCount());
    for (int t = 1; t <= 4; ++t) {
        QFile f(QString::fromStdString(tableResourcePath(t)));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    }
}

void TestShippedTables::startRowsFitTheTables() {
    const StartRowTable expected = computeStartRows(rowsOf(m_stores[0]), rowsOf(m_stores[2]));
    const StartRowTable& shipped = shippedStartRows();
    QVERIFY(shipped.english == expected.english);
    QVERIFY(shipped.armenian == expected.armenian);
    QCOMPARE(shipped.armenianOu, expected.armenianOu);
}

// Browsing copies a row into the search box; the lookup must then land on
// that row or on an earlier one that begins with the same text.
void TestShippedTables::everyHeadwordIsFoundFromItsStartRow() {
    const StartRowTable& rows = shippedStartRows();
    for (int side = 0; side < 2; ++side) {
        const WordStore& heads = m_stores[side * 2];
        const WordStore& means = m_stores[side * 2 + 1];
        const Direction dir =
            side == 0 ? Direction::EnglishToArmenian : Direction::ArmenianToEnglish;
        int notSelf = 0;
        for (int n = 1; n <= heads.rowCount(); ++n) {
            const std::string text(heads.row(n));
            const LookupResult r = runLookup(dir, heads, means, {text, true}, rows);
            if (r.foundRow == n)
                continue;
            // an Armenian headword with capitals cannot be typed: its search text is folded
            if (side == 1 && ArmLowerCase(text) != text)
                continue;
            QVERIFY2(r.foundRow > 0 && r.foundRow < n,
                     qPrintable(QString("row %1 not found (got %2)").arg(n).arg(r.foundRow)));
            ++notSelf;
        }
        qInfo("side %d: %d rows, %d found at an earlier row", side, heads.rowCount(), notSelf);
    }
}

QTEST_GUILESS_MAIN(TestShippedTables)
#include "test_shipped_tables.moc"
