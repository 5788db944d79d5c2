#include "ScreenCentre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quorvane {

void centreOnScreen(QWidget* dialog, const QWidget* parent) {
    const QWidget* framed = parent ? parent->window() : nullptr;
    const QScreen* s = framed ? framed->screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    QMargins frame; // none without a window manager
    if (framed && framed->isVisible()) {
        const QRect outer = framed->frameGeometry(), inner = framed->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    const QRect area = s->availableGeometry();
    const int width = dialog->width() + frame.left() + frame.right();
    const int height = dialog->height() + frame.top() + frame.bottom();
    dialog->move(area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2);
}

} // namespace quorvane
