#include "Opener.h"

#include <QStandardPaths>

namespace quorvane {

bool OpenerInstalled() {
    return !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty();
}

} // namespace quorvane
