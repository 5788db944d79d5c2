// The picture button's looks, events and hover poll, driven through its window
// with a stand-in screen cursor and a hand-ticked poll timer.
#include "windows/controls/CursorProbe.h"
#include "windows/controls/PictureButton.h"
#include "windows/controls/PollTimer.h"
#include "windows/controls/QtPollTimer.h"

#include <QAccessible>
#include <QLabel>
#include <QtTest>

using namespace quorvane;

namespace {

// The screen cursor is a position set by the test; the widget there is found
// the way the real probe finds it, so covering and hiding behave as on screen.
class FakeCursor final : public CursorProbe {
public:
    // The cursor starts far off-screen, so widgetAtCursor() finds no widget until the test moves
    // it.
    QPoint pos{-5000, -5000};
    QWidget* widgetAtCursor() const override { return QApplication::widgetAt(pos); }
};

// start() and stop() only flip a flag. tick() emits timeout only while active, so ticking after
// the button has stopped its poll does nothing, as with a stopped real timer.
class ManualTimer final : public PollTimer {
public:
    void start() override { m_active = true; }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    void tick() {
        if (m_active)
            emit timeout();
    }

private:
    bool m_active = false;
};

// A pixmap of one colour, by default 40x20. The button takes its size from this picture.
QPixmap solid(const QColor& colour, QSize size = {40, 20}) {
    QPixmap p(size);
    p.fill(colour);
    return p;
}

// What the button shows at its top-left pixel.
QString lookOf(PictureButton* button) {
    // The colour at pixel (1, 1) of a grab names the picture shown. Any other colour comes back as
    // its name, for example "#ffff00" for yellow.
    const QColor c = button->grab().toImage().pixelColor(1, 1);
    if (c == QColor(Qt::red))
        return "normal";
    if (c == QColor(Qt::green))
        return "hover";
    if (c == QColor(Qt::blue))
        return "down";
    return c.name();
}

void showHost(QWidget& host) {
    // The host is 200x100, so off() at (150, 80) lies inside the host but away from the button.
    host.resize(200, 100);
    host.show();
    if (!QTest::qWaitForWindowExposed(&host))
        qFatal("the host window was not exposed");
    // Qt drops a move to where the last one went, also one from an earlier test.
    QTest::mouseMove(host.windowHandle(), {199, 99});
}

// A host window with one button at (20, 20), pictures 40x20: red, green, blue.
struct Rig {
    QWidget host;
    // The cursor is shared with the button, so the test can move it after construction.
    std::shared_ptr<FakeCursor> cursor = std::make_shared<FakeCursor>();
    // The timer is owned by the button once moved in. This raw pointer lets the test tick it and
    // read isActive() while the button lives.
    ManualTimer* timer = nullptr;
    PictureButton* button = nullptr;
    QStringList log;

    Rig() {
        auto t = std::make_unique<ManualTimer>();
        timer = t.get();
        button = new PictureButton(cursor, std::move(t), &host);
        button->setPicture(solid(Qt::red));
        button->setPictureHover(solid(Qt::green));
        button->setPictureDown(solid(Qt::blue));
        button->move(20, 20);
        showHost(host);
        // Signals are connected only after showHost(), so nothing emitted while the window is
        // being shown reaches the log.
        logEvents(button, "");
    }

    void logEvents(PictureButton* b, const QString& prefix) {
        // Each lambda copies the prefix, so a second button's events appear as "2:Enter" and so on
        // in the same log.
        QObject::connect(b, &PictureButton::MouseEnter, [=, this] { log << prefix + "Enter"; });
        QObject::connect(b, &PictureButton::MouseLeave, [=, this] { log << prefix + "Leave"; });
        // MouseDown passes the button code, the shift code, x and y by reference. Only the button
        // code is logged here; eventArguments checks the rest.
        QObject::connect(b, &PictureButton::MouseDown,
                         [=, this](short& btn, short&, float&, float&) {
                             log << prefix + QString("Down %1").arg(btn);
                         });
        QObject::connect(b, &PictureButton::MouseUp, [=, this](short& btn, short&, float&, float&) {
            log << prefix + QString("Up %1").arg(btn);
        });
        // The look at click time shows what MouseUp already chose.
        QObject::connect(b, &PictureButton::Click,
                         [=, this] { log << prefix + "Click(" + lookOf(b) + ")"; });
        QObject::connect(b, &PictureButton::DblClick,
                         [=, this] { log << prefix + "DblClick(" + lookOf(b) + ")"; });
    }

    // on() maps a point inside the button, which sits at (20, 20) and is 40x20, to host
    // coordinates; the default is host (25, 25). off() is outside the button but still inside the
    // host.
    static QPoint on(int x = 5, int y = 5) { return {20 + x, 20 + y}; }
    static QPoint off() { return {150, 80}; }

    // The cursor goes to a host point and the window gets the move, so the
    // button sees it only when it is under the cursor or holds the mouse.
    void moveTo(QPoint p) {
        // The fake cursor moves, in global coordinates, before the window gets the event. Any
        // widgetAtCursor() query made while the button handles the move therefore sees the new
        // position.
        cursor->pos = host.mapToGlobal(p);
        QTest::mouseMove(host.windowHandle(), p);
    }
    // Press and release also set the cursor first, so checks made during them agree with the
    // pressed point.
    void press(Qt::MouseButton b, QPoint p, Qt::KeyboardModifiers m = {}) {
        cursor->pos = host.mapToGlobal(p);
        QTest::mousePress(host.windowHandle(), b, m, p);
    }
    void release(Qt::MouseButton b, QPoint p, Qt::KeyboardModifiers m = {}) {
        cursor->pos = host.mapToGlobal(p);
        QTest::mouseRelease(host.windowHandle(), b, m, p);
    }
    QString look() const { return lookOf(button); }
};

} // namespace

class TestPictureButton : public QObject {
    Q_OBJECT
private slots:
    void startsAtRest();
    void enterAndLeave();
    void neighbourButtonsPollEachTheirOwn();
    void leftClickOverButton_data();
    void leftClickOverButton();
    void leftDragOff_data();
    void leftDragOff();
    void otherButtons_data();
    void otherButtons();
    void doubleClick();
    void pictureProperties_data();
    void pictureProperties();
    void writesWhileHovered();
    void coveredPartIsNotOver();
    void hiddenOrDisabledByOwnClick_data();
    void hiddenOrDisabledByOwnClick();
    void handlerChangesButton_data();
    void handlerChangesButton();
    void eventArguments_data();
    void eventArguments();
    void moveReportsHeldButtons();
    void sizeFollowsPicture();
    void emptyPictureKeepsSize();
    void realCursorAndTimer();
    void accessibility();
};

// A fresh button shows the normal picture, is not inside, is not polling, takes its 40x20 size
// from the picture and never takes focus.
void TestPictureButton::startsAtRest() {
    Rig r;
    QCOMPARE(r.button->state(), PictureButton::Normal);
    QVERIFY(!r.button->inside());
    QVERIFY(!r.timer->isActive());
    QCOMPARE(r.look(), QString("normal"));
    QCOMPARE(r.button->size(), QSize(40, 20));
    QCOMPARE(r.button->focusPolicy(), Qt::NoFocus);

    // Moving about the host elsewhere starts nothing.
    r.moveTo(Rig::off());
    // A move elsewhere in the host goes to the host, not the button, so neither polling nor
    // logging starts.
    QVERIFY(!r.timer->isActive());
    QVERIFY(r.log.isEmpty());
}

// The first move onto the button shows the hover picture, emits Enter, sets the inside flag and
// starts the poll.
void TestPictureButton::enterAndLeave() {
    Rig r;
    r.moveTo(Rig::on());
    QCOMPARE(r.look(), QString("hover"));
    QCOMPARE(r.log, QStringList{"Enter"});
    QVERIFY(r.timer->isActive());
    QVERIFY(r.button->inside());

    // Moving about on it and ticking while over it change nothing.
    r.moveTo(Rig::on(30, 15));
    // A tick while the cursor is still over the button finds it there and leaves everything as it
    // was.
    r.timer->tick();
    QCOMPARE(r.log, QStringList{"Enter"});
    QCOMPARE(r.look(), QString("hover"));

    // Off it the button gets no move; only the next tick notices.
    r.moveTo(Rig::off());
    QCOMPARE(r.look(), QString("hover"));
    QCOMPARE(r.log, QStringList{"Enter"});
    // This tick finds the cursor elsewhere, so it emits Leave, restores the normal picture, stops
    // the poll and clears the inside flag.
    r.timer->tick();
    QCOMPARE(r.log, (QStringList{"Enter", "Leave"}));
    QCOMPARE(r.look(), QString("normal"));
    QVERIFY(!r.timer->isActive());
    QVERIFY(!r.button->inside());

    // Back on: entered again.
    r.moveTo(Rig::on());
    QCOMPARE(r.log, (QStringList{"Enter", "Leave", "Enter"}));
    QVERIFY(r.timer->isActive());
}

// Both buttons share the one fake cursor but each has its own timer. The second spans host x 60 to
// 100, right against the first, which spans 20 to 60.
void TestPictureButton::neighbourButtonsPollEachTheirOwn() {
    Rig r;
    auto t2 = std::make_unique<ManualTimer>();
    ManualTimer* timer2 = t2.get();
    auto* second = new PictureButton(r.cursor, std::move(t2), &r.host);
    second->setPicture(solid(Qt::red));
    second->setPictureHover(solid(Qt::green));
    second->move(60, 20); // touching the first on its right
    second->show();
    r.logEvents(second, "2:");

    // on(35, 5) is host (55, 25) in the first button; on(45, 5) is host (65, 25) in the second.
    // The jump gives the first button no move off itself, so it keeps hovering until its own tick.
    r.moveTo(Rig::on(35, 5));
    r.moveTo(Rig::on(45, 5)); // straight onto the second
    QVERIFY(r.timer->isActive());
    QVERIFY(timer2->isActive());
    // The second button's tick finds the cursor over it and does nothing. The first button's tick
    // finds the second button under the cursor and leaves, giving Enter, 2:Enter, Leave.
    timer2->tick();
    r.timer->tick();
    QCOMPARE(r.log, (QStringList{"Enter", "2:Enter", "Leave"}));
    QCOMPARE(r.look(), QString("normal"));
    QCOMPARE(lookOf(second), QString("hover"));
    QVERIFY(timer2->isActive());
}

void TestPictureButton::leftClickOverButton_data() {
    QTest::addColumn<bool>("moveWhileHeld");
    QTest::addColumn<QStringList>("afterNextMove");
    // A move with the left button held clears the inside flag, so the next
    // plain move enters again.
    QTest::newRow("still") << false << QStringList{};
    QTest::newRow("moved while held") << true << QStringList{"Enter"};
}

// A left press over the button shows the down picture. Releasing over it gives Up and then Click,
// and the look logged at Click is already hover.
void TestPictureButton::leftClickOverButton() {
    QFETCH(bool, moveWhileHeld);
    QFETCH(QStringList, afterNextMove);
    Rig r;
    r.moveTo(Rig::on());
    r.press(Qt::LeftButton, Rig::on());
    QCOMPARE(r.look(), QString("down"));
    QPoint at = Rig::on();
    if (moveWhileHeld) {
        at = Rig::on(10, 10);
        r.moveTo(at);
        QCOMPARE(r.look(), QString("down"));
        QVERIFY(!r.button->inside());
    }
    r.release(Qt::LeftButton, at);
    QCOMPARE(r.look(), QString("hover"));
    const QStringList clicked{"Enter", "Down 1", "Up 1", "Click(hover)"};
    QCOMPARE(r.log, clicked);
    // The poll keeps running after a click over the button.
    QVERIFY(r.timer->isActive());

    // In the "still" row this move adds nothing. In the "moved while held" row the inside flag was
    // cleared, so this move emits Enter again.
    r.moveTo(Rig::on(12, 10));
    QCOMPARE(r.log, clicked + afterNextMove);
    QCOMPARE(r.look(), QString("hover"));
}

void TestPictureButton::leftDragOff_data() {
    QTest::addColumn<bool>("comeBack");
    QTest::addColumn<QString>("lookAfterRelease");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("release outside")
        << false << "normal" << QStringList{"Enter", "Down 1", "Leave", "Up 1"};
    QTest::newRow("back on, release over")
        << true << "hover" << QStringList{"Enter", "Down 1", "Leave", "Up 1", "Click(hover)"};
}

// A left press, then a drag off the button. The button keeps getting moves while held but shows
// the normal picture outside it, and the first tick stops the poll.
void TestPictureButton::leftDragOff() {
    QFETCH(bool, comeBack);
    QFETCH(QString, lookAfterRelease);
    QFETCH(QStringList, expected);
    Rig r;
    r.moveTo(Rig::on());
    r.press(Qt::LeftButton, Rig::on());

    // The held button still gets the moves; outside it the normal picture shows.
    r.moveTo(Rig::off());
    QCOMPARE(r.look(), QString("normal"));
    QVERIFY(r.timer->isActive()); // the move leaves stopping to the poll
    r.timer->tick();
    QVERIFY(!r.timer->isActive());

    // Releasing outside gives Up but no Click. Coming back while pressed shows the down picture
    // without restarting the poll, and releasing there gives Click with the hover look.
    QPoint at = Rig::off();
    if (comeBack) {
        at = Rig::on(20, 10);
        r.moveTo(at);
        QCOMPARE(r.look(), QString("down"));
        QVERIFY(!r.timer->isActive()); // coming back pressed does not restart the poll
    }
    r.release(Qt::LeftButton, at);
    QCOMPARE(r.look(), lookAfterRelease);
    QCOMPARE(r.log, expected);

    // The next plain move over the button enters and polls again.
    r.moveTo(Rig::on(21, 10));
    // Either way, the first plain move afterwards enters again and restarts the poll.
    QCOMPARE(r.log, expected + QStringList{"Enter"});
    QVERIFY(r.timer->isActive());
    QCOMPARE(r.look(), QString("hover"));
}

void TestPictureButton::otherButtons_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("releaseOver");
    QTest::addColumn<QString>("lookAfterRelease");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("right, over") << Qt::RightButton << true << "hover"
                                 << QStringList{"Enter", "Down 2", "Up 2"};
    QTest::newRow("right, outside")
        << Qt::RightButton << false << "normal" << QStringList{"Enter", "Down 2", "Up 2"};
    QTest::newRow("middle, over") << Qt::MiddleButton << true << "hover"
                                  << QStringList{"Enter", "Down 4", "Up 4"};
    QTest::newRow("middle, outside")
        << Qt::MiddleButton << false << "normal" << QStringList{"Enter", "Down 4", "Up 4"};
}

// Right is code 2 and middle is code 4. Neither ever shows the down picture or emits Click,
// wherever it is released.
void TestPictureButton::otherButtons() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, releaseOver);
    QFETCH(QString, lookAfterRelease);
    QFETCH(QStringList, expected);
    Rig r;
    r.moveTo(Rig::on());
    r.press(button, Rig::on());
    // A non-left press keeps the hover picture; only the left button shows the down picture.
    QCOMPARE(r.look(), QString("hover"));

    QPoint at = Rig::on(8, 8);
    if (!releaseOver) {
        // Moves with this button held stop early: the picture stays.
        at = Rig::off();
        r.moveTo(at);
        QCOMPARE(r.look(), QString("hover"));
    }
    r.release(button, at);
    // A release over the button returns to hover. A release outside shows normal, even though no
    // tick ran.
    QCOMPARE(r.look(), lookAfterRelease);
    QCOMPARE(r.log, expected);
}

// The double click logs two Down/Up pairs. The first pair ends in Click and the second in
// DblClick, so Click fires only once.
void TestPictureButton::doubleClick() {
    Rig r;
    int clicks = 0;
    connect(r.button, &PictureButton::Click, [&] { ++clicks; });
    r.moveTo(Rig::on());
    QTest::mouseDClick(r.host.windowHandle(), Qt::LeftButton, {}, Rig::on());
    QCOMPARE(r.log, (QStringList{"Enter", "Down 1", "Up 1", "Click(hover)", "Down 1", "Up 1",
                                 "DblClick(hover)"}));
    QCOMPARE(clicks, 1);
    QCOMPARE(r.look(), QString("hover"));
}

void TestPictureButton::pictureProperties_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Picture") << "Picture";
    QTest::newRow("PictureHover") << "PictureHover";
    QTest::newRow("PictureDown") << "PictureDown";
}

// Each picture is also a property. setProperty() returns true only for a declared Q_PROPERTY, and
// propertyChanged must fire once with the property's name.
void TestPictureButton::pictureProperties() {
    QFETCH(QString, name);
    const QByteArray key = name.toLatin1();
    PictureButton fresh;
    QVERIFY(fresh.property(key).value<QPixmap>().isNull());

    QSignalSpy changed(&fresh, &PictureButton::propertyChanged);
    const QPixmap pic = solid(Qt::yellow);
    QVERIFY(fresh.setProperty(key, pic));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), name);

    const QPixmap& stored = name == "Picture"        ? fresh.picture()
                            : name == "PictureHover" ? fresh.pictureHover()
                                                     : fresh.pictureDown();
    // An equal cacheKey shows the stored pixmap shares the data set, both through the getter and
    // through property().
    QCOMPARE(stored.cacheKey(), pic.cacheKey());
    QCOMPARE(fresh.property(key).value<QPixmap>().cacheKey(), pic.cacheKey());
}

// Replacing the normal or down picture while hovered leaves the hover picture on screen. Replacing
// the hover picture shows the new one at once, and after leaving, the new normal picture (yellow)
// shows.
void TestPictureButton::writesWhileHovered() {
    Rig r;
    r.moveTo(Rig::on());
    r.button->setPicture(solid(Qt::yellow));
    QCOMPARE(r.look(), QString("hover"));
    r.button->setPictureDown(solid(Qt::magenta));
    QCOMPARE(r.look(), QString("hover"));
    r.button->setPictureHover(solid(Qt::cyan));
    QCOMPARE(r.look(), QColor(Qt::cyan).name());

    r.moveTo(Rig::off());
    r.timer->tick();
    QCOMPARE(r.look(), QColor(Qt::yellow).name());
}

// The label covers host x 40 to 60, the right half of the button. It is raised above the button,
// so the probe finds the label there.
void TestPictureButton::coveredPartIsNotOver() {
    Rig r;
    QLabel cover(&r.host); // over the right half of the button
    cover.setGeometry(40, 20, 20, 20);
    cover.show();
    cover.raise();

    r.moveTo(Rig::on(5, 5));
    QCOMPARE(r.log, QStringList{"Enter"});
    // on(30, 5) is host (50, 25), inside the label. The label gets the move, and the tick sees the
    // label under the cursor and leaves.
    r.moveTo(Rig::on(30, 5)); // the cover gets this move
    r.timer->tick();
    QCOMPARE(r.log, (QStringList{"Enter", "Leave"}));
    QCOMPARE(r.look(), QString("normal"));

    // Pressed and dragged onto the cover: the held button gets the move, but
    // the cursor is not over it there.
    r.moveTo(Rig::on(5, 5));
    r.press(Qt::LeftButton, Rig::on(5, 5));
    r.moveTo(Rig::on(30, 5));
    QCOMPARE(r.look(), QString("normal"));
    r.moveTo(Rig::on(6, 5));
    QCOMPARE(r.look(), QString("down"));
    r.release(Qt::LeftButton, Rig::on(6, 5));
    QCOMPARE(r.look(), QString("hover"));
}

void TestPictureButton::hiddenOrDisabledByOwnClick_data() {
    QTest::addColumn<bool>("hide");
    QTest::newRow("hidden") << true;
    QTest::newRow("disabled") << false; // found under the cursor by Qt, yet not over
}

// The Click handler hides or disables the button. Afterwards isCursorOver() must be false, the
// next tick emits Leave and stops the poll, and showing and enabling the button again shows normal
// rather than a stale hover.
void TestPictureButton::hiddenOrDisabledByOwnClick() {
    QFETCH(bool, hide);
    Rig r;
    connect(r.button, &PictureButton::Click, [&] {
        if (hide)
            r.button->hide();
        else
            r.button->setEnabled(false);
    });
    r.moveTo(Rig::on());
    r.press(Qt::LeftButton, Rig::on());
    r.release(Qt::LeftButton, Rig::on());
    QVERIFY(r.log.contains("Click(hover)"));
    QVERIFY(!r.button->isCursorOver());

    r.timer->tick();
    QCOMPARE(r.log.last(), QString("Leave"));
    QVERIFY(!r.timer->isActive());

    r.button->show();
    r.button->setEnabled(true);
    QCOMPARE(r.look(), QString("normal"));
}

// A MouseDown or MouseMove handler rewrites the button code through its reference, and the button
// acts on the new code. A left press changed to 0 stays hover. A right press changed to 1 shows
// down. A plain move changed to 2 or 1 emits no Enter and starts no poll.
void TestPictureButton::handlerChangesButton_data() {
    QTest::addColumn<bool>("hoverFirst");
    QTest::addColumn<Qt::MouseButton>("pressed"); // NoButton: a plain move onto the button
    QTest::addColumn<short>("changedTo");
    QTest::addColumn<QString>("expectedLook");
    QTest::addColumn<bool>("polling");
    QTest::addColumn<int>("enters");
    QTest::newRow("left press made none")
        << true << Qt::LeftButton << short(0) << "hover" << true << 1;
    QTest::newRow("right press made left")
        << true << Qt::RightButton << short(1) << "down" << true << 1;
    QTest::newRow("plain move made right")
        << false << Qt::NoButton << short(2) << "normal" << false << 0;
    QTest::newRow("plain move made left")
        << false << Qt::NoButton << short(1) << "down" << false << 0;
}

void TestPictureButton::handlerChangesButton() {
    QFETCH(bool, hoverFirst);
    QFETCH(Qt::MouseButton, pressed);
    QFETCH(short, changedTo);
    QFETCH(QString, expectedLook);
    QFETCH(bool, polling);
    QFETCH(int, enters);
    Rig r;
    if (hoverFirst)
        r.moveTo(Rig::on());
    // The lambda copies changedTo and writes it into the signal's Button argument.
    auto change = [=](short& Button, short&, float&, float&) { Button = changedTo; };
    if (pressed == Qt::NoButton) {
        connect(r.button, &PictureButton::MouseMove, change);
        r.moveTo(Rig::on());
    } else {
        connect(r.button, &PictureButton::MouseDown, change);
        r.press(pressed, Rig::on());
    }
    QCOMPARE(r.look(), expectedLook);
    QCOMPARE(r.timer->isActive(), polling);
    QCOMPARE(r.log.count("Enter"), enters);
}

// Buttons report 1, 2 and 4. Shift, Ctrl and Alt report 1, 2 and 4, so ctrl+alt gives 6 and all
// three give 7. x and y are the point in the button times 15, for example (39, 19) gives 585 and
// 285.
void TestPictureButton::eventArguments_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("at"); // in the button
    QTest::addColumn<short>("expButton");
    QTest::addColumn<short>("expShift");
    QTest::addColumn<float>("expX");
    QTest::addColumn<float>("expY");
    QTest::newRow("left, corner") << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(0, 0)
                                  << short(1) << short(0) << 0.f << 0.f;
    QTest::newRow("right, shift") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << QPoint(10, 4) << short(2) << short(1) << 150.f << 60.f;
    QTest::newRow("middle, ctrl+alt") << Qt::MiddleButton << (Qt::ControlModifier | Qt::AltModifier)
                                      << QPoint(39, 19) << short(4) << short(6) << 585.f << 285.f;
    QTest::newRow("left, all three")
        << Qt::LeftButton << (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)
        << QPoint(1, 2) << short(1) << short(7) << 15.f << 30.f;
}

void TestPictureButton::eventArguments() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, at);
    QFETCH(short, expButton);
    QFETCH(short, expShift);
    QFETCH(float, expX);
    QFETCH(float, expY);
    Rig r;
    QList<QList<float>> seen;
    // Down and Up are both recorded and must carry identical arguments.
    auto record = [&](short& b, short& s, float& x, float& y) {
        seen.append({float(b), float(s), x, y});
    };
    connect(r.button, &PictureButton::MouseDown, record);
    connect(r.button, &PictureButton::MouseUp, record);
    r.press(button, Rig::on(at.x(), at.y()), modifiers);
    r.release(button, Rig::on(at.x(), at.y()), modifiers);
    const QList<float> expected{float(expButton), float(expShift), expX, expY};
    QCOMPARE(seen, (QList<QList<float>>{expected, expected}));
}

// With left and right held, the move reports 3 (1 plus 2). Because more than the left button is
// held, the move stops early and the down picture stays.
void TestPictureButton::moveReportsHeldButtons() {
    Rig r;
    short moved = -1;
    connect(r.button, &PictureButton::MouseMove,
            [&](short& b, short&, float&, float&) { moved = b; });
    r.moveTo(Rig::on());
    r.press(Qt::LeftButton, Rig::on());
    r.press(Qt::RightButton, Rig::on());
    r.moveTo(Rig::off());
    QCOMPARE(moved, short(3));
    QCOMPARE(r.look(), QString("down")); // more than the left button: the move stops early
    r.release(Qt::RightButton, Rig::off());
    r.release(Qt::LeftButton, Rig::off());
}

// Size follows the picture shown: 40x20 normal, 50x24 hover, 60x30 down, and sizeHint() agrees
// with it.
void TestPictureButton::sizeFollowsPicture() {
    Rig r;
    r.button->setPictureHover(solid(Qt::green, {50, 24}));
    r.button->setPictureDown(solid(Qt::blue, {60, 30}));
    QCOMPARE(r.button->size(), QSize(40, 20));
    r.moveTo(Rig::on());
    QCOMPARE(r.button->size(), QSize(50, 24));
    QCOMPARE(r.button->sizeHint(), QSize(50, 24));
    r.press(Qt::LeftButton, Rig::on());
    QCOMPARE(r.button->size(), QSize(60, 30));
    r.release(Qt::LeftButton, Rig::on());
    QCOMPARE(r.button->size(), QSize(50, 24));

    // Even with the limits lifted, a resize by the host is undone.
    r.button->setMinimumSize(0, 0);
    r.button->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    r.button->resize(100, 100);
    QCOMPARE(r.button->size(), QSize(50, 24));

    r.moveTo(Rig::off());
    r.timer->tick();
    // Once back to normal, a new 32x32 normal picture resizes the button to match.
    r.button->setPicture(solid(Qt::red, {32, 32}));
    QCOMPARE(r.button->size(), QSize(32, 32));
}

// A null hover picture keeps the last size, 40x20, and the grab shows neither red nor green. A
// button with no pictures at all keeps the size the host gives it.
void TestPictureButton::emptyPictureKeepsSize() {
    Rig r;
    r.button->setPictureHover(QPixmap());
    r.moveTo(Rig::on());
    QCOMPARE(r.button->size(), QSize(40, 20));
    const QString cleared = r.look();
    QVERIFY(cleared != "normal" && cleared != "hover");

    // With no picture at all the host's size stands.
    PictureButton bare(&r.host);
    bare.resize(30, 17);
    QCOMPARE(bare.size(), QSize(30, 17));
}

// The default constructor installs the real cursor probe and a QtPollTimer whose interval is
// HoverPollIntervalMs. QCursor::setPos() moves the real cursor, and the real timer's poll must
// emit Leave within QTRY_COMPARE's timeout.
void TestPictureButton::realCursorAndTimer() {
    QWidget host;
    auto* button = new PictureButton(&host);
    button->setPicture(solid(Qt::red));
    button->setPictureHover(solid(Qt::green));
    button->move(20, 20);
    showHost(host);
    QSignalSpy left(button, &PictureButton::MouseLeave);

    auto* timer = dynamic_cast<const QtPollTimer*>(button->pollTimer());
    QVERIFY(timer);
    QCOMPARE(timer->interval(), PictureButton::HoverPollIntervalMs);
    QVERIFY(!timer->isActive());

    QCursor::setPos(host.mapToGlobal(QPoint(25, 25)));
    QTest::mouseMove(host.windowHandle(), QPoint(25, 25));
    QVERIFY(button->isCursorOver());
    QVERIFY(timer->isActive());
    QCOMPARE(lookOf(button), QString("hover"));

    QCursor::setPos(host.mapToGlobal(QPoint(150, 80)));
    QTRY_COMPARE(left.count(), 1);
    QVERIFY(!timer->isActive());
    QCOMPARE(lookOf(button), QString("normal"));
}

// The accessible interface reports the Button role, the name and the description set here. Its
// press action emits Click once.
void TestPictureButton::accessibility() {
    PictureButton button;
    button.setAccessibleName("Search");
    button.setAccessibleDescription("Finds the typed word");
    QAccessibleInterface* ai = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(ai);
    QCOMPARE(ai->role(), QAccessible::Button);
    QCOMPARE(ai->text(QAccessible::Name), QString("Search"));
    QCOMPARE(ai->text(QAccessible::Description), QString("Finds the typed word"));

    QSignalSpy clicked(&button, &PictureButton::Click);
    QAccessibleActionInterface* actions = ai->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TestPictureButton)
#include "test_picturebutton.moc"
