#include "places.h"

#include "canvas.h"
#include "core/design/Twips.h"

#include <QtGlobal>

namespace quorvane::art {

const ControlDesign& control(const WindowDesign& d, const char* name, int index) {
    for (const ControlDesign& c : d.controls)
        if (qstrcmp(c.name, name) == 0 && c.index == index)
            return c;
    qFatal("the design of %s has no control %s(%d)", d.objectName, name, index);
}

const ControlDesign& toolbarButton(const WindowDesign& d, Command command) {
    for (const CommandRow& row : d.toolbar)
        if (row.command == command)
            return control(d, "Cmd_Toolbar", row.index);
    qFatal("the toolbar of %s runs no command %d", d.objectName, int(command));
}

const DrawnElement& drawnElement(const WindowDesign& d, const char* name) {
    for (const DrawnElement& e : d.drawn)
        if (qstrcmp(e.name, name) == 0)
            return e;
    qFatal("the design of %s draws no %s", d.objectName, name);
}

QRect pixelRect(const ControlDesign& c) { return twipsRect(c.left, c.top, c.width, c.height); }

QImage cut(const QImage& background, const ControlDesign& c) {
    const QRect r = pixelRect(c);
    return crop(background, r.x(), r.y(), r.width(), r.height());
}

QString fileOf(const char* picture, const char* suffix) {
    return QLatin1String(picture) + QLatin1String(suffix);
}

} // namespace quorvane::art
