// ArmSCII-8 <-> Unicode mapping, checked against the system's iconv.
#include "core/armenian/ArmScii.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace quorvane;

class TestArmScii : public QObject {
    Q_OBJECT
private slots:
    void matchesIconvForEveryByte();
    void unicodeToArm_data();
    void unicodeToArm();
    void textThatCannotBeHeld_data();
    void textThatCannotBeHeld();
    void roundTripOfArmenianText();
};

void TestArmScii::matchesIconvForEveryByte() {
    if (QStandardPaths::findExecutable("iconv").isEmpty())
        QSKIP("iconv not installed");
    for (int b = 0; b < 256; ++b) {
        if (b == 0xA1 || b == 0xFF)
            continue; // unassigned in ArmSCII-8
        QProcess p;
        p.start("iconv", {"-f", "ARMSCII-8", "-t", "UTF-8"});
        const char byte = static_cast<char>(b);
        p.write(&byte, 1);
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished());
        const QByteArray ref = p.readAllStandardOutput();
        const std::string ours = armToUtf8(std::string(1, byte));
        QCOMPARE(QByteArray::fromStdString(ours), ref);
    }
}

void TestArmScii::unicodeToArm_data() {
    QTest::addColumn<uint>("cp");
    QTest::addColumn<int>("byte");
    QTest::newRow("ASCII comma stays ASCII") << 0x2Cu << 0x2C;
    QTest::newRow("ASCII parenthesis stays ASCII") << 0x28u << 0x28;
    QTest::newRow("capital ayb") << 0x531u << 0xB2;
    QTest::newRow("small ayb") << 0x561u << 0xB3;
    QTest::newRow("ligature ech-yiwn") << 0x587u << 0xA2;
    QTest::newRow("small feh") << 0x586u << 0xFD;
    QTest::newRow("apostrophe") << 0x55Au << 0xFE;
    QTest::newRow("guillemet") << 0xABu << 0xA7;
    QTest::newRow("em dash") << 0x2014u << 0xA8;
    QTest::newRow("e acute") << 0xE9u << -1;
    QTest::newRow("Cyrillic a") << 0x430u << -1;
    QTest::newRow("replacement char") << 0xFFFDu << -1;
    QTest::newRow("emoji") << 0x1F600u << -1;
    QTest::newRow("Armenian block gap") << 0x557u << -1;
}

void TestArmScii::unicodeToArm() {
    QFETCH(uint, cp);
    QFETCH(int, byte);
    QCOMPARE(quorvane::unicodeToArm(cp), byte);
}

void TestArmScii::textThatCannotBeHeld_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<int>("badOffset");
    QTest::newRow("Cyrillic inside Armenian") << QByteArray("բա\xD0\xB0") << 4;
    QTest::newRow("Latin e acute") << QByteArray("caf\xC3\xA9") << 3;
    QTest::newRow("emoji") << QByteArray("\xF0\x9F\x98\x80x") << 0;
    QTest::newRow("broken UTF-8") << QByteArray("ab\xC3") << 2;
    QTest::newRow("stray continuation") << QByteArray("\x80") << 0;
}

void TestArmScii::textThatCannotBeHeld() {
    QFETCH(QByteArray, utf8);
    QFETCH(int, badOffset);
    std::size_t bad = 0;
    const ArmText t = utf8ToArm(utf8.toStdString(), &bad);
    QVERIFY(!t.exact);
    QCOMPARE(int(bad), badOffset);
}

void TestArmScii::roundTripOfArmenianText() {
    const std::string word = "Երևան, ու «բառ»";
    const ArmText t = utf8ToArm(word);
    QVERIFY(t.exact);
    QCOMPARE(t.bytes.size(), std::size_t(15));
    QCOMPARE(armToUtf8(t.bytes), word);
}

QTEST_APPLESS_MAIN(TestArmScii)
#include "test_armscii.moc"
