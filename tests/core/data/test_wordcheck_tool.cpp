// The word base check: each form no dictionary prints fails it, and a reviewed
// exception lets it pass.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestWordCheckTool : public QObject {
    Q_OBJECT
private slots:
    void refusesFormsNoDictionaryPrints_data();
    void refusesFormsNoDictionaryPrints();

private:
    QTemporaryDir m_tmp;
    int m_runs = 0;
};

static void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

void TestWordCheckTool::refusesFormsNoDictionaryPrints_data() {
    QTest::addColumn<QByteArray>("enHy");
    QTest::addColumn<QByteArray>("hyEn");
    QTest::addColumn<QString>("reviewFile");
    QTest::addColumn<QByteArray>("reviewed");
    QTest::addColumn<QString>("message");

    QTest::newRow("clean") << QByteArray("abdomen\tորովայն\nabdominal\tորովայնային\n")
                           << QByteArray() << QString() << QByteArray() << QString();
    QTest::newRow("genitive headword")
        << QByteArray("abdomen\tորովայն\n") << QByteArray("որովայնի\tabdominal\n") << QString()
        << QByteArray() << "որովայնի: genitive of որովայն";
    QTest::newRow("word that only looks genitive")
        << QByteArray("salt\tաղ\n") << QByteArray("աղի\tsalty\n") << "inflected-ok.txt"
        << QByteArray("աղի\n") << QString();
    QTest::newRow("description headword")
        << QByteArray("bay\tծոց\ncove\tփոքր ծոց\n") << QByteArray() << QString() << QByteArray()
        << "փոքր ծոց (cove): a degree word";
    QTest::newRow("genitive before a noun")
        << QByteArray("farmer\tֆերմեր\nfarmhouse\tֆերմերի տուն\n") << QByteArray() << QString()
        << QByteArray() << "ֆերմերի տուն (farmhouse): a genitive";
    QTest::newRow("fixed phrase looked at")
        << QByteArray("tooth\tատամ\ntoothbrush\tատամի խոզանակ\n") << QByteArray()
        << "phrases-ok.txt" << QByteArray("ատամի խոզանակ\n") << QString();
    QTest::newRow("infinitive with the article")
        << QByteArray("breathing\tշնչառություն,շնչելը (օդը)\n") << QByteArray() << QString()
        << QByteArray() << "breathing -> շնչելը (օդը)";
    QTest::newRow("object with the article before a verb")
        << QByteArray("reminisce\tանցյալը հիշել\n") << QByteArray() << QString() << QByteArray()
        << QString();
    QTest::newRow("lower-case name")
        << QByteArray() << QByteArray("ալբաներեն\talbanian language\n") << QString() << QByteArray()
        << "ալբաներեն: \"albanian\" in albanian language";
    QTest::newRow("plural beside its singular")
        << QByteArray("cow\tկով\ncows\tկովեր\n") << QByteArray() << QString() << QByteArray()
        << "cows beside cow";
    QTest::newRow("british spelling beside its headword")
        << QByteArray("recognisable\tճանաչելի\nrecognizable\tճանաչելի\n") << QByteArray()
        << QString() << QByteArray() << "recognisable beside recognizable";
    QTest::newRow("plural with a sense of its own")
        << QByteArray("affair\tգործ\naffairs\tգործեր\n") << QByteArray() << "plural-ok.txt"
        << QByteArray("affairs\n") << QString();
    QTest::newRow("hand-written description")
        << QByteArray("fool\tհիմար\n") << QByteArray("հիմար մարդ\tfool\n") << QString()
        << QByteArray() << "հիմար մարդ (fool) (hand-written): a generic noun";
    QTest::newRow("hand-written fixed phrase looked at")
        << QByteArray("good\tբարի\n") << QByteArray("բարի լույս\tgood morning\n")
        << "phrases-ok.txt" << QByteArray("բարի լույս\n") << QString();
    QTest::newRow("hand-written infinitive with the article")
        << QByteArray() << QByteArray("խմելը\tdrinking\n") << QString() << QByteArray()
        << "hand-written headword խմելը";
    QTest::newRow("hand-written plural beside its singular")
        << QByteArray("eye\tաչք\n") << QByteArray("աչքեր\teyes\n") << QString() << QByteArray()
        << "hand-written աչքեր beside աչք";
    QTest::newRow("hand-written entry leaves out a first meaning")
        << QByteArray("umbrella\tանձրևանոց\n") << QByteArray("անձրևանոց\traincoat\n") << QString()
        << QByteArray() << "անձրևանոց leaves out umbrella";
    QTest::newRow("left out on purpose")
        << QByteArray("umbrella\tանձրևանոց\n") << QByteArray("անձրևանոց\traincoat\n")
        << "hand-missing-ok.txt" << QByteArray("անձրևանոց\tumbrella\n") << QString();
    QTest::newRow("left-out word given with a gloss")
        << QByteArray("mouse\tմուկ,մկնիկ\n") << QByteArray("մուկ\tmouse (animal),rat\n")
        << QString() << QByteArray() << QString();
    QTest::newRow("repeated meaning") << QByteArray("cortex\tկեղև (ուղեղի),կեղև\n") << QByteArray()
                                      << QString() << QByteArray() << "cortex repeats \"կեղև\"";
    QTest::newRow("two glossed senses") << QByteArray("bank\tափ (գետի),ափ (ծովի)\n") << QByteArray()
                                        << QString() << QByteArray() << QString();
}

// Builds the tables of a small word base with the generator, then checks it.
void TestWordCheckTool::refusesFormsNoDictionaryPrints() {
    QFETCH(QByteArray, enHy);
    QFETCH(QByteArray, hyEn);
    QFETCH(QString, reviewFile);
    QFETCH(QByteArray, reviewed);
    QFETCH(QString, message);
    const QString base = m_tmp.path() + "/run" + QString::number(++m_runs);
    for (const char* dir : {"/en-hy", "/hy-en", "/review"})
        QDir().mkpath(base + dir);
    // Every word base holds a name with its display spelling.
    writeFile(base + "/en-hy/x.tsv", "albanian\tալբանական\n" + enHy);
    writeFile(base + "/hy-en/x.tsv", hyEn);
    writeFile(base + "/names.txt", "Albanian\n");
    writeFile(base + "/ranks.txt", "umbrella\nmouse\n"); // only ranked words must be kept
    if (!reviewFile.isEmpty())
        writeFile(base + "/review/" + reviewFile, reviewed);

    QProcess tables;
    tables.start(WORDTABLES_TOOL, {"--en-hy", base + "/en-hy", "--hy-en", base + "/hy-en",
                                   "--ranks", base + "/ranks.txt", "--names", base + "/names.txt",
                                   "--out", base + "/tables", "--start-rows", base + "/rows.cpp"});
    QVERIFY(tables.waitForFinished());
    QCOMPARE(tables.exitCode(), 0);

    QProcess check;
    check.start(WORDCHECK_TOOL,
                {"--en-hy", base + "/en-hy", "--hy-en", base + "/hy-en", "--tables",
                 base + "/tables", "--ranks", base + "/ranks.txt", "--names", base + "/names.txt",
                 "--review", base + "/review", "--report", base + "/report.txt"});
    QVERIFY(check.waitForFinished());
    const QString err = QString::fromUtf8(check.readAllStandardError());
    if (message.isEmpty()) {
        QVERIFY2(check.exitCode() == 0, qPrintable(err));
    } else {
        QCOMPARE(check.exitCode(), 1);
        QVERIFY2(err.contains(message), qPrintable(err));
    }
}

QTEST_GUILESS_MAIN(TestWordCheckTool)
#include "test_wordcheck_tool.moc"
