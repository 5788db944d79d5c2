// Near headwords of a missed word: which ones, in which order, and on the
// shipped tables how often the word meant comes first for common misspellings.
#include "core/armenian/ArmScii.h"
#include "core/data/WordRanks.h"
#include "core/data/WordStore.h"
#include "core/data/WordTables.h"
#include "core/lookup/NearWords.h"

#include <QtTest>

using namespace quorvane;

namespace {

struct Head {
    const char* word; // UTF-8
    unsigned char rank;
};

// Ranks chosen so that each ordering rule shows: "the" far more common than
// "tea" and "ten"; "cat", "cut", "cot" equally common, so the keyboard decides.
const Head kEnglish[] = {{"the", 10},     {"ten", 100},     {"tea", 90},   {"then", 40},
                         {"receive", 60}, {"relieve", 120}, {"cat", 80},   {"cut", 80},
                         {"cot", 80},     {"water", 50},    {"water", 50}, {"waiter", 130}};

const Head kArmenian[] = {{"բարև", 20}, {"արև", 30}, {"ջուր", 10}, {"գիրք", 15}, {"գիրկ", 60}};

struct Fixture {
    WordStore heads;
    std::string ranks;
    template <std::size_t N> explicit Fixture(const Head (&rows)[N]) {
        for (const Head& h : rows) {
            heads.append(utf8ToArm(h.word).bytes);
            ranks.push_back(static_cast<char>(h.rank));
        }
    }
};

QStringList headwords(const WordStore& heads, const std::vector<NearWord>& near) {
    QStringList out;
    for (const NearWord& n : near)
        out << QString::fromStdString(armToUtf8(heads.row(n.row)));
    return out;
}

// misspelt<TAB>meant, '#' lines left out.
QList<QPair<QString, QString>> readTable(const char* path) {
    QFile file(QString::fromUtf8(path));
    QList<QPair<QString, QString>> rows;
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        const QStringList cols = line.split('\t');
        if (!line.startsWith('#') && cols.size() == 2)
            rows.append({cols[0], cols[1]});
    }
    return rows;
}

} // namespace

class TestNearWords : public QObject {
    Q_OBJECT
private slots:
    void english_data();
    void english();
    void ranksOfAnotherTableAreLeftAside();
    void armenian_data();
    void armenian();
    void unambiguous_data();
    void unambiguous();
    void shippedRanks_data();
    void shippedRanks();
    void commonMisspellings();
};

void TestNearWords::english_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("near");
    QTest::addColumn<int>("distance"); // of the first
    QTest::newRow("swap counts as one, common word first")
        << "teh" << QStringList{"the", "tea", "ten"} << 1;
    QTest::newRow("one letter changed") << "recieve" << QStringList{"receive", "relieve"} << 1;
    QTest::newRow("capitals") << "RECIEVE" << QStringList{"receive", "relieve"} << 1;
    QTest::newRow("two letters left out") << "reciv" << QStringList{"receive"} << 2;
    QTest::newRow("three edits: nothing") << "recxxxe" << QStringList{} << 0;
    QTest::newRow("keyboard parts equally common words")
        << "cst" << QStringList{"cat", "cut", "cot"} << 1;
    QTest::newRow("never the word itself") << "cat" << QStringList{"cut", "cot"} << 1;
    QTest::newRow("a text once, though two rows hold it")
        << "watr" << QStringList{"water", "cat", "waiter"} << 1;
    QTest::newRow("nothing near") << "xyzzy" << QStringList{} << 0;
    QTest::newRow("empty") << "" << QStringList{} << 0;
}

void TestNearWords::english() {
    QFETCH(QString, word);
    QFETCH(QStringList, near);
    QFETCH(int, distance);
    Fixture f(kEnglish);
    NearWords finder(Direction::EnglishToArmenian, f.heads, f.ranks);
    const std::vector<NearWord> found = finder.find(word.toStdString());
    QCOMPARE(headwords(f.heads, found), near);
    if (!found.empty())
        QCOMPARE(found[0].distance, distance);
    QCOMPARE(finder.find(word.toStdString(), 1).size(), std::min<std::size_t>(1, near.size()));
}

void TestNearWords::ranksOfAnotherTableAreLeftAside() {
    Fixture f(kEnglish);
    // One byte short: these ranks are another table's, and every word counts
    // as equally common; the keys decide (h is nearer n than a).
    NearWords finder(Direction::EnglishToArmenian, f.heads, std::string_view(f.ranks).substr(1));
    QCOMPARE(headwords(f.heads, finder.find("teh")), (QStringList{"the", "ten", "tea"}));
}

void TestNearWords::armenian_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("near");
    QTest::addColumn<int>("distance");
    QTest::newRow("և typed as եվ") << "բարեվ" << QStringList{"բարև", "արև"} << 0;
    QTest::newRow("ու is one letter") << "ջրու" << QStringList{"ջուր"} << 1;
    QTest::newRow("capitals, common word first") << "ԳԻՐՔԸ" << QStringList{"գիրք", "գիրկ"} << 1;
}

void TestNearWords::armenian() {
    QFETCH(QString, word);
    QFETCH(QStringList, near);
    QFETCH(int, distance);
    Fixture f(kArmenian);
    NearWords finder(Direction::ArmenianToEnglish, f.heads, f.ranks);
    const std::vector<NearWord> found = finder.find(utf8ToArm(word.toStdString()).bytes);
    QCOMPARE(headwords(f.heads, found), near);
    QCOMPARE(found[0].distance, distance);
}

void TestNearWords::unambiguous_data() {
    QTest::addColumn<QList<int>>("rowsAndDistances");
    QTest::addColumn<int>("row");
    QTest::newRow("none") << QList<int>{} << 0;
    QTest::newRow("one") << QList<int>{5, 1} << 5;
    QTest::newRow("two as near") << QList<int>{5, 1, 6, 1} << 0;
    QTest::newRow("the second further") << QList<int>{5, 1, 6, 2} << 5;
}

void TestNearWords::unambiguous() {
    QFETCH(QList<int>, rowsAndDistances);
    QFETCH(int, row);
    std::vector<NearWord> near;
    for (int i = 0; i + 1 < rowsAndDistances.size(); i += 2)
        near.push_back({rowsAndDistances[i], rowsAndDistances[i + 1]});
    QCOMPARE(unambiguousNearest(near), row);
}

// The rank bytes built into the program: one a row of each headword table, the
// common word before the rare one, and none for a phrase the list lacks.
void TestNearWords::shippedRanks_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("common");
    QTest::addColumn<QString>("rare");
    QTest::newRow("English") << int(kEnglishHeadwords) << "the"
                             << "receive";
    QTest::newRow("English form of a listed word") << int(kEnglishHeadwords) << "adapted"
                                                   << "water main";
    QTest::newRow("Armenian") << int(kArmenianHeadwords) << "ջուր"
                              << "ջութակ";
}

void TestNearWords::shippedRanks() {
    QFETCH(int, table);
    QFETCH(QString, common);
    QFETCH(QString, rare);
    WordStore heads;
    loadTable(table, heads);
    const std::string_view ranks = shippedWordRanks(table);
    QCOMPARE(ranks.size(), std::size_t(heads.rowCount()));
    auto rankOf = [&](const QString& word) {
        const std::string arm = utf8ToArm(word.toStdString()).bytes;
        for (int n = 1; n <= heads.rowCount(); ++n)
            if (heads.row(n) == arm)
                return int(static_cast<unsigned char>(ranks[std::size_t(n - 1)]));
        return -1;
    };
    const int c = rankOf(common), r = rankOf(rare);
    QVERIFY(c >= 0 && r >= 0);
    QVERIFY2(c < r, qPrintable(QString("%1 %2").arg(c).arg(r)));
    QVERIFY(c < kUnrankedWord);
}

void TestNearWords::commonMisspellings() {
    WordStore heads;
    loadTable(kEnglishHeadwords, heads);
    NearWords finder(Direction::EnglishToArmenian, heads, shippedWordRanks(kEnglishHeadwords));
    const auto table = readTable(QUORVANE_MISSPELLINGS);
    QCOMPARE(table.size(), 100);
    QSet<QString> known;
    for (int n = 1; n <= heads.rowCount(); ++n)
        known.insert(QString::fromStdString(std::string(heads.row(n))));
    int first = 0;
    for (const auto& [typo, meant] : table) {
        // the table still fits the word base: a word meant that is a headword,
        // a misspelling that is none
        QVERIFY2(known.contains(meant) && !known.contains(typo), qPrintable(typo));
        const std::vector<NearWord> found = finder.find(typo.toStdString());
        const QStringList got = headwords(heads, found);
        if (!got.isEmpty() && got.front() == meant)
            ++first;
        else
            qInfo("%s: %s first, meant %s", qPrintable(typo),
                  got.isEmpty() ? "nothing" : qPrintable(got.front()), qPrintable(meant));
    }
    qInfo("the word meant first for %d of %d misspellings", first, int(table.size()));
    QVERIFY(first >= 90);
}

QTEST_APPLESS_MAIN(TestNearWords)
#include "test_nearwords.moc"
