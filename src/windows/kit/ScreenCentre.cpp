#include "ScreenCentre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace quorvane {

void centreOnScreen(QWidget* dialog, const QWidget* parent) {
    const QWidget* framed = parent ? parent->window() : nullptr;
    const QScreen* s = framed ? framed->screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    QMargins frame; // none without a window manager
    // The platform window learns the frame when the manager draws it; the widget's own
    // copy can stay empty after that.
    if (framed && framed->isVisible() && framed->windowHandle())
        frame = framed->windowHandle()->frameMargins();
    const QRect area = s->availableGeometry();
    const int width = dialog->width() + frame.left() + frame.right();
    const int height = dialog->height() + frame.top() + frame.bottom();
    dialog->move(area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2);
}

} // namespace quorvane
