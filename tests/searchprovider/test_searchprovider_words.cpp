// The provider's answers from the shipped tables, without a bus: which
// headwords a query finds, in which order, and what stands beside them.
#include "WordSource.h"

#include <QTest>

using quorvane::searchprovider::WordHit;
using quorvane::searchprovider::WordSource;

// Declaring the metatype is what lets WordHit::Kind be a QTest data column and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(WordHit::Kind)

class TestSearchProviderWords : public QObject {
    Q_OBJECT
private slots:
    void find_data();
    void find();
    void nothing_data();
    void nothing();
    void missed_data();
    void missed();
    void meanings();
    void ids_data();
    void ids();

private:
    // A single WordSource shared by every test function; the tests only call find and byId on it.
    WordSource m_words;
};

// The prefix column is what every hit after the first must begin with. For "children" that is
// "children", not the headword "child", so further hits are prefixes of the query itself. Capitals
// and surrounding blanks are folded away before matching.
void TestSearchProviderWords::find_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("first");
    QTest::addColumn<WordHit::Kind>("kind");
    QTest::addColumn<QString>("prefix"); // what every further hit begins with
    QTest::newRow("English headword") << "water"
                                      << "water" << WordHit::Kind::Exact << "water";
    QTest::newRow("capitals") << "Water"
                              << "water" << WordHit::Kind::Exact << "water";
    QTest::newRow("blanks around") << "  water\t"
                                   << "water" << WordHit::Kind::Exact << "water";
    QTest::newRow("inflected form") << "children"
                                    << "child" << WordHit::Kind::Inflected << "children";
    QTest::newRow("English prefix") << "wat"
                                    << "watch" << WordHit::Kind::Prefix << "wat";
    QTest::newRow("Armenian headword") << "ջուր"
                                       << "ջուր" << WordHit::Kind::Exact << "ջուր";
    QTest::newRow("Armenian capitals") << "ՋՈՒՐ"
                                       << "ջուր" << WordHit::Kind::Exact << "ջուր";
    QTest::newRow("Armenian prefix") << "ջու"
                                     << "ջութակ" << WordHit::Kind::Prefix << "ջու";
    QTest::newRow("two words") << "water main"
                               << "water main" << WordHit::Kind::Exact << "water main";
}

void TestSearchProviderWords::find() {
    QFETCH(QString, query);
    QFETCH(QString, first);
    QFETCH(WordHit::Kind, kind);
    QFETCH(QString, prefix);
    // find takes UTF-8 bytes, which is what toStdString produces.
    const std::vector<WordHit> hits = m_words.find(query.toStdString());
    QVERIFY(!hits.empty());
    QVERIFY(hits.size() <= WordSource::kMaxHits);
    QCOMPARE(QString::fromStdString(hits[0].headword), first);
    QCOMPARE(hits[0].kind, kind);
    QSet<QString> seen;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const QString head = QString::fromStdString(hits[i].headword);
        QVERIFY2(!seen.contains(head.toLower()), qPrintable(head)); // each headword once
        seen.insert(head.toLower());
        if (i > 0) {
            // Only the first hit may be exact or inflected; every later one is a prefix hit.
            QCOMPARE(hits[i].kind, WordHit::Kind::Prefix);
            QVERIFY2(head.startsWith(prefix, Qt::CaseInsensitive), qPrintable(head));
        }
    }
}

// These queries must find nothing at all. The euro sign has no ArmSCII-8 code, so "water€" cannot
// match. A 1,001-letter word and the 200-fold phrase are too long to match.
void TestSearchProviderWords::nothing_data() {
    QTest::addColumn<QString>("query");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << " \t\n ";
    QTest::newRow("no such word") << "qxqxqzz";
    QTest::newRow("no such Armenian word") << "քքքքքք";
    QTest::newRow("a letter ArmSCII-8 lacks") << "water\u20ac";
    QTest::newRow("1,001 letters") << QString(1001, QLatin1Char('a'));
    QTest::newRow("a long phrase") << QString("water ").repeated(200);
}

void TestSearchProviderWords::nothing() {
    QFETCH(QString, query);
    QVERIFY(m_words.find(query.toStdString()).empty());
}

// A misspelling yields a Near hit. Armenian written in Latin or ISO transliteration yields a
// Reading hit for the Armenian word it spells.
void TestSearchProviderWords::missed_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("first");
    QTest::addColumn<WordHit::Kind>("kind");
    QTest::newRow("misspelt") << "recieve"
                              << "receive" << WordHit::Kind::Near;
    QTest::newRow("Armenian misspelt") << "գիրկք"
                                       << "գիրք" << WordHit::Kind::Near;
    QTest::newRow("Armenian in Latin letters") << "barev"
                                               << "բարև" << WordHit::Kind::Reading;
    QTest::newRow("Armenian in ISO letters") << "šnorhakalutʻyun"
                                             << "շնորհակալություն" << WordHit::Kind::Reading;
}

// Nothing is, nor begins with, the query: the Armenian words it spells, then
// the headwords near it.
void TestSearchProviderWords::missed() {
    QFETCH(QString, query);
    QFETCH(QString, first);
    QFETCH(WordHit::Kind, kind);
    const std::vector<WordHit> hits = m_words.find(query.toStdString());
    QVERIFY(!hits.empty());
    QVERIFY(hits.size() <= WordSource::kMaxHits);
    QCOMPARE(QString::fromStdString(hits[0].headword), first);
    QCOMPARE(hits[0].kind, kind);
    bool nearSeen = false;
    for (const WordHit& h : hits) {
        // Only Reading and Near hits are allowed, and once a Near hit appears no Reading may
        // follow it.
        QVERIFY(h.kind == WordHit::Kind::Reading || h.kind == WordHit::Kind::Near);
        QVERIFY(!nearSeen || h.kind == WordHit::Kind::Near); // readings first
        nearSeen = nearSeen || h.kind == WordHit::Kind::Near;
    }
}

void TestSearchProviderWords::meanings() {
    // the alternatives of a row joined by ", ", in UTF-8
    const std::vector<WordHit> water = m_words.find("water");
    QVERIFY(!water.empty());
    // "water" gives its row's two alternatives in row order, joined by ", ".
    QCOMPARE(QString::fromStdString(water[0].meanings), QString("ջուր, ջրել"));
    const std::vector<WordHit> jur = m_words.find("ջուր");
    QVERIFY(!jur.empty());
    QVERIFY(QString::fromStdString(jur[0].meanings).contains("water"));
    // Every meanings string of the prefix hits must be non-empty, with no empty alternative and no
    // blank at either end.
    for (const WordHit& h : m_words.find("wat")) {
        const QString m = QString::fromStdString(h.meanings);
        QVERIFY2(!m.isEmpty() && !m.contains(",,") && !m.startsWith(' ') && !m.endsWith(' '),
                 qPrintable(m));
    }
}

// An id is a side, "en" or "hy", then ":" and a row number counted from 1. Zero, a sign, trailing
// text, an unknown side and numbers past the table or past any integer are all refused.
void TestSearchProviderWords::ids_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("valid");
    QTest::newRow("English row 1") << "en:1" << true;
    QTest::newRow("Armenian row 1") << "hy:1" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("no row") << "en:" << false;
    QTest::newRow("row 0") << "en:0" << false;
    QTest::newRow("negative") << "en:-1" << false;
    QTest::newRow("past the end") << "en:99999999" << false;
    QTest::newRow("too large") << "hy:99999999999999999999" << false;
    QTest::newRow("trailing text") << "en:1x" << false;
    QTest::newRow("unknown side") << "fr:1" << false;
}

void TestSearchProviderWords::ids() {
    QFETCH(QString, id);
    QFETCH(bool, valid);
    // has_value is the whole test of validity; the row's content is checked by the loop below.
    QCOMPARE(m_words.byId(id.toStdString()).has_value(), valid);
    // every id a search gives names its own hit again
    for (const char* q : {"wat", "ջու", "children", "recieve", "barev"})
        for (const WordHit& h : m_words.find(q)) {
            // byId must give back the same headword and meanings for any id that find handed out,
            // Reading and Near hits included.
            const std::optional<WordHit> again = m_words.byId(h.id);
            QVERIFY(again);
            QCOMPARE(again->headword, h.headword);
            QCOMPARE(again->meanings, h.meanings);
        }
}

// An appless main: no QCoreApplication is created, so WordSource is used without an event loop.
QTEST_APPLESS_MAIN(TestSearchProviderWords)
#include "test_searchprovider_words.moc"
