// quorvane-lookup as a process over the tables built into it: what it prints,
// where, and its exit status.
#include <QProcess>
#include <QtTest>

namespace {

// Runs the built quorvane-lookup program, named by QUORVANE_LOOKUP, as a child process and checks
// its standard output, standard error and exit status. run starts the program, writes any input,
// closes stdin, waits up to a minute and collects both streams into a Run, whose exitCode stays -1
// when the process never started or did not exit normally. Cases that need raw bytes, redirections
// or an unreadable stdin go through /bin/sh with the program passed as $0. The statuses checked
// are 0 when everything is answered, 1 when a word is not found, 2 for wrong usage or input, 4
// when output fails, and 5 when speech fails.
struct Run {
    int exitCode = -1;
    QByteArray out, err;
};

// By default it runs the lookup program with the test's own environment. A start failure returns
// an empty Run with exit code -1.
Run run(const QStringList& args, const QByteArray* input = nullptr,
        const QString& program = QStringLiteral(QUORVANE_LOOKUP),
        const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForStarted())
        return {};
    if (input)
        p.write(*input);
    // Closing the write channel even with no input gives the program end of file, so a '-' run
    // does not wait for more lines.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    Run r;
    // A crash or kill is mapped to -1, so it never matches an expected status.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

} // namespace

class TestCliProcess : public QObject {
    Q_OBJECT
private slots:
    void words_data();
    void words();
    void usageErrors_data();
    void usageErrors();
    void wordThatIsNotUtf8();
    void sayWithoutSound_data();
    void sayWithoutSound();
    void helpAndVersion();
    void standardInput();
    void standardInputLineThatIsNotUtf8();
    void standardInputHugeLine();
    void standardInputThatCannotBeRead();
    void outputThatCannotBeWritten_data();
    void outputThatCannotBeWritten();
};

// start is only a prefix of stdout, so longer answers list just their first lines. The exit code
// is 0 when every word is answered, even by an inflected form, a prefix or a Latin reading, and 1
// when any word is not found, even with suggestions.
void TestCliProcess::words_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("start"); // what stdout begins with
    QTest::newRow("headword") << QStringList{"book"} << 0 << "book\n  գիրք\n";
    QTest::newRow("inflected form")
        << QStringList{"children"} << 0 << "children: form of child\nchild\n  երեխա\n";
    QTest::newRow("prefix only")
        << QStringList{"abbrevi"} << 0
        << "abbrevi: no such headword; first headword beginning with it:\nabbreviated\n  ";
    QTest::newRow("nothing") << QStringList{"qxqxq"} << 1 << "qxqxq: not found\n";
    QTest::newRow("Armenian in capitals") << QStringList{"ԳԻՐՔ"} << 0 << "գիրք\n  book\n";
    QTest::newRow("Armenian inflected, capitals")
        << QStringList{"ՏՂԱՆԵՐԸ"} << 0 << "ՏՂԱՆԵՐԸ: form of տղա\nտղա\n  boy\n";
    QTest::newRow("--en keeps Armenian out")
        << QStringList{"--en", "գիրք"} << 1 << "գիրք: not found\n";
    QTest::newRow("misspelt: near headwords")
        << QStringList{"recieve"} << 1 << "recieve: not found; did you mean: receive, ";
    QTest::newRow("Armenian misspelt: near headwords")
        << QStringList{"գիրկք"} << 1 << "գիրկք: not found; did you mean: գիրք, ";
    QTest::newRow("Armenian in Latin letters")
        << QStringList{"barev"} << 0 << "barev: in Armenian letters: բարև\nբարև\n  hello\n";
    QTest::newRow("--hy reads Latin letters as Armenian")
        << QStringList{"--hy", "jur"} << 0 << "jur: in Armenian letters: ջուր\nջուր\n  water\n";
    QTest::newRow("--hy: a Latin word that spells no Armenian one")
        << QStringList{"--hy", "book"} << 1 << "book: not found\n";
    QTest::newRow("--en keeps the Latin reader out")
        << QStringList{"--en", "barev"} << 1 << "barev: not found; did you mean: bare";
    QTest::newRow("an English headword is not read as Armenian")
        << QStringList{"tar"} << 0 << "tar\n";
    // The answers for several words are separated by one blank line.
    QTest::newRow("several words, one missing")
        << QStringList{"qxqxq", "mice"} << 1 << "qxqxq: not found\n\nmice: form of mouse\nmouse\n";
}

// Every run must end with exactly one newline, with no blank line after the last answer, and must
// write nothing to standard error.
void TestCliProcess::words() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, start);
    const Run r = run(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(QString::fromUtf8(r.out).startsWith(start), r.out.constData());
    QVERIFY(r.out.endsWith('\n') && !r.out.endsWith("\n\n"));
    QCOMPARE(r.err, QByteArray());
}

void TestCliProcess::usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("says");
    QTest::newRow("unknown option") << QStringList{"--frob", "book"} << "--frob";
    QTest::newRow("no word") << QStringList{} << "no word";
    QTest::newRow("words and stdin") << QStringList{"book", "-"} << "not both";
    QTest::newRow("empty word") << QStringList{""} << "empty";
}

// A usage error exits with 2, writes nothing to standard output, and gives one line on standard
// error that starts with the program name and contains the row's fragment.
void TestCliProcess::usageErrors() {
    QFETCH(QStringList, args);
    QFETCH(QString, says);
    const Run r = run(args);
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.out, QByteArray());
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY(r.err.startsWith("quorvane-lookup: "));
    QVERIFY2(r.err.contains(says.toUtf8()), r.err.constData());
}

void TestCliProcess::wordThatIsNotUtf8() {
    // QProcess passes arguments as UTF-8; the shell hands the raw byte over
    const Run r = run({"-c", "exec \"$0\" book \"$(printf 'caf\\351')\"", QUORVANE_LOOKUP}, nullptr,
                      QStringLiteral("/bin/sh"));
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.out, QByteArray()); // nothing is looked up
    // Words are numbered from 1, so the bad second word is word 2.
    QCOMPARE(r.err, QByteArray("quorvane-lookup: word 2 is not valid UTF-8\n"));
}

// Without a sound server or the voices: the answer all the same, one line why not, status 5.
void TestCliProcess::sayWithoutSound_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("says");
    QTest::newRow("no sound server") << "PULSE_SERVER"
                                     << "unix:/nonexistent"
                                     << "no sound server";
    QTest::newRow("no voices") << "ESPEAK_DATA_PATH"
                               << ""
                               << "voices are not installed";
}

// PULSE_SERVER always points at a socket that does not exist, so no run reaches a real sound
// server. The row's variable then overrides it, and an empty value is replaced by an empty
// temporary directory, which leaves ESPEAK_DATA_PATH without voices.
void TestCliProcess::sayWithoutSound() {
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, says);
    QTemporaryDir empty;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PULSE_SERVER", "unix:/nonexistent");
    env.insert(variable, value.isEmpty() ? empty.path() : value);
    const Run r = run({"--say", "book"}, nullptr, QStringLiteral(QUORVANE_LOOKUP), env);
    QCOMPARE(r.exitCode, 5);
    // The answer for book is still printed before the speech failure is reported.
    QVERIFY(r.out.startsWith("book\n"));
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY2(r.err.startsWith("quorvane-lookup: cannot speak: ") && r.err.contains(says.toUtf8()),
             r.err.constData());
}

// Both options succeed and write only to standard output.
void TestCliProcess::helpAndVersion() {
    const Run help = run({"--help"});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.startsWith("Usage: quorvane-lookup"));
    QCOMPARE(help.err, QByteArray());
    const Run version = run({"--version"});
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QByteArray("quorvane-lookup 4.0\n"));
}

void TestCliProcess::standardInput() {
    // CR LF line ends, an empty line, Armenian, and a last line without its break
    const QByteArray input = "book\r\nqxqxq\n\nԳԻՐՔ\nchildren";
    const Run r = run({"-"}, &input);
    // qxqxq is not found, so the status is 1 even though the other lines are answered.
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, QByteArray());
    // Answers are separated by blank lines, so splitting on \n\n gives one piece per non-empty
    // line: 4 pieces for 5 input lines, because the empty line yields no answer.
    const QStringList answer = QString::fromUtf8(r.out).split(QStringLiteral("\n\n"));
    QCOMPARE(answer.size(), 4);
    QVERIFY(answer[0].startsWith("book\n  գիրք\n"));
    QCOMPARE(answer[1], QStringLiteral("qxqxq: not found"));
    QVERIFY(answer[2].startsWith("գիրք\n  book"));
    QVERIFY(answer[3].startsWith("children: form of child\nchild\n"));
    // The final newline stays on the last piece.
    QVERIFY(answer[3].endsWith('\n'));

    // All found gives 0. Empty input gives 0 and no output, because when no word is looked up,
    // none is missing.
    const QByteArray allFound = "book\nmice\n";
    QCOMPARE(run({"--stdin"}, &allFound).exitCode, 0);
    const QByteArray none;
    const Run empty = run({"-"}, &none);
    QCOMPARE(empty.exitCode, 0);
    QCOMPARE(empty.out, QByteArray());
}

void TestCliProcess::standardInputLineThatIsNotUtf8() {
    const QByteArray input = "book\ncaf\xE9\nqxqxq\n";
    const Run r = run({"-"}, &input);
    // The bad line is reported by its number and skipped, while the lines around it are still
    // answered.
    QCOMPARE(r.exitCode, 2); // wrong input outweighs a word not found
    QCOMPARE(r.err, QByteArray("quorvane-lookup: line 2 is not valid UTF-8\n"));
    QVERIFY(r.out.startsWith("book\n"));
    QVERIFY(r.out.endsWith("\n\nqxqxq: not found\n"));
}

void TestCliProcess::standardInputHugeLine() {
    // A 4 MiB line is read whole and answered as one word, with the lines before and after it
    // answered as usual.
    const QByteArray input = "book\n" + QByteArray(4 * 1024 * 1024, 'a') + "\nmice\n";
    const Run r = run({"-"}, &input);
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, QByteArray());
    QVERIFY(r.out.startsWith("book\n"));
    QVERIFY(r.out.contains("\n\n" + QByteArray(4 * 1024 * 1024, 'a') + ": not found\n\nmice:"));
}

void TestCliProcess::standardInputThatCannotBeRead() {
    // a directory opens for reading, but every read of it fails
    const Run r =
        run({"-c", "exec \"$0\" - < /", QUORVANE_LOOKUP}, nullptr, QStringLiteral("/bin/sh"));
    // A read failure is a status 2 input error and comes with the system's error text.
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.err, QByteArray("quorvane-lookup: cannot read standard input: Is a directory\n"));
    QCOMPARE(r.out, QByteArray());
}

// The program run by /bin/sh with $0 = the program and its output redirected.
void TestCliProcess::outputThatCannotBeWritten_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("told"); // one line on standard error
    // A full disk or a closed stdout gives 4 and one line on standard error, whatever status the
    // words alone would give.
    QTest::newRow("full disk") << "exec \"$0\" water >/dev/full" << 4 << true;
    QTest::newRow("closed standard output") << "exec \"$0\" water >&-" << 4 << true;
    QTest::newRow("word not found, full disk") << "exec \"$0\" qxqxq >/dev/full" << 4 << true;
    QTest::newRow("--version, full disk") << "exec \"$0\" --version >/dev/full" << 4 << true;
    QTest::newRow("standard input, full disk")
        << "printf 'book\\nmice\\n' | \"$0\" - >/dev/full" << 4 << true;
    // Wrong usage still gives 2 and its own single line on standard error when stdout is closed.
    QTest::newRow("wrong usage writes nothing there") << "exec \"$0\" --frob >&-" << 2 << true;
    // head leaves after one line: the rest is not wanted, which is no failure
    QTest::newRow("reader gone") << "s=$( { { yes book | head -n 100000 | \"$0\" -; echo $? >&3; } "
                                    "| head -n 1 >/dev/null; } "
                                    "3>&1 ); exit $s"
                                 << 0 << false;
}

// Status 4 must come with a message about standard output; the other rows check only their line
// count on standard error.
void TestCliProcess::outputThatCannotBeWritten() {
    QFETCH(QString, script);
    QFETCH(int, exitCode);
    QFETCH(bool, told);
    const Run r = run({"-c", script, QUORVANE_LOOKUP}, nullptr, QStringLiteral("/bin/sh"));
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(r.err.count('\n'), told ? 1 : 0);
    if (exitCode == 4)
        QVERIFY2(r.err.startsWith("quorvane-lookup: cannot write to standard output: "),
                 r.err.constData());
}

// Runs the slots without a GUI application.
QTEST_GUILESS_MAIN(TestCliProcess)
#include "test_cli_process.moc"
