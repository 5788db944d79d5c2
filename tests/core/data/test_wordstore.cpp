// Loading table bytes into a word store, and the prefix search over it.
#include "core/data/LoadDataFile.h"
#include "core/data/WordStore.h"
#include "core/data/WordTables.h"

#include <QtTest>

using namespace quorvane;

namespace {

QStringList rowsOf(const WordStore& s) {
    QStringList out;
    for (int n = 1; n <= s.rowCount(); ++n)
        out << QString::fromLatin1(s.row(n).data(), int(s.row(n).size()));
    return out;
}

WordStore storeOf(std::initializer_list<std::string_view> rows) {
    WordStore s;
    for (auto r : rows)
        s.append(r);
    return s;
}

} // namespace

class TestWordStore : public QObject {
    Q_OBJECT
private slots:
    void load_data();
    void load();
    void rowCapStopsHeadwordTables();
    void largeRowAndManyRows();
    void rowsOutOfRangeAreEmpty();
    void prefix_data();
    void prefix();
    void viewTurnsIntoCopyDuringASearch();
};

void TestWordStore::load_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("empty table") << QByteArray() << QStringList();
    QTest::newRow("no LF at all") << QByteArray("abc") << QStringList();
    QTest::newRow("only CRs") << QByteArray("\r\r\r") << QStringList();
    QTest::newRow("last row without LF dropped") << QByteArray("a\r\nb") << QStringList{"a"};
    QTest::newRow("bare LF like CR LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("CR inside a row removed") << QByteArray("a\rb\n") << QStringList{"ab"};
    QTest::newRow("empty rows count") << QByteArray("a\n\n\nb\n") << QStringList{"a", "", "", "b"};
    QTest::newRow("zero bytes after last LF") << QByteArray("a\r\n\0\0\0", 6) << QStringList{"a"};
    QTest::newRow("high bytes kept")
        << QByteArray("\x80\x9F\xA1\xFF\n") << QStringList{QString::fromLatin1("\x80\x9F\xA1\xFF")};
    QTest::newRow("zero byte inside a row")
        << QByteArray("a\0b\n", 4) << QStringList{QString::fromLatin1("a\0b", 3)};
}

void TestWordStore::load() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rows);
    const std::string_view table(bytes.constData(), size_t(bytes.size()));
    WordStore s;
    appendTableRows(table, s, 0);
    QCOMPARE(rowsOf(s), rows);
    // read in place: the same rows, whether the last one is asked for first or not
    WordStore viewed, lastFirst;
    viewed.view(table, 0);
    QCOMPARE(rowsOf(viewed), rows);
    lastFirst.view(table, 0);
    QCOMPARE(lastFirst.row(int(rows.size())).size(),
             rows.isEmpty() ? 0 : size_t(rows.last().size()));
    QCOMPARE(rowsOf(lastFirst), rows);
    QCOMPARE(viewed.findPrefix(1, "b"), int(rows.indexOf("b") + 1));
}

void TestWordStore::rowCapStopsHeadwordTables() {
    QByteArray bytes;
    for (int i = 1; i <= 18005; ++i)
        bytes += "w" + QByteArray::number(i) + "\r\n";
    const int cap = int(kHeadwordRowCap);
    QVERIFY(cap < 18005);
    WordStore capped, whole, viewed;
    appendTableRows(bytes.toStdString(), capped, kHeadwordRowCap);
    appendTableRows(bytes.toStdString(), whole, 0);
    viewed.view(std::string_view(bytes.constData(), size_t(bytes.size())), kHeadwordRowCap);
    QCOMPARE(capped.rowCount(), cap);
    QCOMPARE(QByteArray(capped.row(cap).data(), qsizetype(capped.row(cap).size())),
             "w" + QByteArray::number(cap));
    QCOMPARE(whole.rowCount(), 18005);
    QVERIFY(viewed.row(cap + 1).empty());
    QCOMPARE(viewed.findPrefix(1, "w18001"), 0);
    QCOMPARE(viewed.rowCount(), cap);
}

void TestWordStore::largeRowAndManyRows() {
    std::string big(10 * 1024 * 1024, 'x');
    big += "\n";
    WordStore s;
    appendTableRows(big, s, 0);
    QCOMPARE(s.rowCount(), 1);
    QCOMPARE(s.row(1).size(), size_t(10 * 1024 * 1024));
    WordStore empties;
    appendTableRows(std::string(100000, '\n'), empties, kHeadwordRowCap);
    QCOMPARE(empties.rowCount(), int(kHeadwordRowCap));
}

void TestWordStore::rowsOutOfRangeAreEmpty() {
    const WordStore s = storeOf({"a", "b"});
    QVERIFY(s.row(0).empty());
    QVERIFY(s.row(3).empty());
    QVERIFY(s.row(-5).empty());
    QCOMPARE(s.row(2), std::string_view("b"));
}

void TestWordStore::prefix_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("row");
    // rows: 1 a, 2 aback, 3 abb, 4 well, 5 well being, 6 cummin, 7 cumber, 8 Arm (ayb ben), 9 ""
    QTest::newRow("first match") << 1 << QByteArray("ab") << 2;
    QTest::newRow("Latin case folded") << 1 << QByteArray("ABB") << 3;
    QTest::newRow("start row skips earlier rows") << 4 << QByteArray("a") << 0;
    QTest::newRow("trailing blank is part of the prefix") << 1 << QByteArray("well ") << 5;
    QTest::newRow("table order wins") << 1 << QByteArray("cum") << 6;
    QTest::newRow("Armenian exact") << 1 << QByteArray("\xB3\xB5") << 8;
    QTest::newRow("Armenian case not folded") << 1 << QByteArray("\xB2\xB5") << 0;
    QTest::newRow("longer than every row") << 1 << QByteArray("wellbeingness") << 0;
    QTest::newRow("nothing") << 1 << QByteArray("zz") << 0;
    QTest::newRow("high byte is no Latin letter") << 1 << QByteArray("\xC1") << 0;
    QTest::newRow("start beyond the end") << 20 << QByteArray("a") << 0;
}

void TestWordStore::prefix() {
    QFETCH(int, start);
    QFETCH(QByteArray, text);
    QFETCH(int, row);
    const WordStore s = storeOf(
        {"a", "aback", "abb", "well", "well being", "cummin", "cumber", "\xB3\xB5\xB7", ""});
    QCOMPARE(s.findPrefix(start, text.toStdString()), row);
    // the same rows read in place, split only as the search walks on
    const std::string table =
        "a\r\naback\nabb\r\nwell\nwell being\r\ncummin\ncumber\n\xB3\xB5\xB7\n\n";
    WordStore viewed;
    viewed.view(table, 0);
    QCOMPARE(viewed.findPrefix(start, text.toStdString()), row);
}

// A CR inside a row far down a viewed table turns the rows into copies while
// a search walks past it: the search goes on over the copies.
void TestWordStore::viewTurnsIntoCopyDuringASearch() {
    std::string table;
    for (int i = 0; i < 1000; ++i)
        table += "row\n";
    table += "a\rb\ntarget\n";
    WordStore viewed;
    viewed.view(table, 0);
    QCOMPARE(viewed.findPrefix(1, "target"), 1002);
    QCOMPARE(viewed.row(1001), std::string_view("ab"));
}

QTEST_APPLESS_MAIN(TestWordStore)
#include "test_wordstore.moc"
