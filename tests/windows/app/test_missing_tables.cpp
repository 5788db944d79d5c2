// A program without its word tables reports the failure and ends without
// showing the dictionary. This test links no tables.
#include "FakeServices.h"
#include "TestWindows.h"
#include "core/data/LoadAllTables.h"
#include "core/lookup/StartRows.h"
#include "windows/app/LargeWindow.h"
#include "windows/app/Splash.h"

#include <QLabel>
#include <QtTest>

using namespace quorvane;

class TestMissingTables : public QObject {
    Q_OBJECT
private slots:
    void missingTableEndsTheProgram();
};

// The table loader is called directly in a program linked without tables. The failure shows one
// error box with code 7001, and ProcessEnded carries exit code 1 back here instead of ending the
// test process.
void TestMissingTables::missingTableEndsTheProgram() {
    FakeServices fake;
    StartRowTable rows;
    Dictionary dictionary(rows);
    TestHost host;
    LargeWindow big(dictionary, host);
    Splash splash;
    // Stopping the splash's own timer means loading runs only through the direct call below.
    splash.loadTimer.stop();
    splash.show();
    int code = -1;
    try {
        loadAllTables(dictionary, splash);
    } catch (const ProcessEnded& e) {
        code = e.code;
    }
    QCOMPARE(code, 1);
    QCOMPARE(
        fake.boxes,
        QStringList{"Error|Error Code: 7001   The word table EA/101 is missing from the program"});
    QVERIFY(!big.isVisible());
    QVERIFY(fake.pauses.isEmpty());
    // Loading stopped at 15%, with no pause and without the large window ever being shown.
    QCOMPARE(splash.progressLabel->text(), QString("15%   Loading ..."));
}

QTEST_MAIN(TestMissingTables)
#include "test_missing_tables.moc"
