#include "KeyboardKeys.h"

#include "core/armenian/ArmenianKeyboard.h"
#include "windows/controls/ArmSciiQt.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace quorvane {

KeyLabel::KeyLabel(int index, QWidget* parent) : QWidget(parent), m_index(index) {
    setObjectName(QStringLiteral("lbl_Key(%1)").arg(index));
    setCursor(handPointer());
    const std::string text = keyText(index);
    if (index == kSpaceKey)
        setAccessibleName(QStringLiteral("Space"));
    else if (index == kBackKey)
        setAccessibleName(QStringLiteral("Back"));
    else
        setAccessibleName(fromArm(text));
    setAccessibleDescription(QStringLiteral("Armenian keyboard key"));
}

void KeyLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click(m_index);
}

void keyClicked(QLineEdit* box, int index) {
    QString text = box->text();
    QString key;
    if (index >= 0 && index < kBackKey) {
        key = fromArm(keyText(index));
    } else if (index == kBackKey && !text.isEmpty()) {
        const int cut = text.size() >= 2 && text.at(text.size() - 1).isLowSurrogate() ? 2 : 1;
        text.chop(cut);
        box->setText(text);
    }
    box->setText(text + key);
    box->setFocus();
    box->setCursorPosition(static_cast<int>(box->text().size()));
}

QCursor handPointer() {
    static const QCursor hand = [] { // one cursor shared by every key label
        const QPixmap picture(QStringLiteral(":/images/hand_cursor.png"));
        return picture.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(picture, 12, 9);
    }();
    return hand;
}

} // namespace quorvane
