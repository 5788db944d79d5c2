#include "ScreenCursorProbe.h"

#include <QApplication>
#include <QCursor>

namespace quorvane {

QWidget* ScreenCursorProbe::widgetAtCursor() const {
    return QApplication::widgetAt(QCursor::pos());
}

} // namespace quorvane
