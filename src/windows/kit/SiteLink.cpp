#include "SiteLink.h"

#include "KeyboardKeys.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace quorvane {

namespace {

// A link to assistive technology: its role, and a press action that follows it.
class SiteLinkAccessible final : public QAccessibleWidget {
public:
    explicit SiteLinkAccessible(SiteLink* link) : QAccessibleWidget(link, QAccessible::Link) {}
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction();
    }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction() && widget()->isEnabled())
            static_cast<SiteLink*>(widget())->performClick();
        else
            QAccessibleWidget::doAction(actionName);
    }
    static QAccessibleInterface* create(const QString& className, QObject* object) {
        if (className != QLatin1String(SiteLink::staticMetaObject.className()))
            return nullptr;
        auto* link = qobject_cast<SiteLink*>(object);
        return link ? new SiteLinkAccessible(link) : nullptr;
    }
};

} // namespace

SiteLink::SiteLink(QWidget* parent) : QLabel(parent) {
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(&SiteLinkAccessible::create), true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(handPointer());
}

void SiteLink::mousePressEvent(QMouseEvent* e) { e->accept(); }

void SiteLink::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click();
}

void SiteLink::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!e->isAutoRepeat())
            emit Click();
        e->accept(); // not the dialog's default button
        return;
    default: QLabel::keyPressEvent(e);
    }
}

void SiteLink::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (!hasFocus())
        return;
    // a label draws no focus of its own: frame the address as links are framed
    QPainter p(this);
    QStyleOptionFocusRect o;
    o.initFrom(this);
    o.rect = QRect(0, 0, std::min(width(), fontMetrics().horizontalAdvance(text()) + 2), height());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
}

void SiteLink::focusInEvent(QFocusEvent* e) {
    QLabel::focusInEvent(e);
    update();
}

void SiteLink::focusOutEvent(QFocusEvent* e) {
    QLabel::focusOutEvent(e);
    update();
}

} // namespace quorvane
