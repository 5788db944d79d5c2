#include "PictureButtonAccessible.h"

#include "PictureButton.h"

namespace quorvane {

PictureButtonAccessible::PictureButtonAccessible(PictureButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

QStringList PictureButtonAccessible::actionNames() const {
    return QAccessibleWidget::actionNames() << pressAction();
}

void PictureButtonAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction() && widget()->isEnabled())
        static_cast<PictureButton*>(widget())->performClick();
    else
        QAccessibleWidget::doAction(actionName);
}

QAccessibleInterface* PictureButtonAccessible::create(const QString& className, QObject* object) {
    if (className != QLatin1String(PictureButton::staticMetaObject.className()))
        return nullptr;
    auto* button = qobject_cast<PictureButton*>(object);
    return button ? new PictureButtonAccessible(button) : nullptr;
}

} // namespace quorvane
