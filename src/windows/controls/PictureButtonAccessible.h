#pragma once
// Presents a picture button to assistive technology as a push button that can
// be pressed; its name and description are the widget's accessible ones.
#include <QAccessibleWidget>

namespace quorvane {

class PictureButton;

class PictureButtonAccessible final : public QAccessibleWidget {
public:
    explicit PictureButtonAccessible(PictureButton* button);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // Factory for QAccessible::installFactory.
    static QAccessibleInterface* create(const QString& className, QObject* object);
};

} // namespace quorvane
