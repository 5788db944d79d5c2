// A word looked up as a whole: the headword itself before the dictionary form it
// is inflected from, and that before the first headword beginning with it.
#include "core/armenian/ArmScii.h"
#include "core/data/WordStore.h"
#include "core/lookup/Inflection.h"
#include "core/lookup/StartRows.h"
#include "core/lookup/WordFinder.h"

#include <QtTest>

#include <algorithm>

using namespace quorvane;

Q_DECLARE_METATYPE(quorvane::WordMatch)

namespace {

// Headwords chosen so that a wrong rule finds a word: hop beside hope, sing
// beside singe, lye beside lie, us beside use, it and hi for its and his.
const std::vector<std::string> kEnglish = {
    "aa",      "ab",    "abc",   "bad",   "basic",  "be",    "big",   "book", "bookshelf",
    "box",     "bus",   "child", "class", "die",    "do",    "doe",   "dog",  "dye",
    "fireman", "full",  "glass", "go",    "good",   "happy", "hi",    "hop",  "hope",
    "it",      "knife", "lie",   "lye",   "make",   "mouse", "new",   "news", "nice",
    "quick",   "quiz",  "ring",  "run",   "simple", "sing",  "singe", "stop", "study",
    "us",      "use",   "walk",  "was",   "well",   "wolf"};

// UTF-8; converted to ArmSCII-8 as the tables hold it.
const std::vector<std::string> kArmenian = {"աղանդ",  "աղանդեր", "գիտություն", "գրել", "դաս",
                                            "կարդալ", "կատու",   "հայ",        "տղա",  "քաղաք"};

struct Fixture {
    WordStore engHeads, engMeans, armHeads, armMeans;
    StartRowTable rows;
    Fixture() {
        std::vector<std::string> eng = kEnglish;
        // out of alphabetical order, as the shipped table is in places: abc before ab
        std::iter_swap(std::find(eng.begin(), eng.end(), "ab"),
                       std::find(eng.begin(), eng.end(), "abc"));
        std::vector<std::string> arm;
        for (const auto& w : kArmenian)
            arm.push_back(utf8ToArm(w).bytes);
        for (const auto& w : eng) {
            engHeads.append(w);
            engMeans.append("m-" + w + ",second");
        }
        for (const auto& w : arm) {
            armHeads.append(w);
            armMeans.append("meaning");
        }
        rows = computeStartRows(eng, arm);
    }
};

} // namespace

// One row of the english or armenian table: the word found as the row expects.
void checkRow(Direction dir) {
    QFETCH(QString, word);
    QFETCH(WordMatch, match);
    QFETCH(QString, headword);
    Fixture f;
    const bool en = dir == Direction::EnglishToArmenian;
    WordFinder finder(dir, en ? f.engHeads : f.armHeads, en ? f.engMeans : f.armMeans, f.rows);
    const WordAnswer a = finder.find(utf8ToArm(word.toStdString()));
    QCOMPARE(a.match, match);
    QCOMPARE(QString::fromStdString(armToUtf8(a.headword)), headword);
}

class TestWordFinder : public QObject {
    Q_OBJECT
private slots:
    void english_data();
    void english();
    void armenian_data();
    void armenian();
    void answerCarriesTheMeaning();
    void inexactTextNeverMatches();
    void onlyLettersAreInflected();
    void wordsLongerThanEveryHeadword();
    void exactRowBeyondTwoByteRows();
};

void TestWordFinder::english_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<WordMatch>("match");
    QTest::addColumn<QString>("headword");
    auto row = [](const char* name, const char* word, WordMatch m, const char* head) {
        QTest::newRow(name) << QString(word) << m << QString(head);
    };
    const WordMatch E = WordMatch::Exact, I = WordMatch::Inflected, P = WordMatch::Prefix,
                    N = WordMatch::None;
    // regular suffixes
    row("-s", "books", I, "book");
    row("-es after x", "boxes", I, "box");
    row("-es after s", "buses", I, "bus");
    row("-es after ss", "classes", I, "class");
    row("-zzes", "quizzes", I, "quiz");
    row("-ies", "studies", I, "study");
    row("-ves", "wolves", I, "wolf");
    row("-ves from -fe", "knives", I, "knife");
    row("-ed", "walked", I, "walk");
    row("-ied", "studied", I, "study");
    row("doubled consonant + -ed", "stopped", I, "stop");
    row("-ing", "walking", I, "walk");
    row("doubled consonant + -ing", "running", I, "run");
    row("doubled consonant + -er", "bigger", I, "big");
    row("doubled consonant + -est", "biggest", I, "big");
    row("-r after e", "nicer", I, "nice");
    row("-iest", "happiest", I, "happy");
    row("-ly", "quickly", I, "quick");
    row("-ily", "happily", I, "happy");
    row("-ly for -le", "simply", I, "simple");
    row("-lly", "fully", I, "full");
    row("-ically", "basically", I, "basic");
    row("-men", "firemen", I, "fireman");
    row("possessive", "dog's", I, "dog");
    row("plural possessive", "dogs'", I, "dog");
    row("capitals", "Running", I, "run");
    // irregular forms
    row("irregular past", "went", I, "go");
    row("irregular participle", "made", I, "make");
    row("irregular plural", "children", I, "child");
    row("irregular plural, vowel change", "mice", I, "mouse");
    row("irregular comparative, first of two words", "better", I, "good");
    row("irregular superlative", "worst", I, "bad");
    row("irregular be", "were", I, "be");
    row("goes", "goes", I, "go");
    // the likelier of two readings that are both headwords
    row("hoping is hope, not hop", "hoping", I, "hope");
    row("hoped is hope, not hop", "hoped", I, "hope");
    row("hopping is hop", "hopping", I, "hop");
    row("singing is sing, not singe", "singing", I, "sing");
    row("singed is singe", "singed", I, "singe");
    row("lying is lie, not lye", "lying", I, "lie");
    row("dying is die, not dye", "dying", I, "die");
    row("doing is do, not doe", "doing", I, "do");
    row("uses is use, not us", "uses", I, "use");
    // a headword is itself, however inflected it looks
    row("bus", "bus", E, "bus");
    row("news is not new", "news", E, "news");
    row("was", "was", E, "was");
    row("ring", "ring", E, "ring");
    row("glass", "glass", E, "glass");
    row("exact out of alphabetical order", "ab", E, "ab");
    row("exact in capitals", "BOOK", E, "book");
    // short words that only end like a form
    row("its is not it", "its", N, "");
    row("his is not hi", "his", N, "");
    row("bed is not be", "bed", N, "");
    // an inflection before a mere prefix, a prefix before nothing
    row("inflection before prefix", "books", I, "book");
    row("prefix", "boo", P, "book");
    row("a trailing blank is part of the word", "ab ", N, "");
    row("nothing", "xyz", N, "");
}

void TestWordFinder::english() { checkRow(Direction::EnglishToArmenian); }

void TestWordFinder::armenian_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<WordMatch>("match");
    QTest::addColumn<QString>("headword");
    auto row = [](const char* name, const char* word, WordMatch m, const char* head) {
        QTest::newRow(name) << QString(word) << m << QString(head);
    };
    const WordMatch E = WordMatch::Exact, I = WordMatch::Inflected, P = WordMatch::Prefix,
                    N = WordMatch::None;
    row("plural -ներ", "տղաներ", I, "տղա");
    row("plural -եր", "հայեր", I, "հայ");
    row("plural with article", "տղաները", I, "տղա");
    row("plural in the ablative", "քաղաքներից", I, "քաղաք");
    row("plural in the locative", "քաղաքներում", I, "քաղաք");
    row("article -ը after a consonant", "քաղաքը", I, "քաղաք");
    row("article -ն after a vowel", "տղան", I, "տղա");
    row("article -ն after ու", "կատուն", I, "կատու");
    row("ablative", "քաղաքից", I, "քաղաք");
    row("genitive", "քաղաքի", I, "քաղաք");
    row("genitive after a vowel", "տղայի", I, "տղա");
    row("instrumental after a vowel", "տղայով", I, "տղա");
    row("-ության", "գիտության", I, "գիտություն");
    row("present participle -ել", "գրում", I, "գրել");
    row("present participle -ալ", "կարդում", I, "կարդալ");
    row("past -եց", "գրեց", I, "գրել");
    row("past -ացին", "կարդացին", I, "կարդալ");
    row("future participle", "գրելու", I, "գրել");
    row("infinitive with the article", "գրելը", I, "գրել");
    row("capitals", "ՏՂԱՆԵՐԸ", I, "տղա");
    row("capital initial, exact", "Քաղաք", E, "քաղաք");
    row("looks plural, is a headword", "աղանդեր", E, "աղանդեր");
    row("ը does not follow a vowel", "տղաը", N, "");
    row("ն does not follow a consonant", "քաղաքն", N, "");
    row("prefix", "քաղա", P, "քաղաք");
}

void TestWordFinder::armenian() { checkRow(Direction::ArmenianToEnglish); }

void TestWordFinder::answerCarriesTheMeaning() {
    Fixture f;
    WordFinder finder(Direction::EnglishToArmenian, f.engHeads, f.engMeans, f.rows);
    const WordAnswer a = finder.find(utf8ToArm("mice"));
    QCOMPARE(a.row, static_cast<int>(std::find(kEnglish.begin(), kEnglish.end(), "mouse") -
                                     kEnglish.begin()) +
                        1);
    QCOMPARE(a.meaning, std::string("m-mouse\r\nsecond"));
    QVERIFY(finder.find(utf8ToArm("xyz")).meaning.empty());
}

void TestWordFinder::inexactTextNeverMatches() {
    Fixture f;
    WordFinder finder(Direction::EnglishToArmenian, f.engHeads, f.engMeans, f.rows);
    QCOMPARE(finder.find({"book", false}).match, WordMatch::None);
    QCOMPARE(finder.find({"", true}).match, WordMatch::None);
}

void TestWordFinder::onlyLettersAreInflected() {
    QVERIFY(englishBaseForms("walk-ed").empty());
    QVERIFY(englishBaseForms("books ").empty());
    QVERIFY(englishBaseForms("'s").empty());
    QCOMPARE(englishBaseForms("children").front(), std::string("child"));
    QVERIFY(armenianBaseForms(utf8ToArm("ներ").bytes).empty()); // no stem left
}

// A word far longer than every headword is answered at once; one an ending
// longer still finds its headword.
void TestWordFinder::wordsLongerThanEveryHeadword() {
    const std::string longest = "pneumonoultramicroscopicsilicovolcanoconiosis";
    WordStore heads, means;
    for (const std::string& w : {std::string("book"), longest}) {
        heads.append(w);
        means.append("m-" + w);
    }
    const StartRowTable rows = computeStartRows({"book", longest}, {});
    WordFinder finder(Direction::EnglishToArmenian, heads, means, rows);
    QCOMPARE(finder.find({longest + "es", true}).match, WordMatch::Inflected);
    QCOMPARE(finder.find({longest + std::string(kLongestInflection + 1, 's'), true}).match,
             WordMatch::None);
    QCOMPARE(finder.find({std::string(10'000'000, 'b'), true}).match, WordMatch::None);
    for (const std::string& w : {std::string(40, 'a') + "s", std::string(30, 'a') + "ing"})
        for (const std::string& base : baseForms(Direction::EnglishToArmenian, w))
            QVERIFY(base.size() + kLongestInflection >= w.size());
}

// The exact index holds row numbers in two bytes up to 65,535 rows, in four above.
void TestWordFinder::exactRowBeyondTwoByteRows() {
    auto word = [](int n) { return std::string(1, 'w').append(std::to_string(n)); };
    for (const int rows : {65535, 70000}) {
        WordStore heads, means;
        for (int n = 1; n <= rows; ++n) {
            heads.append(word(n));
            means.append("m");
        }
        const StartRowTable startRows;
        WordFinder finder(Direction::EnglishToArmenian, heads, means, startRows);
        QCOMPARE(finder.exactRow(word(rows)), rows);
        QCOMPARE(finder.exactRow("w1"), 1);
        QCOMPARE(finder.exactRow("w0"), 0);
    }
}

QTEST_APPLESS_MAIN(TestWordFinder)
#include "test_wordfinder.moc"
