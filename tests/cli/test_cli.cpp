// The command line's pieces without a process: options, UTF-8 checks, the
// direction a word asks for, and the printed block.
#include "CliArguments.h"
#include "CliRun.h"
#include "CliText.h"
#include "core/armenian/ArmScii.h"
#include "core/armenian/UnicodeLetters.h"
#include "core/lookup/StartRows.h"

#include <QtTest>

using namespace quorvane;
using namespace quorvane::cli;

// Tests the lookup command's library pieces in-process, with no child process. parseArguments is
// checked for options and word validity, isValidUtf8, directionOf and isUnicodeLetter for how a
// direction is chosen, and appendAnswer for the printed text. lookUpWord and runCli are run over a
// LazyDictionary whose loader appends tiny word lists in memory. Each dictionary's start rows come
// from computeStartRows over the same headwords its loader appends. Armenian text goes through
// utf8ToArm before it enters the stores, and output is compared as UTF-8. The metatype declaration
// lets QTest carry CliOptions::Mode in a data column.
Q_DECLARE_METATYPE(quorvane::cli::CliOptions::Mode)

class TestCli : public QObject {
    Q_OBJECT
private slots:
    void arguments_data();
    void arguments();
    void utf8_data();
    void utf8();
    void direction_data();
    void direction();
    void lettersAreQtLetters();
    void blocks_data();
    void blocks();
    void wordsGoToTheirDirection();
    void missedWords_data();
    void missedWords();
    void wordsSaid_data();
    void wordsSaid();
};

// Each row gives the arguments, the expected mode, the forced direction as text, and the words
// kept. The rows show that options may follow words, that a lone - means standard input, and that
// -- ends option parsing so later dash words stay words. --help wins over a later unknown option,
// and a lone direction, both directions, words mixed with stdin, an empty word, or --say with
// stdin are each an error.
void TestCli::arguments_data() {
    using Mode = CliOptions::Mode;
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("direction"); // "", "en" or "hy"
    QTest::addColumn<QStringList>("words");
    QTest::newRow("one word") << QStringList{"book"} << Mode::Words << "" << QStringList{"book"};
    QTest::newRow("several words")
        << QStringList{"book", "գիրք"} << Mode::Words << "" << QStringList{"book", "գիրք"};
    QTest::newRow("--en") << QStringList{"--en", "գիրք"} << Mode::Words << "en"
                          << QStringList{"գիրք"};
    QTest::newRow("--hy after the word")
        << QStringList{"book", "--hy"} << Mode::Words << "hy" << QStringList{"book"};
    QTest::newRow("-") << QStringList{"-"} << Mode::Stdin << "" << QStringList{};
    QTest::newRow("--stdin --hy") << QStringList{"--stdin", "--hy"} << Mode::Stdin << "hy"
                                  << QStringList{};
    QTest::newRow("-- takes a hyphen word")
        << QStringList{"--", "-ism", "--en"} << Mode::Words << "" << QStringList{"-ism", "--en"};
    QTest::newRow("--help wins") << QStringList{"book", "--help", "--frob"} << Mode::Help << ""
                                 << QStringList{};
    QTest::newRow("-h") << QStringList{"-h"} << Mode::Help << "" << QStringList{};
    QTest::newRow("--version") << QStringList{"--version"} << Mode::Version << "" << QStringList{};
    QTest::newRow("unknown option")
        << QStringList{"--frob", "book"} << Mode::Error << "" << QStringList{};
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << Mode::Error << "" << QStringList{};
    QTest::newRow("nothing") << QStringList{} << Mode::Error << "" << QStringList{};
    QTest::newRow("only a direction") << QStringList{"--en"} << Mode::Error << "" << QStringList{};
    QTest::newRow("both directions")
        << QStringList{"--en", "--hy", "x"} << Mode::Error << "" << QStringList{};
    QTest::newRow("words and stdin")
        << QStringList{"book", "-"} << Mode::Error << "" << QStringList{};
    QTest::newRow("empty word") << QStringList{""} << Mode::Error << "" << QStringList{};
    QTest::newRow("--say") << QStringList{"--say", "book"} << Mode::Words << ""
                           << QStringList{"book"};
    QTest::newRow("--say with stdin")
        << QStringList{"--say", "-"} << Mode::Error << "" << QStringList{};
}

// The arguments are converted to std::string as a real argv would be. An error mode must come with
// a non-empty one-line message, and every other mode with none. Direction is checked only for
// Words and Stdin. Words are checked in every mode, so error, help and version results must keep
// none.
void TestCli::arguments() {
    QFETCH(QStringList, args);
    QFETCH(CliOptions::Mode, mode);
    QFETCH(QString, direction);
    QFETCH(QStringList, words);
    std::vector<std::string> argv;
    for (const QString& a : args)
        argv.push_back(a.toStdString());
    const CliOptions o = parseArguments(argv);
    QCOMPARE(o.mode, mode);
    QCOMPARE(o.error.empty(), mode != CliOptions::Mode::Error);
    QVERIFY(o.error.find('\n') == std::string::npos);
    if (mode == CliOptions::Mode::Words || mode == CliOptions::Mode::Stdin) {
        // No forced direction maps to the empty string, the row value for none.
        const QString got = !o.direction                                   ? QString()
                            : *o.direction == Direction::EnglishToArmenian ? QStringLiteral("en")
                                                                           : QStringLiteral("hy");
        QCOMPARE(got, direction);
    }
    QStringList gotWords;
    for (const auto& w : o.words)
        gotWords << QString::fromStdString(w);
    QCOMPARE(gotWords, words);
}

// The valid rows cover one-, two- and four-byte sequences. Each invalid row breaks the single rule
// its name gives.
void TestCli::utf8_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::newRow("ASCII") << QByteArray("book") << true;
    QTest::newRow("Armenian") << QByteArray("գիրք") << true;
    QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x98\x80") << true;
    QTest::newRow("Latin-1 byte") << QByteArray("caf\xE9") << false;
    QTest::newRow("stray continuation") << QByteArray("\x80") << false;
    QTest::newRow("cut short") << QByteArray("\xD5") << false;
    QTest::newRow("cut short in three") << QByteArray("a\xE2\x82") << false;
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << false;
    QTest::newRow("overlong in three") << QByteArray("\xE0\x80\xAF") << false;
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
    QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
    QTest::newRow("FF") << QByteArray("\xFF") << false;
}

void TestCli::utf8() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    // toStdString copies the bytes unchanged, so the invalid sequences reach isValidUtf8 intact.
    QCOMPARE(isValidUtf8(bytes.toStdString()), valid);
    // a word that is not UTF-8 is wrong usage, not a word that is missing
    const CliOptions o = parseArguments({bytes.toStdString()});
    QCOMPARE(o.mode == CliOptions::Mode::Error, !valid);
}

// The rows show the rule: the first letter decides, and digits, spaces and punctuation before it
// are skipped. 'aգիրք' is not Armenian because a comes first. A word with no letter at all, such
// as '123' or lone Armenian punctuation, is not read as Armenian either.
void TestCli::direction_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("armenian");
    QTest::newRow("English") << "book" << false;
    QTest::newRow("Armenian") << "գիրք" << true;
    QTest::newRow("Armenian capital") << "Գիրք" << true;
    QTest::newRow("ech-yiwn ligature") << "և" << true;
    QTest::newRow("digits before an Armenian letter") << "12 գիրք" << true;
    QTest::newRow("Armenian quotation marks") << "«գիրք»" << true;
    QTest::newRow("Armenian after a Latin letter") << "aգիրք" << false;
    QTest::newRow("accented Latin") << "café" << false;
    QTest::newRow("Cyrillic") << "книга" << false;
    QTest::newRow("no letter") << "123" << false;
    QTest::newRow("Armenian punctuation only") << "՞" << false;
}

void TestCli::direction() {
    QFETCH(QString, word);
    QFETCH(bool, armenian);
    // Only ArmenianToEnglish is tested for, so any other result counts as not Armenian.
    QCOMPARE(directionOf(word.toStdString()) == Direction::ArmenianToEnglish, armenian);
}

// The direction skips what is not a letter exactly as the windows' Qt does.
void TestCli::lettersAreQtLetters() {
    // Walks all 1,114,112 code points, surrogates and unassigned ones included. It fails at the
    // first one on which the two functions disagree and prints it as U+ followed by at least four
    // hex digits.
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp)
        if (isUnicodeLetter(cp) != QChar::isLetter(cp))
            QFAIL(qPrintable(QString("U+%1").arg(uint(cp), 4, 16, QChar('0'))));
}

// Expected appendAnswer text for each match kind. Inflected, prefix and none answers start with a
// line that names the match. The headword follows, then each CR LF separated alternative on its
// own line with two spaces of indent. Empty alternatives are dropped, and an empty meaning adds no
// line.
void TestCli::blocks_data() {
    QTest::addColumn<int>("match");
    QTest::addColumn<QString>("headword");
    QTest::addColumn<QString>("meaning"); // CR LF between alternatives, as the lookup gives it
    QTest::addColumn<QString>("block");
    // The match kinds go through int because the data column is int.
    const int E = int(WordMatch::Exact), I = int(WordMatch::Inflected), P = int(WordMatch::Prefix),
              N = int(WordMatch::None);
    QTest::newRow("exact") << E << "գիրք"
                           << "book\r\nvolume"
                           << "գիրք\n  book\n  volume\n";
    QTest::newRow("inflected") << I << "գիրք"
                               << "book"
                               << "WORD: form of գիրք\nգիրք\n  book\n";
    QTest::newRow("prefix") << P << "գիրք"
                            << "book"
                            << "WORD: no such headword; first headword beginning with it:\n"
                               "գիրք\n  book\n";
    QTest::newRow("none") << N << ""
                          << ""
                          << "WORD: not found\n";
    QTest::newRow("no meaning") << E << "գիրք"
                                << ""
                                << "գիրք\n";
    QTest::newRow("empty alternative left out") << E << "a"
                                                << "x\r\n\r\ny"
                                                << "a\n  x\n  y\n";
}

// out already holds text before the call, which shows that appendAnswer adds to the end and leaves
// earlier output alone. The query word is WORD, which the rows expect in place of the word.
void TestCli::blocks() {
    QFETCH(int, match);
    QFETCH(QString, headword);
    QFETCH(QString, meaning);
    QFETCH(QString, block);
    WordAnswer a;
    a.match = WordMatch(match);
    // The answer holds bytes converted by utf8ToArm, and the UTF-8 in the expected blocks shows
    // that appendAnswer converts them back.
    a.headword = utf8ToArm(headword.toStdString()).bytes;
    a.meaning = utf8ToArm(meaning.toStdString()).bytes;
    std::string out = "before\n";
    appendAnswer(out, "WORD", a);
    QCOMPARE(QString::fromStdString(out), "before\n" + block);
}

void TestCli::wordsGoToTheirDirection() {
    // loads[0] counts English-to-Armenian loads and loads[1] Armenian-to-English loads.
    int loads[2] = {0, 0};
    // The start rows are built from the same one-word lists the loader appends, so they match what
    // gets loaded.
    const StartRowTable rows = computeStartRows({"book"}, {utf8ToArm("գիրք").bytes});
    LazyDictionary dict(
        [&](Direction dir, WordStore& heads, WordStore& means) {
            const bool en = dir == Direction::EnglishToArmenian;
            ++loads[en ? 0 : 1];
            heads.append(en ? "book" : utf8ToArm("գիրք").bytes);
            means.append(en ? utf8ToArm("գիրք").bytes : "book");
        },
        rows);
    std::string out;
    // Upper-case BOOK finds book, so the lookup folds case, and the answer shows the headword as
    // stored.
    QVERIFY(lookUpWord(out, "BOOK", std::nullopt, dict));
    QCOMPARE(loads[1], 0); // an English run never reads the Armenian tables
    QVERIFY(lookUpWord(out, "ԳԻՐՔ", std::nullopt, dict));
    // Forcing English on an Armenian word returns false and prints 'not found'.
    QVERIFY(!lookUpWord(out, "գիրք", Direction::EnglishToArmenian, dict));
    QVERIFY(lookUpWord(out, "book", std::nullopt, dict));
    // Four lookups, and each direction was loaded exactly once: the second English lookup reused
    // the tables already loaded.
    QCOMPARE(loads[0], 1);
    QCOMPARE(loads[1], 1);
    // Answers follow one another in out with no blank line between them.
    QCOMPARE(QString::fromStdString(out), QString("book\n  գիրք\n"
                                                  "գիրք\n  book\n"
                                                  "գիրք: not found\n"
                                                  "book\n  գիրք\n"));
}

// The rows cover near-headword suggestions, Latin letters read as Armenian with other readings
// after 'also:', and how --en and --hy turn these off. book is one edit from bok, while boom and
// look are two edits each, so key nearness orders those two. 'bu' shows that an Armenian reading
// comes before the English prefix match bus.
void TestCli::missedWords_data() {
    QTest::addColumn<QStringList>("args"); // an optional --en or --hy, then the word
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("block");
    QTest::newRow("near headwords: fewest edits, then the nearer keys")
        << QStringList{"bok"} << false << "bok: not found; did you mean: book, boom, look\n";
    QTest::newRow("no near headword") << QStringList{"zzzzzz"} << false << "zzzzzz: not found\n";
    QTest::newRow("Armenian near headword")
        << QStringList{"գիրկ"} << false << "գիրկ: not found; did you mean: գիրք\n";
    QTest::newRow("read as Armenian, the other readings named")
        << QStringList{"bar"} << true << "bar: in Armenian letters: բար; also: բառ\nբար\n  bar\n";
    QTest::newRow("--hy reads Latin letters")
        << QStringList{"--hy", "barev"} << true
        << "barev: in Armenian letters: բարև\nբարև\n  hello\n";
    QTest::newRow("--hy: nothing to read")
        << QStringList{"--hy", "bok"} << false << "bok: not found\n";
    QTest::newRow("--en: English only")
        << QStringList{"--en", "barev"} << false << "barev: not found\n";
    QTest::newRow("an Armenian word before an English prefix")
        << QStringList{"bu"} << true << "bu: in Armenian letters: բու\nբու\n  x\n";
    QTest::newRow("an English prefix where nothing is read")
        << QStringList{"boo"} << true
        << "boo: no such headword; first headword beginning with it:\nbook\n  գիրք\n";
}

void TestCli::missedWords() {
    QFETCH(QStringList, args);
    QFETCH(bool, found);
    QFETCH(QString, block);
    // The English headwords, in alphabetical order.
    const std::vector<std::string> en = {"book", "boom", "bus", "look"};
    std::vector<std::string> hy;
    // in Armenian alphabetical order, as the generator writes them (ռ before ր)
    for (const char* w : {"բառ", "բար", "բարև", "բու", "գիրք"})
        hy.push_back(utf8ToArm(w).bytes);
    const StartRowTable rows = computeStartRows(en, hy);
    LazyDictionary dict(
        [&](Direction dir, WordStore& heads, WordStore& means) {
            for (const std::string& w : dir == Direction::EnglishToArmenian ? en : hy) {
                heads.append(w);
                // book means գիրք, three Armenian words get their own English meanings, and every
                // other headword means x.
                means.append(w == "book"                    ? utf8ToArm("գիրք").bytes
                             : w == utf8ToArm("բարև").bytes ? "hello"
                             : w == utf8ToArm("բար").bytes  ? "bar"
                             : w == utf8ToArm("բառ").bytes  ? "word"
                                                            : "x");
            }
        },
        rows);
    // A direction is forced only when the first argument is --en or --hy; the word is always the
    // last argument.
    std::optional<Direction> forced;
    if (args.front() == "--en")
        forced = Direction::EnglishToArmenian;
    if (args.front() == "--hy")
        forced = Direction::ArmenianToEnglish;
    std::string out;
    QCOMPARE(lookUpWord(out, args.back().toStdString(), forced, dict), found);
    // Rows with an empty block would check only the return value.
    if (!block.isEmpty())
        QCOMPARE(QString::fromStdString(out), block);
}

// --say: the headword of an exact or inflected match in its language's voice,
// else the word as given; the answers are printed all the same, and a word not
// spoken has a status of its own.
void TestCli::wordsSaid_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("problem"); // what the stand-in speaker answers
    QTest::addColumn<QString>("said");    // word/voice, a blank between
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    // Headwords are said in lower case as stored, with en-us for English and hy for Armenian. The
    // status is 1 when a word is not found, 5 with one line on errors when the sayer returns text,
    // and 0 otherwise.
    QTest::newRow("headwords") << QStringList{"--say", "BOOK", "ԳԻՐՔ"} << ""
                               << "book/en-us գիրք/hy" << 0 << "";
    QTest::newRow("a prefix match is said as typed") << QStringList{"--say", "bo"} << ""
                                                     << "bo/en-us" << 0 << "";
    QTest::newRow("not found, said as typed") << QStringList{"--say", "qxq"} << ""
                                              << "qxq/en-us" << 1 << "";
    QTest::newRow("forced direction") << QStringList{"--say", "--hy", "գիր"} << ""
                                      << "գիր/hy" << 0 << "";
    QTest::newRow("no sound server")
        << QStringList{"--say", "book"} << "no sound server: Connection refused"
        << "book/en-us" << 5
        << "quorvane-lookup: cannot speak: no sound server: Connection refused\n";
    // Without --say the sayer is never called, so its non-empty answer 'x' cannot change the
    // status.
    QTest::newRow("without --say nothing is said") << QStringList{"book"} << "x"
                                                   << "" << 0 << "";
}

// Runs the whole command through runCli, with the two temporary files' descriptors as output and
// errors. The sayer records each word as text/voice and returns the row's problem text, which is
// empty when speaking worked.
void TestCli::wordsSaid() {
    QFETCH(QStringList, args);
    QFETCH(QString, problem);
    QFETCH(QString, said);
    QFETCH(int, status);
    QFETCH(QString, err);
    const StartRowTable rows = computeStartRows({"book"}, {utf8ToArm("գիրք").bytes});
    LazyDictionary dict(
        [&](Direction dir, WordStore& heads, WordStore& means) {
            const bool en = dir == Direction::EnglishToArmenian;
            heads.append(en ? "book" : utf8ToArm("գիրք").bytes);
            means.append(en ? utf8ToArm("գիրք").bytes : "book");
        },
        rows);
    std::vector<std::string> argv;
    for (const QString& a : args)
        argv.push_back(a.toStdString());
    QStringList heard;
    // Appends every word it receives, in order, to heard.
    const Sayer sayer = [&](const std::vector<SpokenWord>& words) {
        for (const SpokenWord& w : words)
            heard << QString::fromStdString(w.text) + "/" + w.voice;
        return problem.toStdString();
    };
    QTemporaryFile out, errors;
    QVERIFY(out.open() && errors.open());
    QCOMPARE(runCli(parseArguments(argv), dict, 0, out.handle(), errors.handle(), sayer), status);
    QCOMPARE(heard.join(' '), said);
    // Both files are rewound before reading, because the writes through the descriptors left the
    // offsets at the end.
    QVERIFY(errors.seek(0) && out.seek(0)); // written through the descriptors
    QCOMPARE(QString::fromUtf8(errors.readAll()), err);
    QVERIFY(!out.readAll().isEmpty()); // the answers are printed all the same
}

// These tests use no GUI or event loop, so no application object is created.
QTEST_APPLESS_MAIN(TestCli)
#include "test_cli.moc"
