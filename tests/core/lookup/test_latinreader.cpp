// Armenian typed in Latin letters: the spellings read, what is not read, how
// ambiguous letters are settled, and on the shipped tables how often the word
// comes first for a list of Latin spellings.
#include "core/armenian/ArmOrder.h"
#include "core/armenian/ArmScii.h"
#include "core/data/WordRanks.h"
#include "core/data/WordStore.h"
#include "core/data/WordTables.h"
#include "core/lookup/LatinReader.h"

#include <QtTest>

#include <algorithm>

using namespace quorvane;

namespace {

struct Head {
    const char* word; // UTF-8
    unsigned char rank;
};

// բառ (word) far more common than բար (bar): the common word outweighs the
// likelier reading of r as ր. որ and օր both begin with "o" in some spelling.
const Head kHeads[] = {
    {"բարև", 20},  {"բար", 200},       {"բառ", 100},
    {"ջուր", 10},  {"ժամանակ", 15},    {"աղջիկ", 30},
    {"խաղ", 60},   {"ծով", 50},        {"ձուկ", 70},
    {"չորս", 40},  {"երկու", 12},      {"որ", 5},
    {"օր", 25},    {"ընկեր", 35},      {"թագավոր", 90},
    {"քաղաք", 45}, {"սիրում եմ", 150}, {"էջ", 80},
    {"ով", 22},    {"հայերեն", 66},    {"շնորհակալություն", 33},
};

struct Fixture {
    WordStore heads;
    std::string ranks;
    Fixture() {
        std::vector<std::pair<std::string, unsigned char>> rows;
        for (const Head& h : kHeads)
            rows.emplace_back(utf8ToArm(h.word).bytes, h.rank);
        // in Armenian alphabetical order, as the generator writes the table
        std::sort(rows.begin(), rows.end(),
                  [](const auto& a, const auto& b) { return armLess(a.first, b.first); });
        for (const auto& [word, rank] : rows) {
            heads.append(word);
            ranks.push_back(static_cast<char>(rank));
        }
    }
};

QStringList readings(const WordStore& heads, const std::vector<LatinReading>& found) {
    QStringList out;
    for (const LatinReading& r : found)
        out << QString::fromStdString(armToUtf8(heads.row(r.row)));
    return out;
}

} // namespace

class TestLatinReader : public QObject {
    Q_OBJECT
private slots:
    void spellings_data();
    void spellings();
    void withoutRanksTheLikelierReading();
    void notRead_data();
    void notRead();
    void latinSpellingsOfTheShippedWords();
};

void TestLatinReader::spellings_data() {
    QTest::addColumn<QString>("latin");
    QTest::addColumn<QString>("first");
    auto row = [](const char* name, const char* latin, const char* first) {
        QTest::newRow(name) << QString::fromUtf8(latin) << QString::fromUtf8(first);
    };
    row("ev for և", "barev", "բարև");
    row("capitals", "BAREV", "բարև");
    row("u for ու, j for ջ", "jur", "ջուր");
    row("ISO ǰ", "ǰur", "ջուր");
    row("ISO ǰ as j and a combining caron", "j\u030Cur", "ջուր");
    row("zh", "zhamanak", "ժամանակ");
    row("ISO ž", "žamanak", "ժամանակ");
    row("gh", "aghjik", "աղջիկ");
    row("ISO ł and ǰ", "ałǰik", "աղջիկ");
    row("kh", "khagh", "խաղ");
    row("x for խ", "xagh", "խաղ");
    row("ts for ծ", "tsov", "ծով");
    row("c for ծ", "cov", "ծով");
    row("dz", "dzuk", "ձուկ");
    row("ch", "chors", "չորս");
    row("BGN ch'", "ch'ors", "չորս");
    row("ISO čʻ", "čʻors", "չորս");
    row("ye at the start", "yerku", "երկու");
    row("e at the start", "erku", "երկու");
    row("e at the start for է", "ej", "էջ");
    row("o at the start is օ", "or", "օր");
    row("vo at the start is ո", "vor", "որ");
    row("ISO ō", "ōr", "օր");
    row("ov, the one ո said o", "ov", "ով");
    row("y for ը", "ynker", "ընկեր");
    row("chat @ for ը", "@nker", "ընկեր");
    row("ISO ë", "ënker", "ընկեր");
    row("t' for թ", "t'agavor", "թագավոր");
    row("t for թ", "tagavor", "թագավոր");
    row("q for ք", "qaghaq", "քաղաք");
    row("BGN k'", "k'aghak'", "քաղաք");
    row("y then e inside a word", "hayeren", "հայերեն");
    row("two words", "sirum em", "սիրում եմ");
    row("a long word", "shnorhakalutyun", "շնորհակալություն");
    row("ISO marks in a long word", "šnorhakalutʻyun", "շնորհակալություն");
    row("the common word outweighs the likelier reading", "bar", "բառ");
}

void TestLatinReader::spellings() {
    QFETCH(QString, latin);
    QFETCH(QString, first);
    Fixture f;
    LatinReader reader(f.heads, f.ranks);
    QVERIFY(LatinReader::readable(latin.toStdString()));
    QStringList got = readings(f.heads, reader.find(latin.toStdString()));
    QVERIFY2(!got.isEmpty(), "nothing read");
    QCOMPARE(got.front(), first);
    QCOMPARE(got.removeDuplicates(), 0);
}

void TestLatinReader::withoutRanksTheLikelierReading() {
    Fixture f;
    LatinReader reader(f.heads); // every word as common as any other
    QCOMPARE(readings(f.heads, reader.find("bar")), (QStringList{"բար", "բառ"}));
    QCOMPARE(reader.find("bar", 1).size(), std::size_t(1));
}

void TestLatinReader::notRead_data() {
    QTest::addColumn<QString>("latin");
    QTest::addColumn<bool>("readable");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("only a mark") << "'" << false;
    QTest::newRow("a digit") << "bar1" << false;
    QTest::newRow("punctuation") << "barev!" << false;
    QTest::newRow("Cyrillic") << QString::fromUtf8("бар") << false;
    QTest::newRow("Armenian letters") << QString::fromUtf8("բարև") << false;
    QTest::newRow("a combining mark on no letter") << QString::fromUtf8("\u030Cur") << false;
    QTest::newRow("a caron where none belongs") << QString::fromUtf8("bar\u030C") << false;
    QTest::newRow("no headword") << "xyz" << true;
    QTest::newRow("a prefix of a headword only") << "bare" << true;
}

void TestLatinReader::notRead() {
    QFETCH(QString, latin);
    QFETCH(bool, readable);
    Fixture f;
    LatinReader reader(f.heads, f.ranks);
    QCOMPARE(LatinReader::readable(latin.toStdString()), readable);
    QCOMPARE(readings(f.heads, reader.find(latin.toStdString())), QStringList{});
}

void TestLatinReader::latinSpellingsOfTheShippedWords() {
    WordStore heads;
    loadTable(kArmenianHeadwords, heads);
    LatinReader reader(heads, shippedWordRanks(kArmenianHeadwords));
    QFile file(QStringLiteral(QUORVANE_LATIN_SPELLINGS));
    QVERIFY(file.open(QIODevice::ReadOnly));
    int rows = 0, first = 0;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        const QStringList cols = line.split('\t');
        if (line.startsWith('#') || cols.size() != 2)
            continue;
        ++rows;
        const QStringList got = readings(heads, reader.find(cols[0].toStdString()));
        if (!got.isEmpty() && got.front() == cols[1])
            ++first;
        else
            qInfo("%s: %s first, meant %s", qPrintable(cols[0]),
                  got.isEmpty() ? "nothing" : qPrintable(got.front()), qPrintable(cols[1]));
    }
    QCOMPARE(rows, 100);
    qInfo("the word first for %d of %d Latin spellings", first, rows);
    QVERIFY(first >= 90);
}

QTEST_APPLESS_MAIN(TestLatinReader)
#include "test_latinreader.moc"
