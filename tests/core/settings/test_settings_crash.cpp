// A save killed at any moment leaves the settings file whole: it loads as the settings
// of the last finished save or of the one being written, never as a broken file, and
// the next start leaves no temporary file behind.
#include "core/settings/XMLLib.h"
#include "core/settings/XMLSubs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <thread>

using namespace quorvane;

class TestSettingsCrash : public QObject {
    Q_OBJECT
private slots:
    void killedDuringSaves();
};

void TestSettingsCrash::killedDuringSaves() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString cache = home.filePath("cache");
    const QString path = cache + "/quorvane//talvex_setting.xml";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", cache);

    Settings second = defaultSettings();
    second.Sound_Tabs = false;
    second.Color_Meaning = 255;
    second.Font_Size = 13;
    second.Font_Color = 1234567;

    QRandomGenerator random(20261213);
    int seenFirst = 0, seenSecond = 0;
    for (int round = 0; round < 30; ++round) {
        QProcess saver;
        saver.setProcessEnvironment(env);
        saver.start(QStringLiteral(SAVE_LOOP), {});
        QVERIFY(saver.waitForStarted());
        QVERIFY(saver.waitForReadyRead(10000));
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(20000)));
        saver.kill(); // SIGKILL
        QVERIFY(saver.waitForFinished());
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

        XMLLib reader;
        reader.XMLLoadFormFile(path);
        Settings s;
        try {
            readSettings(reader, s);
        } catch (const std::exception& e) {
            QFAIL(qPrintable(QStringLiteral("round %1: %2").arg(round).arg(e.what())));
        }
        const std::string text = reader.XMLData();
        QVERIFY2(s == defaultSettings() || s == second, text.c_str());
        QCOMPARE(text, settingsFileText(s)); // whole, byte for byte
        ++(s == second ? seenSecond : seenFirst);
    }
    qInfo("first settings after %d kills, second after %d", seenFirst, seenSecond);

    // The next start removes every temporary file the kills left behind.
    struct NoUi : SettingsUi {
        void showWriteError(const QString& text, const QString&) override {
            QFAIL(qPrintable(text));
        }
    } ui;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(cache));
    Settings s;
    QVERIFY(loadSettingsFile(s, ui));
    QCOMPARE(
        QDir(cache + "/quorvane").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{"talvex_setting.xml"});
}

QTEST_GUILESS_MAIN(TestSettingsCrash)
#include "test_settings_crash.moc"
