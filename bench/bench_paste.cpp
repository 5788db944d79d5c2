// Paste in a search box on a real X server:
//   with a clipboard (or primary selection) owner that never answers, and one
//   that stalls an INCR transfer: the longest the window takes to answer a
//   window manager's ping while Ctrl+V, Shift+Insert, the context menu's Paste
//   or a middle click waits for it, and the longest any gesture kept the
//   user-interface thread itself;
//   with a good owner (xclip): the gesture to the text in the box, 50 times each.
// Run it as `bash tests/x11/with-xvfb.sh build/bench/bench_paste`.
#include "BenchStats.h"
#include "EventLoopWaits.h"
#include "TestWindows.h"
#include "WindowParts.h"
#include "windows/app/Application.h"
#include "windows/app/LargeWindow.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace quorvane;

namespace {

// A helper of tests/x11 (python3-xlib); its standard error is passed on.
std::unique_ptr<QProcess> script(const QString& name, const QStringList& arguments) {
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start("/usr/bin/python3", QStringList{QUORVANE_X11_SCRIPTS "/" + name} + arguments);
    p->waitForStarted();
    return p;
}

std::unique_ptr<QProcess> copyElsewhere(const QString& text, const QString& selection) {
    auto p = std::make_unique<QProcess>();
    p->setStandardOutputFile(QProcess::nullDevice());
    p->start("xclip", {"-selection", selection, "-quiet"});
    p->waitForStarted();
    p->write(text.toUtf8());
    p->closeWriteChannel();
    return p;
}

enum class Gesture { CtrlV, ShiftInsert, Menu, MiddleClick };

void paste(QLineEdit* box, Gesture g) {
    switch (g) {
    case Gesture::CtrlV: QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); break;
    case Gesture::ShiftInsert: QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); break;
    case Gesture::MiddleClick: QTest::mouseClick(box, Qt::MiddleButton); break;
    case Gesture::Menu: {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(box, &e);
        if (QMenu* menu = box->findChild<QMenu*>("qt_edit_menu")) {
            for (QAction* a : menu->actions())
                if (a->text().startsWith(QLineEdit::tr("&Paste")))
                    a->trigger();
            menu->close();
        }
        break;
    }
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "run on an X server: bash tests/x11/with-xvfb.sh %s\n", argv[0]);
        return 2;
    }
    Application q(shippedStartRows());
    loadShippedTables(q.dictionary());
    q.createWindows();
    LargeWindow* big = q.largeWindow();
    big->storesLoaded();
    big->show();
    (void)QTest::qWaitForWindowExposed(big);
    QLineEdit* box = partsOf(big).searchBox;
    box->setFocus();

    const std::pair<Gesture, const char*> gestures[] = {{Gesture::CtrlV, "Ctrl+V"},
                                                        {Gesture::ShiftInsert, "Shift+Insert"},
                                                        {Gesture::Menu, "the menu's Paste"},
                                                        {Gesture::MiddleClick, "middle click"}};
    // owners that misbehave, while a window manager pings the window: three
    // gestures a second for 3 s, each giving up the one before
    for (const char* mode : {"hung", "incr"}) {
        for (const auto& [gesture, name] : gestures) {
            const bool primary = gesture == Gesture::MiddleClick;
            auto bad = script("bad_owner.py", {mode, primary ? "PRIMARY" : "CLIPBOARD"});
            waitFor([&] { return bad->canReadLine(); }, 5000);
            bad->readLine();
            box->clear();
            auto pinger = script("ping_window.py", {QString::number(big->winId()), "3"});
            idleFor(200);
            double longestGesture = 0;
            for (int i = 0; i < 9; ++i) {
                QElapsedTimer g;
                g.start();
                paste(box, gesture);
                longestGesture = std::max(longestGesture, g.nsecsElapsed() / 1e6);
                idleFor(333);
            }
            waitFor([&] { return pinger->state() == QProcess::NotRunning; }, 30000);
            std::printf("%s, owner %s: window manager pings over 3 s: %s; longest gesture "
                        "%.2f ms; box %s\n",
                        name,
                        mode == QLatin1String("hung") ? "never answering"
                                                      : "stalling an INCR transfer",
                        pinger->readAll().trimmed().constData(), longestGesture,
                        box->text().isEmpty() ? "left as it was" : "CHANGED");
            bad->kill();
            bad->waitForFinished();
        }
    }

    // a good owner: the gesture to the text in the box
    for (const auto& [gesture, name] : gestures) {
        const bool primary = gesture == Gesture::MiddleClick;
        auto good = copyElsewhere("water", primary ? "primary" : "clipboard");
        // xclip takes the selection a moment after it starts
        for (int tries = 0; box->text() != QLatin1String("water") && tries < 20; ++tries) {
            box->clear();
            paste(box, gesture);
            waitFor([&] { return box->text() == QLatin1String("water"); }, 300);
        }
        std::vector<double> ms;
        int missed = 0;
        for (int i = 0; i < 50; ++i) {
            box->clear();
            QElapsedTimer t;
            t.start();
            paste(box, gesture);
            waitFor([&] { return box->text() == QLatin1String("water"); }, 3000);
            if (box->text() == QLatin1String("water"))
                ms.push_back(t.nsecsElapsed() / 1e6);
            else
                ++missed;
            idleFor(5);
        }
        std::printf("%s, xclip holding \"water\": in the box after median %.2f ms, p95 %.2f, "
                    "worst %.2f (50 pastes, %d missing after 3 s)\n",
                    name, percentile(ms, 50), percentile(ms, 95), percentile(ms, 100), missed);
        good->kill();
        good->waitForFinished();
    }
    return 0;
}
