// The export text and file: layout byte for byte, and safe replacement of the file.
#include "core/auxiliary/Export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace quorvane;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                  QDir::System);
}

} // namespace

class TestExport : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void secondExportReplacesTheFirst();
    void linkAtThePathIsReplacedNotFollowed_data();
    void linkAtThePathIsReplacedNotFollowed();
    void folderThatCannotBeWritten_data();
    void folderThatCannotBeWritten();
    void failedWriteKeepsTheEarlierFile();
    void staleTemporariesRemoved();
    void path();
};

void TestExport::layout_data() {
    QTest::addColumn<QString>("headword");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QByteArray>("clipboard"); // UTF-8 of the clipboard text
    QTest::addColumn<QByteArray>("file");
    const QByteArray sep = "---------------";
    QTest::newRow("English entry")
        << "hello" << QString::fromUtf8("բարև") << "hello\r\n" + sep + "\r\n" + "բարև"
        << "hello\r\n" + sep + "\r\n" + "բարև\r\n";
    QTest::newRow("Armenian entry") << QString::fromUtf8("Բարև") << "hello, hi"
                                    << "Բարև\r\n" + sep + "\r\nhello, hi"
                                    << "Բարև\r\n" + sep + "\r\nhello, hi\r\n";
    QTest::newRow("empty entry") << ""
                                 << ""
                                 << "\r\n" + sep + "\r\n"
                                 << "\r\n" + sep + "\r\n\r\n";
    QTest::newRow("no match: headword kept, meaning empty") << "hello"
                                                            << ""
                                                            << "hello\r\n" + sep + "\r\n"
                                                            << "hello\r\n" + sep + "\r\n\r\n";
    QTest::newRow("meaning of several lines") << "go" << QString::fromUtf8("գնալ\nերթալ\nքայլել")
                                              << "go\r\n" + sep + "\r\nգնալ\r\nերթալ\r\nքայլել"
                                              << "go\r\n" + sep + "\r\nգնալ\r\nերթալ\r\nքայլել\r\n";
    QTest::newRow("CR LF in the meaning is not doubled") << "a"
                                                         << "x\r\ny\rz"
                                                         << "a\r\n" + sep + "\r\nx\r\ny\r\nz"
                                                         << "a\r\n" + sep + "\r\nx\r\ny\r\nz\r\n";
    QTest::newRow("paragraph separator from a text document")
        << "a" << QString("x") + QChar::ParagraphSeparator + "y"
        << "a\r\n" + sep + "\r\nx\r\ny"
        << "a\r\n" + sep + "\r\nx\r\ny\r\n";
    QTest::newRow("blanks and empty lines kept as they stand")
        << " word "
        << "\n one \n\n"
        << " word \r\n" + sep + "\r\n\r\n one \r\n\r\n"
        << " word \r\n" + sep + "\r\n\r\n one \r\n\r\n\r\n";
}

void TestExport::layout() {
    QFETCH(QString, headword);
    QFETCH(QString, meaning);
    QFETCH(QByteArray, clipboard);
    QFETCH(QByteArray, file);
    QCOMPARE(exportClipboardText(headword, meaning).toUtf8(), clipboard);
    QCOMPARE(exportFileContent(headword, meaning), file);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeExportFile(dir.path(), headword, meaning));
    QCOMPARE(readAll(dir.filePath("export.txt")), file);
    QCOMPARE(entries(dir.path()), QStringList{"export.txt"}); // no temporary file left
}

void TestExport::secondExportReplacesTheFirst() {
    QTemporaryDir dir;
    QVERIFY(writeExportFile(dir.path(), "a much longer first headword", "first\nmeaning\nlines"));
    QVERIFY(writeExportFile(dir.path(), "b", "c"));
    QCOMPARE(readAll(dir.filePath("export.txt")), QByteArray("b\r\n---------------\r\nc\r\n"));
    QCOMPARE(entries(dir.path()), QStringList{"export.txt"});
}

void TestExport::linkAtThePathIsReplacedNotFollowed_data() {
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("link to another file") << true;
    QTest::newRow("dangling link") << false;
}

void TestExport::linkAtThePathIsReplacedNotFollowed() {
    QFETCH(bool, targetExists);
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("victim");
    if (targetExists)
        QVERIFY(writeFile(target, "precious"));
    QVERIFY(QFile::link(target, dir.filePath("export.txt")));

    QVERIFY(writeExportFile(dir.path(), "word", "meaning"));

    const QFileInfo written(dir.filePath("export.txt"));
    QVERIFY(!written.isSymLink());
    QVERIFY(written.isFile());
    QCOMPARE(readAll(written.filePath()), QByteArray("word\r\n---------------\r\nmeaning\r\n"));
    if (targetExists)
        QCOMPARE(readAll(target), QByteArray("precious"));
    else
        QVERIFY(!QFileInfo::exists(target));
}

void TestExport::folderThatCannotBeWritten_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no folder given") << "empty"
                                     << "there is no home folder (HOME is not set)";
    QTest::newRow("folder missing") << "missing"
                                    << "No such file or directory";
    QTest::newRow("folder is a regular file") << "file"
                                              << "Not a directory";
    QTest::newRow("path under a regular file") << "under file"
                                               << "Not a directory";
    QTest::newRow("export.txt is a folder") << "export folder"
                                            << "Is a directory";
    QTest::newRow("read-only folder") << "read-only"
                                      << "Permission denied";
    QTest::newRow("folder others can write to") << "0777"
                                                << "other users can write to the folder";
}

void TestExport::folderThatCannotBeWritten() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString folder = dir.path();
    QStringList expected; // what the folder holds afterwards
    if (kind == "empty") {
        folder.clear();
    } else if (kind == "missing") {
        folder = dir.filePath("missing");
    } else if (kind == "file" || kind == "under file") {
        QVERIFY(writeFile(dir.filePath("plain"), "x"));
        folder = dir.filePath(kind == "file" ? "plain" : "plain/sub");
        expected << "plain";
    } else if (kind == "export folder") {
        QVERIFY(QDir(folder).mkdir("export.txt"));
        expected << "export.txt";
    } else if (kind == "read-only") {
        if (::geteuid() == 0)
            QSKIP("root writes into a read-only folder");
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    } else if (kind == "0777") {
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    }

    const ExportWrite written = writeExportFile(folder, "word", "meaning");
    QVERIFY(!written);
    QCOMPARE(written.reason, reason);

    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(entries(dir.path()), expected);
    if (kind == "export folder")
        QVERIFY(QFileInfo(dir.filePath("export.txt")).isDir());
}

void TestExport::failedWriteKeepsTheEarlierFile() {
    if (::geteuid() == 0)
        QSKIP("root writes into a read-only folder");
    QTemporaryDir dir;
    QVERIFY(writeExportFile(dir.path(), "first", "one"));
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    QVERIFY(!writeExportFile(dir.path(), "second", "two"));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(readAll(dir.filePath("export.txt")),
             QByteArray("first\r\n---------------\r\none\r\n"));
    QCOMPARE(entries(dir.path()), QStringList{"export.txt"});
}

void TestExport::staleTemporariesRemoved() {
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("export.txt.Ab12Cd"), "left by a killed export"));
    QVERIFY(writeFile(dir.filePath("export.txt.keep"), "not ours"));
    QVERIFY(writeExportFile(dir.path(), "word", "meaning"));
    QCOMPARE(entries(dir.path()), (QStringList{"export.txt", "export.txt.keep"}));
}

void TestExport::path() {
    QCOMPARE(exportFilePath("/home/u/.cache/quorvane"),
             QString("/home/u/.cache/quorvane/export.txt"));
    QCOMPARE(exportFilePath("/home/u/.cache/quorvane/"),
             QString("/home/u/.cache/quorvane/export.txt"));
    QCOMPARE(exportFilePath(""), QString());
}

QTEST_GUILESS_MAIN(TestExport)
#include "test_export.moc"
