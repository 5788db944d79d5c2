// Under a window manager: the capture notice and the export dialog sit in the
// middle of the screen, title bar included, and the notice's title bar is
// empty rather than the application's name.
#include "RunningApp.h"
#include "windows/app/Application.h"
#include "windows/app/LargeWindow.h"
#include "windows/auxiliary/CaptureNotice.h"
#include "windows/auxiliary/ExportDialog.h"

#include <QProcess>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <cmath>

using namespace quorvane;

class TestX11WindowManager : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { m_app.reset(); }
    void dialogInTheMiddle_data();
    void dialogInTheMiddle();
    void noticeTitleBarIsEmpty();

private:
    std::unique_ptr<Application> m_app;
};

void TestX11WindowManager::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    m_app = startApplication();
    LargeWindow* big = m_app->largeWindow();
    QVERIFY(QTest::qWaitForWindowExposed(big));
    // the platform window's frame: the widget's own copy can stay empty
    QTRY_VERIFY2_WITH_TIMEOUT(!big->windowHandle()->frameMargins().isNull(),
                              "no window manager framed the window", 20000);
}

void TestX11WindowManager::dialogInTheMiddle_data() {
    QTest::addColumn<bool>("notice");
    QTest::newRow("capture notice") << true;
    QTest::newRow("export") << false;
}

void TestX11WindowManager::dialogInTheMiddle() {
    QFETCH(bool, notice);
    LargeWindow* big = m_app->largeWindow();
    std::unique_ptr<QDialog> d;
    if (notice)
        d = std::make_unique<CaptureNotice>(big);
    else
        d = std::make_unique<ExportDialog>(*m_app, big);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    QTRY_VERIFY_WITH_TIMEOUT(!d->windowHandle()->frameMargins().isNull(), 20000);
    double dx = 0, dy = 0;
    const auto inTheMiddle = [&] {
        const QRect f = d->windowHandle()->frameGeometry();
        const QRect screen = d->screen()->availableGeometry();
        dx = f.x() + f.width() / 2.0 - (screen.x() + screen.width() / 2.0);
        dy = f.y() + f.height() / 2.0 - (screen.y() + screen.height() / 2.0);
        // the dialog's frame may differ a little from its parent's, which stands in for it
        return std::abs(dx) <= 3 && std::abs(dy) <= 3;
    };
    // a busy window manager may frame the dialog before it places it: wait for the place
    QTRY_VERIFY2_WITH_TIMEOUT(
        inTheMiddle(), qPrintable(QString("off the middle by %1, %2").arg(dx).arg(dy)), 20000);
}

void TestX11WindowManager::noticeTitleBarIsEmpty() {
    CaptureNotice notice(m_app->largeWindow());
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(notice.winId()), "_NET_WM_NAME", "WM_NAME"});
    QVERIFY(xprop.waitForFinished(20000));
    QCOMPARE(QString::fromUtf8(xprop.readAllStandardOutput()),
             QString("_NET_WM_NAME(UTF8_STRING) = \" \"\nWM_NAME(STRING) = \" \"\n"));
}

QTEST_MAIN(TestX11WindowManager)
#include "test_x11_wm.moc"
