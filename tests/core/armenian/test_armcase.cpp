// Lower-case folding of ArmSCII-8 letters and the Armenian alphabetical order.
#include "core/armenian/ArmOrder.h"
#include "core/armenian/ArmScii.h"
#include "core/armenian/Arm_Case.h"

#include <QtTest>

using namespace quorvane;

class TestArmCase : public QObject {
    Q_OBJECT
private slots:
    void lowerCase_data();
    void lowerCase();
    void everyByte();
    void order_data();
    void order();
};

void TestArmCase::lowerCase_data() {
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("ayb ben upper") << QByteArray("\xB2\xB4") << QByteArray("\xB3\xB5");
    QTest::newRow("already lower") << QByteArray("\xB3\xB5") << QByteArray("\xB3\xB5");
    QTest::newRow("Latin keeps case") << QByteArray("A") << QByteArray("A");
    QTest::newRow("no partners") << QByteArray("\xA2\xFE\xFF\xB1\xFD")
                                 << QByteArray("\xA2\xFE\xFF\xB1\xFD");
    QTest::newRow("vo yiwn") << QByteArray("\xE0\xF4") << QByteArray("\xE1\xF5");
    QTest::newRow("last pair") << QByteArray("\xFC") << QByteArray("\xFD");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestArmCase::lowerCase() {
    QFETCH(QByteArray, in);
    QFETCH(QByteArray, out);
    const std::string arg = in.toStdString();
    QCOMPARE(QByteArray::fromStdString(armLowerCase(arg)), out);
    QCOMPARE(QByteArray::fromStdString(arg), in); // argument untouched
}

void TestArmCase::everyByte() {
    for (int b = 0; b < 256; ++b) {
        const int expected = (b >= 0xB2 && b <= 0xFC && b % 2 == 0) ? b + 1 : b;
        QCOMPARE(int(armLowerByte(static_cast<unsigned char>(b))), expected);
    }
}

void TestArmCase::order_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("ayb before ben") << "ագ"
                                    << "բա";
    QTest::newRow("tso before vo-yiwn") << "ցանց"
                                        << "ուր";
    QTest::newRow("vo-yiwn before piwr") << "ուր"
                                         << "փող";
    QTest::newRow("vo before vo-yiwn") << "ոտք"
                                       << "ուղի";
    QTest::newRow("vo-yiwn inside a word after tso") << "գց"
                                                     << "գու";
    QTest::newRow("keh before ech-yiwn") << "քար"
                                         << "և";
    QTest::newRow("ech-yiwn before oh") << "ևս"
                                        << "օր";
    QTest::newRow("oh before feh") << "օր"
                                   << "ֆիլմ";
    QTest::newRow("shorter first") << "տուն"
                                   << "տունը";
    QTest::newRow("blank before letters") << "ոչ ոք"
                                          << "ոչինչ";
    QTest::newRow("capital files with its lower case") << "Աբովյան"
                                                       << "ագ";
}

void TestArmCase::order() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    const std::string a = utf8ToArm(first.toStdString()).bytes;
    const std::string b = utf8ToArm(second.toStdString()).bytes;
    QVERIFY(armLess(a, b));
    QVERIFY(!armLess(b, a));
}

QTEST_APPLESS_MAIN(TestArmCase)
#include "test_armcase.moc"
