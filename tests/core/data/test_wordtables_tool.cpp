// The word-table generator: what it writes for good source, and how it refuses bad source.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestWordTablesTool : public QObject {
    Q_OBJECT
private slots:
    void buildsSortedTablesWithCrLf();
    void derivedNamesAreLowerCase();
    void derivedMeaningsKeepNameCapitals_data();
    void derivedMeaningsKeepNameCapitals();
    void derivedMeaningsLeadWithFirstTranslations_data();
    void derivedMeaningsLeadWithFirstTranslations();
    void refusesBadRankOverride();
    void cutKeepsRankedWordsNotFirstLetters();
    void derivesNoFormsNobodyTypes();
    void refusesBadSource_data();
    void refusesBadSource();
    void refusesBadDisplayNames_data();
    void refusesBadDisplayNames();
    void variantsShareTheirHeadwordsEntry();
    void refusesBadVariants_data();
    void refusesBadVariants();

private:
    struct Run {
        int code;
        QString err;
        QString dir;
    };
    Run run(const QByteArray& enHy, const QByteArray& hyEn = {}, const QByteArray& names = {},
            const QByteArray& overrides = {}, const QByteArray& variants = {});
    QTemporaryDir m_tmp;
    int m_runs = 0;
};

TestWordTablesTool::Run TestWordTablesTool::run(const QByteArray& enHy, const QByteArray& hyEn,
                                                const QByteArray& names,
                                                const QByteArray& overrides,
                                                const QByteArray& variants) {
    const QString base = m_tmp.path() + "/run" + QString::number(++m_runs);
    QDir().mkpath(base + "/en-hy");
    QDir().mkpath(base + "/hy-en");
    QFile a(base + "/en-hy/x.tsv");
    a.open(QIODevice::WriteOnly);
    a.write(enHy);
    a.close();
    if (!hyEn.isEmpty()) {
        QFile b(base + "/hy-en/x.tsv");
        b.open(QIODevice::WriteOnly);
        b.write(hyEn);
    }
    QFile ranks(base + "/ranks.txt"); // most frequent first
    ranks.open(QIODevice::WriteOnly);
    ranks.write(
        "water\niran\nbank\nshore\njump\nhop\nfarm\npinch\nenhance\nstrengthen\nx\ny\nnip\n");
    ranks.close();
    QFile after(base + "/ranks-after.txt"); // the spoken ranking continued
    after.open(QIODevice::WriteOnly);
    after.write("pebble\n");
    after.close();
    QFile written(base + "/written.txt");
    written.open(QIODevice::WriteOnly);
    written.write("stone\ngravel\n");
    written.close();
    QFile namesFile(base + "/names.txt");
    namesFile.open(QIODevice::WriteOnly);
    namesFile.write(names);
    namesFile.close();
    QStringList args{"--en-hy",      base + "/en-hy",
                     "--hy-en",      base + "/hy-en",
                     "--ranks",      base + "/ranks.txt," + base + "/ranks-after.txt",
                     "--written",    base + "/written.txt",
                     "--names",      base + "/names.txt",
                     "--out",        base + "/out",
                     "--start-rows", base + "/StartRows.cpp"};
    if (!overrides.isEmpty()) {
        QFile o(base + "/overrides.txt");
        o.open(QIODevice::WriteOnly);
        o.write(overrides);
        o.close();
        args << "--rank-overrides" << base + "/overrides.txt";
    }
    if (!variants.isEmpty()) {
        QFile variantsFile(base + "/variants.txt");
        variantsFile.open(QIODevice::WriteOnly);
        variantsFile.write(variants);
        args << "--variants" << variantsFile.fileName();
    }
    QProcess p;
    p.start(WORDTABLES_TOOL, args);
    p.waitForFinished();
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError()), base};
}

static QByteArray readFile(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void TestWordTablesTool::buildsSortedTablesWithCrLf() {
    const Run r = run("water\tջուր\nbank\tբանկ,ափ (գետի)\nshore\tափ\n", "ու\tand also\n");
    QCOMPARE(r.code, 0);
    QCOMPARE(readFile(r.dir + "/out/EA/101"), QByteArray("bank\r\nshore\r\nwater\r\n"));
    // ArmSCII-8: բանկ = B5 B3 DD CF, ափ = B3 F7
    QCOMPARE(
        readFile(r.dir + "/out/EA/102"),
        QByteArray(
            "\xB5\xB3\xDD\xCF,\xB3\xF7 (\xB7\xBB\xEF\xC7)\r\n\xB3\xF7\r\n\xE7\xE1\xF5\xF1\r\n"));
    // derived: ափ (shore's first translation, bank's second), բանկ, ջուր; hand-written ու after ջ
    QCOMPARE(readFile(r.dir + "/out/AE/101"),
             QByteArray("\xB3\xF7\r\n\xB5\xB3\xDD\xCF\r\n\xE7\xE1\xF5\xF1\r\n\xE1\xF5\r\n"));
    QCOMPARE(readFile(r.dir + "/out/AE/102"),
             QByteArray("shore,bank\r\nbank\r\nwater\r\nand also\r\n"));
    QVERIFY(readFile(r.dir + "/StartRows.cpp").contains("shippedStartRows"));
}

// A name among the meanings gives a lower-case headword, one with the same-spelled word.
void TestWordTablesTool::derivedNamesAreLowerCase() {
    const Run r = run("iran\tԻրան\ntorso\tիրան\n");
    QCOMPARE(r.code, 0);
    // իրան = C7 F1 B3 DD
    QCOMPARE(readFile(r.dir + "/out/AE/101"), QByteArray("\xC7\xF1\xB3\xDD\r\n"));
    QCOMPARE(readFile(r.dir + "/out/AE/102"), QByteArray("Iran,torso\r\n"));
}

// English headwords are lower case; as meanings, names keep their capitals: from the
// display list, where a line may hold for some meanings only, or from an Armenian name.
void TestWordTablesTool::derivedMeaningsKeepNameCapitals_data() {
    QTest::addColumn<QByteArray>("enHy");
    QTest::addColumn<QByteArray>("names");
    QTest::addColumn<QByteArray>("meanings");
    QTest::newRow("listed") << QByteArray("albanian\tալբանական\n") << QByteArray("Albanian\n")
                            << QByteArray("Albanian\r\n");
    QTest::newRow("listed for one meaning")
        << QByteArray("polish\tփայլեցնել,լեհական\n") << QByteArray("# comment\nPolish\tլեհական\n")
        << QByteArray("Polish\r\npolish\r\n");
    QTest::newRow("Armenian name, small words kept")
        << QByteArray("bay of pigs\tԽոզերի ծոց\n") << QByteArray() << QByteArray("Bay of Pigs\r\n");
    QTest::newRow("not listed") << QByteArray("water\tջուր\n") << QByteArray("Albanian\n")
                                << QByteArray("water\r\n");
}

void TestWordTablesTool::derivedMeaningsKeepNameCapitals() {
    QFETCH(QByteArray, enHy);
    QFETCH(QByteArray, names);
    QFETCH(QByteArray, meanings);
    const Run r = run(enHy, {}, names);
    QCOMPARE(r.code, 0);
    QCOMPARE(readFile(r.dir + "/out/AE/102"), meanings);
}

// An Armenian word's English meanings: those it translates first lead, unless a word
// that lists it further down is much more frequent (1.4 times in second place). Ranks: jump 5, hop
// 6, farm 7, pinch 8, enhance 9, strengthen 10, nip 13.
void TestWordTablesTool::derivedMeaningsLeadWithFirstTranslations_data() {
    QTest::addColumn<QByteArray>("enHy");
    QTest::addColumn<QByteArray>("overrides");
    QTest::addColumn<QByteArray>("meanings");
    QTest::newRow("first translation before a second one")
        << QByteArray("jump\tցատկ,ցատկել\nhop\tցատկել\n") << QByteArray()
        << QByteArray("jump\r\nhop,jump\r\n");
    QTest::newRow("an everyday word before a rare one")
        << QByteArray("farm\tֆերմա,ագարակ\ngrange\tագարակ\n") << QByteArray()
        << QByteArray("farm,grange\r\nfarm\r\n");
    QTest::newRow("second place of a much more frequent word")
        << QByteArray("nip\tկսմթել\npinch\tպտղունց,կսմթել\n") << QByteArray()
        << QByteArray("pinch,nip\r\npinch\r\n");
    QTest::newRow("a style label counts as rare")
        << QByteArray("farm\tագարակ (խոսակց.)\ngrange\tագարակ\n") << QByteArray()
        << QByteArray("grange,farm\r\n");
    QTest::newRow("a style label after a gloss")
        << QByteArray("farm\tագարակ (գյուղում; ժարգ.)\ngrange\tագարակ\n") << QByteArray()
        << QByteArray("grange,farm\r\n");
    QTest::newRow("a reviewed rank")
        << QByteArray("enhance\tուժեղացնել\nstrengthen\tուժեղացնել\n")
        << QByteArray("# stock phrase\nenhance\t11\n") << QByteArray("strengthen,enhance\r\n");
    QTest::newRow("past the spoken list: the written list, then the rest")
        << QByteArray("arbor\tխիճ\ngravel\tխիճ\npebble\tխիճ\n") << QByteArray()
        << QByteArray("pebble,gravel,arbor\r\n");
    QTest::newRow("a reviewed rare word")
        << QByteArray("enhance\tուժեղացնել\nnip\tուժեղացնել\n") << QByteArray("enhance\t-\n")
        << QByteArray("nip,enhance\r\n");
}

void TestWordTablesTool::derivedMeaningsLeadWithFirstTranslations() {
    QFETCH(QByteArray, enHy);
    QFETCH(QByteArray, overrides);
    QFETCH(QByteArray, meanings);
    const Run r = run(enHy, {}, {}, overrides);
    QCOMPARE(r.code, 0);
    QCOMPARE(readFile(r.dir + "/out/AE/102"), meanings);
}

// A rank override line that is no word and rank fails the build with its place.
void TestWordTablesTool::refusesBadRankOverride() {
    const Run r = run("water\tջուր\n", {}, {}, "enhance 9000\n");
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains("overrides.txt:1: write a word, a TAB and the rank"),
             qPrintable(r.err));
}

// Past the loader's room, the derived headwords of rarer English words go, whatever their
// letters: with room for two, the word of an English word no list holds (խիճ) goes, though
// its letters come before քար.
void TestWordTablesTool::cutKeepsRankedWordsNotFirstLetters() {
    const QStringList letters = QString("բգդեզէթժլծկհ").split("", Qt::SkipEmptyParts);
    QByteArray hand;
    const int handRows = 17500 - 2;
    for (int i = 0; i < handRows; ++i) {
        QString head;
        for (int n = i, k = 0; k < 4; ++k, n /= letters.size())
            head += letters[n % letters.size()];
        hand += head.toUtf8() + "\tx\n";
    }
    const Run r = run("arbor\tխիճ\ngravel\tքար\npebble\tավազ\n", hand);
    QCOMPARE(r.code, 0);
    const QList<QByteArray> meanings = readFile(r.dir + "/out/AE/102").split('\n');
    QCOMPARE(meanings.size(), handRows + 2 + 1);
    QVERIFY(meanings.contains("pebble\r"));
    QVERIFY(meanings.contains("gravel\r"));
    QVERIFY(!meanings.contains("arbor\r"));
}

// An infinitive with the article and an explanation of three words give no headword.
void TestWordTablesTool::derivesNoFormsNobodyTypes() {
    const Run r = run("going\tգնալը\nshore\tծովի ափին կանգնած\nwater\tջուր\n");
    QCOMPARE(r.code, 0);
    QCOMPARE(readFile(r.dir + "/out/AE/101"), QByteArray("\xE7\xE1\xF5\xF1\r\n")); // ջուր
}

void TestWordTablesTool::refusesBadSource_data() {
    QTest::addColumn<QByteArray>("enHy");
    QTest::addColumn<QByteArray>("hyEn");
    QTest::addColumn<QString>("message");
    QTest::newRow("no tab") << QByteArray("ok\tլավ\nwater ջուր\n") << QByteArray()
                            << "x.tsv:2: no TAB";
    QTest::newRow("two tabs") << QByteArray("a\tբ\tգ\n") << QByteArray()
                              << "x.tsv:1: more than one TAB";
    QTest::newRow("empty headword")
        << QByteArray("\tջուր\n") << QByteArray() << "x.tsv:1: empty headword";
    QTest::newRow("empty meaning")
        << QByteArray("water\t\n") << QByteArray() << "x.tsv:1: empty meaning";
    QTest::newRow("double comma") << QByteArray("water\tջուր,,ջրային\n") << QByteArray()
                                  << "empty meaning";
    QTest::newRow("blank after comma")
        << QByteArray("water\tջուր, ջրային\n") << QByteArray() << "blank after a comma";
    QTest::newRow("duplicate") << QByteArray("a\tբ\nb\tգ\na\tդ\n") << QByteArray()
                               << "x.tsv:3: duplicate headword";
    QTest::newRow("comma inside parentheses")
        << QByteArray("bank\tափ (գետի,լճի)\n") << QByteArray() << "x.tsv:1: unbalanced parentheses";
    QTest::newRow("not ArmSCII-8")
        << QByteArray("cafe\tսրճարան (café)\n") << QByteArray() << "cannot hold (ArmSCII-8)";
    QTest::newRow("Cyrillic letter")
        << QByteArray("yes\tայ\xD0\xBE\n") << QByteArray() << "Latin or Cyrillic letters";
    QTest::newRow("Latin look-alike")
        << QByteArray("yes\tաoո\n") << QByteArray() << "Latin or Cyrillic letters";
    QTest::newRow("Armenian headword mixing scripts")
        << QByteArray("a\tա\n") << QByteArray("բa\tb\n") << "Latin or Cyrillic letters";
    QTest::newRow("capital Armenian headword")
        << QByteArray("a\tա\n") << QByteArray("Հայաստան\tArmenia\n") << "x.tsv:1: capital letter";
    QTest::newRow("capital inside an Armenian headword")
        << QByteArray("a\tա\n") << QByteArray("սուրբ Ծնունդ\tChristmas\n") << "capital letter";
    QTest::newRow("capital English headword")
        << QByteArray("Irish\tիռլանդական\n") << QByteArray() << "x.tsv:1: capital letter";
    QTest::newRow("non-ASCII English meaning")
        << QByteArray("a\tա\n") << QByteArray("բ\tcat ա\n") << "non-ASCII";
}

void TestWordTablesTool::refusesBadSource() {
    QFETCH(QByteArray, enHy);
    QFETCH(QByteArray, hyEn);
    QFETCH(QString, message);
    const Run r = run(enHy, hyEn);
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(!QFile::exists(r.dir + "/out/EA/101"));
}

void TestWordTablesTool::refusesBadDisplayNames_data() {
    QTest::addColumn<QByteArray>("names");
    QTest::addColumn<QString>("message");
    QTest::newRow("no capital") << QByteArray("albanian\n") << "names.txt:1: write a display";
    QTest::newRow("two TABs") << QByteArray("Polish\tլեհ\tլեհական\n") << "write a display";
    QTest::newRow("twice") << QByteArray("Albanian\nAlbanian\n")
                           << "names.txt:2: \"Albanian\" is listed twice";
}

void TestWordTablesTool::refusesBadDisplayNames() {
    QFETCH(QByteArray, names);
    QFETCH(QString, message);
    const Run r = run("albanian\tալբանական\n", {}, names);
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
}

// A variant (grey, colour) is a row of its own with its headword's meanings, in
// alphabetical place; the Armenian entries name the headword only.
void TestWordTablesTool::variantsShareTheirHeadwordsEntry() {
    const Run r = run("gray\tմոխրագույն,գորշ\ncolor\tգույն\n", {}, {}, {},
                      "# British spellings\ngrey\tgray\ncolour\tcolor\n");
    QCOMPARE(r.code, 0);
    QCOMPARE(readFile(r.dir + "/out/EA/101"), QByteArray("color\r\ncolour\r\ngray\r\ngrey\r\n"));
    const QList<QByteArray> meanings = readFile(r.dir + "/out/EA/102").split('\n');
    QCOMPARE(meanings[0], meanings[1]);
    QCOMPARE(meanings[2], meanings[3]);
    QVERIFY(meanings[0] != meanings[2]);
    // գորշ, գույն (ու after ո), մոխրագույն
    QCOMPARE(readFile(r.dir + "/out/AE/102"), QByteArray("gray\r\ncolor\r\ngray\r\n"));
}

void TestWordTablesTool::refusesBadVariants_data() {
    QTest::addColumn<QByteArray>("variants");
    QTest::addColumn<QString>("message");
    QTest::newRow("no such headword")
        << QByteArray("colour\tcolor\n") << "variants.txt:1: \"color\" is no English headword";
    QTest::newRow("a headword itself")
        << QByteArray("gray\tgray\n") << "variants.txt:1: \"gray\" is also a headword";
    QTest::newRow("twice") << QByteArray("grey\tgray\ngrey\tgray\n")
                           << "variants.txt:2: the variant \"grey\" is listed twice";
    QTest::newRow("capital") << QByteArray("Grey\tgray\n") << "variants.txt:1: write the variant";
    QTest::newRow("no TAB") << QByteArray("grey gray\n") << "variants.txt:1: write the variant";
}

void TestWordTablesTool::refusesBadVariants() {
    QFETCH(QByteArray, variants);
    QFETCH(QString, message);
    const Run r = run("gray\tմոխրագույն\n", {}, {}, {}, variants);
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(!QFile::exists(r.dir + "/out/EA/101"));
}

QTEST_GUILESS_MAIN(TestWordTablesTool)
#include "test_wordtables_tool.moc"
