#include "Opener.h"

#include <QStandardPaths>

namespace quorvane {

bool openerInstalled() {
    return !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty();
}

} // namespace quorvane
