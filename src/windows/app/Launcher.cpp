#include "Launcher.h"

#include "core/design/Twips.h"
#include "windows/kit/DesignBuilder.h"

#include <QLabel>

namespace quorvane {

Launcher::Launcher(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmLauncher"));
    setFixedSize(twipsToPixels(4350), twipsToPixels(525));
    auto* label = new QLabel(QStringLiteral("Processing Please Wait..."), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(twipsRect(0, 0, 4335, 495));
    label->setFont(designFont(18));
}

} // namespace quorvane
