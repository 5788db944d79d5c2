#pragma once
// The frames of the fixed dialogs: a close box only, and a size the user cannot change.
#include "core/design/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

namespace dialogframes {

inline void checkCloseBoxOnly(const QWidget& w) {
    const Qt::WindowFlags f = w.windowFlags();
    QVERIFY(f & Qt::WindowCloseButtonHint);
    QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w.minimumSize(), w.maximumSize()); // not resizable
}

} // namespace dialogframes

// A full title bar with the system menu.
inline void checkDialogFrame(const QWidget& d) {
    QCOMPARE(d.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(d.windowFlags() & Qt::WindowSystemMenuHint);
    dialogframes::checkCloseBoxOnly(d);
}

// A small title bar and no taskbar button.
inline void checkToolWindowFrame(const QWidget& w) {
    QCOMPARE(w.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    dialogframes::checkCloseBoxOnly(w);
}

// The client area at `twips`: left and top from the screen's top-left corner, then its size.
inline void checkScreenPlace(const QWidget& d, const QRect& twips) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect place = quorvane::twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
    QCOMPARE(d.geometry(), place.translated(screen.topLeft()));
}
